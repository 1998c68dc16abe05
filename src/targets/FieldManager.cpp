/*
 * Prepares and plays a field's opening animation, and passes wind on to the scene. Load starts the
 * ambient sound, picks one clip and attaches it to an animation component; PlayAttend then plays
 * it and reports its end, unless JumpAttend cuts it short. Load has to come first, as the other
 * two depend on the component and clip name it stores. The AttendAnimOk flag ties them together:
 * once it is true, there is nothing left to skip.
 */
#include "src/targets/FieldManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/Utils.h"
#include "src/core/VexaAnimUtility.h"
#include "src/core/VexaUtils.h"
#include "src/data/CommonDefines.h"
#include "src/shooting/FieldManager.h"

namespace Tarvo::Fields {

using engine::GameObject;

namespace {

// Splits at each '#' and keeps empty parts: "a#b" gives "a" and "b", "a#" gives "a" and "". The
// result has at least one entry, even for an empty list, so a random pick from it is valid.
std::vector<std::string> splitClips(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t hash = list.find('#', start);
        out.push_back(list.substr(start, hash == std::string::npos ? std::string::npos : hash - start));
        if (hash == std::string::npos)
            return out;
        start = hash + 1;
    }
}

} // namespace

const std::map<int32_t, std::string>& FieldManager::ShooterMoveAnims() {
    static const std::map<int32_t, std::string> anims = {{30031, "factory_jump_down"},
                                                         {30036, "factory_jump_ground"}};
    return anims;
}

// Returned by reference, so a caller can assign a real player; the default only logs. LoadBG skips
// the sound if the function is empty.
FieldManager::SoundPlayer& FieldManager::ambientPlayer() {
    static SoundPlayer player = [](const std::string& name, bool loop, float volume) {
        engine::log::info(fmt::format("sound: would play \"{}\" (loop {}, volume {})", name, loop, volume));
    };
    return player;
}

FieldManager::FieldManager() {
    // Looked up once, here: if the field object does not exist yet, mField stays unset and
    // windTakeEffect reaches only the sky.
    if (GameObject* field = ::StaticObjectManager::goField.get())
        mField = field->get<BaseField>();
}

FieldManager::~FieldManager() = default;

void FieldManager::Load(const Protobuf::ProFieldDataCfg& cfg,
                        const Protobuf::ProFieldShapeDataCfg& shapeCfg) {
    LoadBG(cfg, shapeCfg);
}

void FieldManager::LoadBG(const Protobuf::ProFieldDataCfg& data,
                          const Protobuf::ProFieldShapeDataCfg& shape) {
    if (!Data::CommonDefines::IsEmptyString(shape.EnvSoundName) && ambientPlayer())
        ambientPlayer()(*shape.EnvSoundName, true, 1.0f);

    GameObject* tagged = GameObject::findWithTag(kAmbientTag);
    if (!tagged)
        return;
    std::optional<std::string> clips;
    // A field listed here, such as 30031, animates the tagged object's parent and ignores the
    // shape row's clip list. Other fields animate the tagged object itself.
    if (auto move = ShooterMoveAnims().find(data.ID); move != ShooterMoveAnims().end()) {
        AttendAnimOk(true); // this opening moves the shooter: it cannot be skipped
        if (GameObject* parent = tagged->parent()) {
            auto* own = parent->get<engine::Animation>();
            m_attend = own ? own : &parent->add<engine::Animation>();
        }
        clips = move->second;
    } else {
        m_attend = tagged->get<engine::Animation>();
        clips = shape.AttendAnim;
    }
    // Without a clip list or a component to play it on there is no opening.
    if (Data::CommonDefines::IsEmptyString(clips) || !m_attend) {
        AttendAnimOk(true);
        return;
    }
    const std::vector<std::string> names = splitClips(*clips);
    const std::string& name = names[engine::World::current().random().pickIndex(names.size())];
    const std::string path = kClipFolder + name;
    auto clip = std::dynamic_pointer_cast<engine::AnimationClip>(Loader::ResLoaderMgr::Instance()->Load(
        path, "", Loader::ResCacheMode::No_Cache | Loader::ResCacheMode::Prefab));
    if (!clip) {
        engine::log::warning(fmt::format("field {}: the opening clip \"{}\" was not found", data.ID, path));
        AttendAnimOk(true);
        return;
    }
    m_attend->addClip(clip, clip->name());
    // Set only after the clip has loaded, so an empty name tells PlayAttend that there is no
    // opening.
    attendAnimName = name;
}

void FieldManager::PlayAttend(JobDone jobdone) {
    if (Data::CommonDefines::IsEmptyString(attendAnimName)) {
        Util::Utils::SafeInvoke(jobdone, Shooting::kAttendAnimBit);
        AttendAnimOk(true);
        return;
    }
    const float length = VexaAnimUtility::SafePlay(m_attend.get(), *attendAnimName);
    // The delayed call can outlive this manager, so it holds a weak pointer: jobdone still runs,
    // but the flag is set only if the manager exists.
    std::weak_ptr<FieldManager*> alive = self_;
    engine::TweenHandle end = engine::TweenManager::main().delayedCall(length, [alive, jobdone] {
        Util::Utils::SafeInvoke(jobdone, Shooting::kAttendAnimBit);
        if (auto self = alive.lock())
            (*self)->AttendAnimOk(true);
    });
    // Tied to the field object so that JumpAttend can cancel the call through the same target;
    // otherwise a skipped opening would report its end twice.
    if (GameObject* field = ::StaticObjectManager::goField.get())
        engine::tweens::bind(end, *field);
}

void FieldManager::JumpAttend(JobDone jobdone, ButtonRecorder CaptureBtn) {
    if (AttendAnimOk())
        return;
    if (engine::Animation* anim = m_attend.get()) {
        // Stopping midway could leave the object in a pose from the clip, so its local position
        // and rotation are set back to zero and identity.
        anim->stop();
        anim->transform().localPosition(engine::vec3(0.0f));
        anim->transform().localRotation(engine::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    if (GameObject* field = ::StaticObjectManager::goField.get())
        engine::TweenManager::main().kill(engine::tweens::targetOf(*field));
    // Set before the callbacks run, so a callback that calls JumpAttend again returns at once.
    AttendAnimOk(true);
    Util::Utils::SafeInvoke(jobdone, Shooting::kAttendAnimBit);
    Util::Utils::SafeInvoke(CaptureBtn, Protobuf::ProBtnEnum::BTN_JUMPATTEND);
}

void FieldManager::windTakeEffect(engine::vec3 wind) {
    GameObject* field = ::StaticObjectManager::goField.get();
    if (!field)
        return;
    if (GameObject* sky = VexaUtils::FindChild(field, "sky")) {
        if (auto* animator = sky->get<engine::Animator>()) {
            // The squared length of the wind, so speed grows with its square: length 1 gives
            // 0.001, length 2 gives 0.004, cut to 0.002. With no wind the lower limit of 0.0001
            // keeps the clouds drifting, and x = 0 selects the counterwise clip.
            const float s = glm::dot(wind, wind);
            animator->speed(std::clamp(0.001f * s, 0.0001f, 0.002f));
            animator->play(wind.x > 0.0f ? "windcloud" : "windcloudcounterwise");
        }
    }
    if (BaseField* plugin = mField.get())
        plugin->windTakeEffect(wind);
}

} // namespace Tarvo::Fields
