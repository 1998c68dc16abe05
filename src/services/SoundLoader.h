#pragma once
// Loads the game's audio clips from the built-in resources ("Sound/" + name)
// and, with the Cache bit, remembers them by name for the run (a missing
// clip too, so it is looked for once). A name that gives no clip is warned
// about once per run. Main thread only.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Routine.h"
#include "src/core/ResCacheMode.h"
#include "src/core/Singleton.h"

namespace Tarvo::Sound {

class SoundLoader {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using JobDone = std::function<void(Clip clip, const std::string& path)>;

    static constexpr const char* SoundFolder = "Sound";

    static SoundLoader* Instance() { return Singleton<SoundLoader>::Instance(); }

    // The clip, or nullptr when there is none (or the file is no sound).
    Clip Load(const std::string& name, Loader::ResCacheMode mode);
    // The clip, over later frames, on the shared routine host; jobdone runs
    // only when a clip results.
    engine::RoutineHandle LoadAsync(const std::string& name, Loader::ResCacheMode mode, JobDone jobdone);

    bool isCached(const std::string& name) const { return container.contains(name); }

    std::unordered_map<std::string, Clip> container;

private:
    friend class ::Singleton<SoundLoader>;
    SoundLoader() = default;

    static std::string path(const std::string& name) { return std::string(SoundFolder) + "/" + name; }
    engine::Routine loadRoutine(std::string name, Loader::ResCacheMode mode, JobDone jobdone);
    void warnMissing(const std::string& name);

    std::set<std::string> warned_;
};

} // namespace Tarvo::Sound
