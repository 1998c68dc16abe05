#include "src/services/SoundLoader.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "src/core/CoroutineProvider.h"

namespace Tarvo::Sound {

using Loader::ResCacheMode;
using Loader::ResCacheModeExt;

void SoundLoader::warnMissing(const std::string& name) {
    if (warned_.insert(name).second)
        engine::log::warning("sound: no clip \"" + path(name) + "\"; it stays silent");
}

SoundLoader::Clip SoundLoader::Load(const std::string& name, ResCacheMode mode) {
    const bool cache = ResCacheModeExt::IsSet(mode, ResCacheMode::Cache);
    if (cache)
        if (auto it = container.find(name); it != container.end())
            return it->second;
    engine::Assets* assets = engine::Assets::currentOrNull();
    Clip clip = assets ? assets->resources().load<engine::AudioClip>(path(name)) : nullptr;
    if (!clip)
        warnMissing(name);
    if (cache)
        container[name] = clip;
    return clip;
}

engine::RoutineHandle SoundLoader::LoadAsync(const std::string& name, ResCacheMode mode, JobDone jobdone) {
    return Util::CoroutineProvider::Instance()->startRoutine(loadRoutine(name, mode, std::move(jobdone)));
}

engine::Routine SoundLoader::loadRoutine(std::string name, ResCacheMode mode, JobDone jobdone) {
    const bool cache = ResCacheModeExt::IsSet(mode, ResCacheMode::Cache);
    Clip clip;
    if (auto it = container.find(name); cache && it != container.end()) {
        clip = it->second;
    } else if (engine::Assets* assets = engine::Assets::currentOrNull()) {
        auto request = assets->resources().loadAsync<engine::AudioClip>(path(name));
        co_yield request;
        clip = request->assetAs<engine::AudioClip>();
    }
    if (!clip) {
        warnMissing(name);
        co_return;
    }
    if (cache)
        container[name] = clip;
    if (jobdone)
        jobdone(clip, path(name));
}

} // namespace Tarvo::Sound
