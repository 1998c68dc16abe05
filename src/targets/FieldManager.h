#pragma once
// The field side of one match: starts the field's ambient loop, prepares and
// plays the field's opening animation (which the shooter waits for, and the
// player may skip where allowed), and passes the match's wind to the sky and
// to the field's plug-in. Made by the shoot view for each match, once the
// preload has put the field in StaticObjectManager::goField.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/shooting/FieldManager.h"
#include "src/targets/BaseField.h"

namespace Tarvo::Fields {

class FieldManager : public ::FieldManager {
public:
    // Plays a named sound as a looping effect at a volume.
    using SoundPlayer = std::function<void(const std::string& name, bool loop, float volume)>;

    static constexpr const char* kAmbientTag = "amsound";
    static constexpr const char* kClipFolder = "Prefabs/Environment/";

    // Fields whose opening moves the shooter and cannot be skipped, by field id;
    // the clip lists are in the form of the shape row's AttendAnim.
    static const std::map<int32_t, std::string>& ShooterMoveAnims();
    // Where the ambient loop goes. The sound layer sets it at start-up; until
    // then the loop is only logged.
    static SoundPlayer& ambientPlayer();

    // Where the opening plays, and the clip picked for this match (none: no opening).
    engine::Ref<engine::Animation> m_attend;
    std::optional<std::string> attendAnimName;
    // The plug-in of the field (none without a field or a plug-in).
    engine::Ref<BaseField> mField;

    // Takes the plug-in of StaticObjectManager::goField.
    FieldManager();
    ~FieldManager() override;
    FieldManager(const FieldManager&) = delete;
    FieldManager& operator=(const FieldManager&) = delete;

    // True once the opening ended or was skipped, and from the start when it
    // cannot be skipped or there is none. Never turns false again.
    bool AttendAnimOk() const { return attendDone(); }
    void AttendAnimOk(bool ok) {
        if (ok)
            markAttendDone();
    }

    // The ambient loop and the opening (LoadBG).
    void Load(const Protobuf::ProFieldDataCfg& cfg, const Protobuf::ProFieldShapeDataCfg& shapeCfg);
    void LoadBG(const Protobuf::ProFieldDataCfg& data, const Protobuf::ProFieldShapeDataCfg& shape);
    // Plays the opening; reports the AttendAnim bit when it has played (at once without one).
    void PlayAttend(JobDone jobdone) override;
    // Skips a running opening: stops and resets it, drops its pending end,
    // reports once and records the skip once.
    void JumpAttend(JobDone jobdone, ButtonRecorder CaptureBtn) override;
    // Turns the sky with the wind and hands the wind to the plug-in.
    void windTakeEffect(engine::vec3 wind);

private:
    // Expires with the manager, so a pending end of the opening keeps out.
    std::shared_ptr<FieldManager*> self_ = std::make_shared<FieldManager*>(this);
};

} // namespace Tarvo::Fields
