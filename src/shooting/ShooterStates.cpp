// The shooter's state machine and everything that drives it from the finger:
// the three input callbacks, the draw, the zoom into the aim, the assistant
// view, the release and the cancel rules, the animation table and the
// tracked sound cues.

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/device/Vibrator.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "src/core/Utils.h"
#include "src/core/VexaAnimUtility.h"
#include "src/core/VexaUtils.h"
#include "src/shooting/AimController.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/DelayDisable.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/FieldManager.h"
#include "src/shooting/FingerDetect.h"
#include "src/shooting/InputManager.h"
#include "src/shooting/LocalMoveCamera.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/SoundFx.h"

using Tarvo::Data::GameMode;

namespace {

// A finger must move further than this, in pixels, for the breath cue.
constexpr float kBreathStep = 8.0f;
// The tag of interface elements that never count as "over the interface".
constexpr const char* kMissTag = "miss";

// Quarter circle easing out, with the ratio left unclamped.
float easeOutCirc(float s, float e, float t) {
    // Follows a quarter circle: from 60 to 40 at t 0.5 gives -20 * sqrt(0.75) + 60, about 42.7.
    // Between t 1 and 2 the curve turns back towards s, and beyond 2 the root is of a negative
    // number, so the result is NaN; ZoomRoutine checks for that.
    return (e - s) * std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)) + s;
}

// Euler angles with x and y above 180 degrees taken as negative.
engine::vec3 signedAngles(engine::vec3 e) {
    // 350 becomes -10, so a blend to 0 turns back 10 degrees instead of sweeping through 350. z is
    // passed on unchanged.
    if (e.x > 180.0f)
        e.x -= 360.0f;
    if (e.y > 180.0f)
        e.y -= 360.0f;
    return e;
}

float frameDelta() {
    return engine::World::current().time().deltaTime();
}

} // namespace

// The table is built on the first call and shared by all shooters. PlayBowAnimation looks entries
// up with operator[], so a Bow_Anim value without a row here would silently get an empty one
// inserted.
std::map<Shooter::Bow_Anim, Shooter::BOW_ANI_META>& Shooter::BOW_ANI() {
    static std::map<Bow_Anim, BOW_ANI_META> table{
        {Bow_Anim::idle, {"idle", 1.0f}},   {Bow_Anim::pull, {"pull", 1.0f}},
        {Bow_Anim::shoot, {"shoot", 1.0f}}, {Bow_Anim::shake, {"shake", 1.0f}},
        {Bow_Anim::intro, {"intro", 1.0f}},
    };
    return table;
}

// callLater and cancelCalls find their target by these strings, so a renamed method needs its
// string changed here and at each call that uses it.
void Shooter::bindMethods() {
    bindMethod("ZoomInCamera", [this] { ZoomInCamera(); });
    bindMethod("StartAiming", [this] { StartAiming(); });
    bindMethod("stopSoundRandom", [this] { stopSoundRandom(); });
    bindMethod("Anim_OnIdle", [this] { Anim_OnIdle(); });
}

// Sets both state fields together and starts the idle animation. The draw, the start of the aim
// and the release write _status directly instead, because each picks its own animation and
// sub-state.
void Shooter::Status(Shoot_Status s) {
    _status = s;
    if (s == Shoot_Status::Idle)
        PlayBowAnimation(Bow_Anim::idle, DrawAnim::Normal);
    aimStatus_ = s == Shoot_Status::Aiming ? Aiming_Status::Aim_Start : Aiming_Status::None;
}

float Shooter::PullSpeed() const {
    return mDefaultDrawSpeed * (mCurPlayer ? mCurPlayer->DrawBowSpeed() : 1.0f);
}

// A faster player shortens the draw: with a default time of 0.6, a default speed of 1 and a player
// factor of 1.5 it is 0.4. This is the delay before StartAiming runs.
float Shooter::t_DrawBow() const {
    return mDefaultDrawTime / PullSpeed();
}

Tarvo::Data::AimConfigData::AimMethods Shooter::AimMethod() {
    return AimController::AimMethod;
}

// Plays one clip on bow and arm together so that they stay in step; a missing player is skipped.
// Only these two can run backwards, as the crosshair gets the speed without the sign change.
void Shooter::PlayBowAnimation(Bow_Anim anim, DrawAnim howto) {
    const BOW_ANI_META& meta = BOW_ANI()[anim];
    const float speed = howto == DrawAnim::Reversely ? -meta.sp : meta.sp;
    for (engine::Animation* player : {m_animBow.get(), m_animArm.get()}) {
        if (!player)
            continue;
        VexaAnimUtility::SetSpeed(player, meta.n, speed);
        player->crossFade(meta.n);
    }
    if (crosshairCtrl)
        crosshairCtrl->PlayAnim(anim, meta.sp);
}

// Once the aim has begun the interface no longer counts, so a finger that slides across a button
// keeps aiming. The answer depends on _status, so callers must ask before they change the state.
bool Shooter::touchOverUI() const {
    if (_status == Shoot_Status::Aiming)
        return false;
    return VexaUtils::IsPointerOverUIObject(kMissTag);
}

// --- input ---

void Shooter::OnInput(engine::vec3 pos) {
    // Until the AttendAnim bit is set, each touch begin also asks the field manager to skip the
    // attend sequence. This stands before the VisionOk gate, so it works while that gate still
    // blocks the draw.
    if (!(loadStatus & AttendAnim) && mFm) {
        engine::Ref<Shooter> self(this);
        mFm->JumpAttend(
            [self](int32_t bit) {
                if (self)
                    self->JumpFieldAttendAnim(bit);
            },
            [self](ProBtnEnum b) {
                if (self)
                    Tarvo::Util::Utils::SafeInvoke(self->CaptureBtn, b);
            });
    }
    if (!VisionOk())
        return;
    // Without a player, or in a watched match, the touch goes straight to the bow: no interface
    // test, and nothing is sent to Capture.
    if (!mCurPlayer || mCurPlayer->mode == GameMode::Watch) {
        PlayDrawBowAnim(pos);
        return;
    }
    const bool over = touchOverUI();
    if (!over)
        PlayDrawBowAnim(pos);
    // A touch that began over the interface starts no draw but is still reported, with the flag
    // set.
    Tarvo::Util::Utils::SafeInvoke(Capture, TouchStatus::TouchBegin, over, pos);
}

void Shooter::OnInputIng(engine::vec3 pos) {
    if (!VisionOk())
        return;
    if (!mCurPlayer || mCurPlayer->mode == GameMode::Watch) {
        Aiming(pos);
        return;
    }
    if (!touchOverUI())
        Aiming(pos);
    Tarvo::Util::Utils::SafeInvoke(Capture, TouchStatus::TouchMove, true, pos);
}

// The result tells the caller what the release did: Loosing when an arrow was let go, Canceling
// when the draw or aim was dropped, None when there was nothing to end.
Shooter::MoveEndStatus Shooter::OnInputEnd(engine::vec3 pos) {
    if (!VisionOk())
        return MoveEndStatus::None;
    if (!mCurPlayer || mCurPlayer->mode == GameMode::Watch)
        return CancelDrawBowAnim();
    if (auto tag = VexaUtils::IsTouchTaggedUI(&uiTags)) {
        // A release over "Finish" or "Shop" cancels whatever is under way; the
        // touch end is recorded too, so the replay's touch is closed.
        const bool over = touchOverUI();
        if (_status == Shoot_Status::Drawing) {
            CancelDrawBowAnim();
            Tarvo::Util::Utils::SafeInvoke(CaptureBtn, ProBtnEnum::BTN_CANCEL);
        } else {
            // UICancelAiming reports BTN_CANCEL itself, which is why only the branch for a draw
            // under way does so here.
            UICancelAiming();
        }
        Tarvo::Util::Utils::SafeInvoke(Capture, TouchStatus::TouchEnd, over, pos);
        if (*tag == "Shop")
            Tarvo::Util::Utils::SafeInvoke(OnShop);
        return MoveEndStatus::Canceling;
    }
    // Read before CancelDrawBowAnim, which moves _status out of Aiming; asked afterwards, a
    // release that ends an aim over a button would be reported as an interface touch.
    const bool over = touchOverUI();
    const MoveEndStatus r = CancelDrawBowAnim();
    Tarvo::Util::Utils::SafeInvoke(Capture, TouchStatus::TouchEnd, over, pos);
    return r;
}

void Shooter::PlayDrawBowAnim(engine::vec3 startPos) {
    _status = Shoot_Status::Drawing;
    aimStatus_ = Aiming_Status::None;
    playSoundFx(SoundEnum::SE_READY);
    PlayBowAnimation(Bow_Anim::pull, DrawAnim::Normal);
    Tarvo::Util::Utils::SafeInvoke(OnTouchStart, startPos);
    if (aimCtrl) {
        aimCtrl->BeginTouch();
        aimCtrl->OnPull();
    }
    // Both steps are delayed calls by name so that a release during the draw can cancel them. The
    // zoom starts with no delay and the aim after t_DrawBow. The zoom must end after StartAiming
    // has run, since that sets Aim_Start, while BowPulled needs the Aiming state and OnAiming
    // waits for the Aim_End set at the zoom's end.
    callLater("ZoomInCamera", 0.0f);
    callLater("StartAiming", t_DrawBow());
}

// The distance is measured from the previous call, not from the touch begin: a step of (6, 8) is
// 10 pixels and asks for the cue, while repeated steps of (3, 4) are 5 each and stay silent
// however far they add up. Asking again while the cue is tracked does nothing.
void Shooter::Aiming(engine::vec3 pos) {
    const float d = glm::distance(mlastTouch, pos);
    mlastTouch = pos;
    if (d > kBreathStep)
        playSoundFx(SoundEnum::SE_READYBREATH);
}

void Shooter::ZoomInCamera() {
    if (aimStatus_ == Aiming_Status::Aim_Start)
        aimStatus_ = Aiming_Status::Aim_ZoomIn;
    // Only one zoom may run at a time, or two routines would write the field of view in the same
    // frame.
    stopZoom();
    CorCameraZoom = startRoutine(
        ZoomRoutine(eyeCamera, MagicNum::DRAW_CAMERA_FOV, original_Fov, t_DrawBowZoomIn, nullptr, [this] {
            BowPulled();
            Tarvo::Util::Utils::SafeInvoke(OnAimCancel, true);
            aimStatus_ = Aiming_Status::Aim_End;
        }));
    engine::device::Vibrator::Vibrate(66);
}

void Shooter::stopZoom() {
    if (CorCameraZoom.running())
        stopRoutine(CorCameraZoom);
    CorCameraZoom = {};
}

// Moves the camera's field of view from where it is now to target, calling alongside on each step
// and done once at the end. other is the far end of the full range and serves only to scale the
// time. If the camera goes away, the routine ends without calling done.
engine::Routine Shooter::ZoomRoutine(engine::Ref<engine::Camera> cam, float target, float other, float time,
                                     std::function<void(float)> alongside, std::function<void()> done) {
    if (!cam)
        co_return;
    const float from = cam->fieldOfView();
    // A camera already part of the way takes that part of the time.
    time *= engine::inverseLerp(target, other, from);
    float dur = 0.0f;
    // With target 40, other 60 and the camera at 45, a time of 0.4 shrinks to 0.1. A camera
    // already at the target gets 0, so the loop is skipped and done runs without a frame's wait.
    while (time > dur) {
        dur += frameDelta();
        const float t = dur / time;
        const float fov = easeOutCirc(from, target, t);
        if (alongside)
            alongside(t);
        // t is not capped, so a long frame can overshoot: 0.25 s into a zoom of 0.1 s gives t 2.5
        // and a NaN. Leaving the loop here lets the exact target be set below instead.
        if (std::isnan(fov))
            break;
        cam->fieldOfView(fov);
        co_yield engine::nextFrame();
        // The camera may have been destroyed while the routine waited for the next frame.
        if (!cam)
            co_return;
    }
    // The last eased value can lie short of the target, so the exact one is written before done
    // runs.
    cam->fieldOfView(target);
    if (done)
        done();
}

// Runs at the end of the zoom in. The state check drops the cue when the shooter is not aiming at
// that moment.
void Shooter::BowPulled() {
    if (_status != Shoot_Status::Aiming)
        return;
    if (aimCtrl)
        aimCtrl->OnAim();
    playSoundFx(SoundEnum::SE_BINGOLINE);
}

void Shooter::StartAiming() {
    _status = Shoot_Status::Aiming;
    aimStatus_ = Aiming_Status::Aim_Start;
    if (FxShootReady && eyeCamera) {
        const engine::vec3 at = eyeCamera->screenToWorldPoint(
            engine::vec3(mlastTouch.x, mlastTouch.y, MagicNum::ShootReadySpark));
        FxShootReady->PlayEff(at, false);
    }
    playSoundFx(SoundEnum::SE_GAUGE);
    PlayBowAnimation(Bow_Anim::shake, DrawAnim::Normal);
}

// Drives the magnified view for a finger that hides the crosshair. It does nothing until the zoom
// in has ended, and v stays -1, meaning no assistant, unless the detector reports full cover.
void Shooter::OnAiming(float distanceRadio, engine::vec3 touchPoint) {
    if (aimStatus_ != Aiming_Status::Aim_End)
        return;
    float v = -1.0f;
    bool show = false;
    if (fDetector) {
        const FingerCover cover = fDetector->detect(m_transScopePos.get(), touchPoint, distanceRadio);
        if (cover.cover == CoverCrosshair::FullyCover) {
            const float reach = MagicNum::Finger_AimCenter_Distance * fDetector->CrosshairRadius();
            // Under full cover v lies between 0.5 and 1. With a reach of 100, a distance of 80
            // gives 0.2 + 0.5 = 0.7, a distance of 20 is capped at 1, and anything beyond the
            // reach gives 0.5.
            v = engine::clamp01(engine::clamp01(1.0f - cover.distance / reach) + 0.5f);
            Tarvo::Util::Utils::SafeInvoke(OnAssistantPos, m_transScopePos.get());
            if (subEyeCamera && m_transScopePos)
                subEyeCamera->transform().lookAt(m_transScopePos->transform());
            show = true;
        }
    }
    Tarvo::Util::Utils::SafeInvoke(OnAssistant, v);
    // Written only on a change, so the camera is not switched again on each sample.
    if (subEyeCamera && subEyeCamera->enabled() != show)
        subEyeCamera->enabled(show);
}

// Ends the touch according to the state: a full aim looses the arrow, an unfinished draw is
// undone, and any other state only has its crosshair set to idle.
Shooter::MoveEndStatus Shooter::CancelDrawBowAnim() {
    if (crosshairCtrl)
        crosshairCtrl->PlayAnim(Bow_Anim::idle, 1.0f);
    switch (_status) {
    case Shoot_Status::Aiming:
        _status = Shoot_Status::Loosing;
        aimStatus_ = Aiming_Status::None;
        if (subEyeCamera)
            subEyeCamera->enabled(false);
        // The same -1 that OnAiming sends for no cover, so listeners close the assistant with the
        // release.
        Tarvo::Util::Utils::SafeInvoke(OnAssistant, -1.0f);
        if (fDetector)
            fDetector->polygonDetect.Reset();
        stopSoundFx(SoundEnum::SE_READYBREATH);
        stopSoundFx(SoundEnum::SE_BINGOLINE);
        if (aimCtrl)
            aimCtrl->EndTouch();
        // A tracked shot runs as a routine over several frames, the other kind is a plain call.
        if (IsTrack)
            startRoutine(Shoot());
        else
            ParabolicShoot();
        // Stays false until PlayerOnReady sets it again for the next arrow.
        Tarvo::Util::DragProcessor::IsActivated = false;
        return MoveEndStatus::Loosing;
    case Shoot_Status::Drawing:
        Status(Shoot_Status::Idle);
        playSoundFx(SoundEnum::SE_RESET);
        // Without these two calls a draw given up early would still zoom in and enter Aiming with
        // no finger down.
        cancelCalls("ZoomInCamera");
        cancelCalls("StartAiming");
        PlayerOnReady();
        OnReset();
        if (aimCtrl)
            aimCtrl->EndTouch();
        return MoveEndStatus::Canceling;
    default:
        return MoveEndStatus::None;
    }
}

// Only an aim is undone, but the button press is reported in every state.
void Shooter::UICancelAiming() {
    if (_status == Shoot_Status::Aiming) {
        PlayerOnReady();
        OnReset();
        if (aimCtrl)
            aimCtrl->EndTouch();
        playSoundFx(SoundEnum::SE_RESET);
    }
    Tarvo::Util::Utils::SafeInvoke(CaptureBtn, ProBtnEnum::BTN_CANCEL);
}

// Puts camera, arrow, sounds and state back for the next draw. Cancel paths call OnReset right
// after it, which handles the zoom and the aim controller.
void Shooter::PlayerOnReady() {
    Tarvo::Util::DragProcessor::IsActivated = true;
    if (eyeCamera)
        eyeCamera->enabled(true);
    if (camTrack)
        camTrack->OnReset();
    if (Go_Arrow) {
        Go_Arrow->setActive(true);
        Go_Arrow->transform().localEulerAngles(ArrowObject::DISPLAY_ROT);
        Go_Arrow->transform().localPosition(engine::vec3(0.0f));
    }
    Status(Shoot_Status::Idle);
    stopSoundFx(SoundEnum::SE_READYBREATH);
    stopSoundFx(SoundEnum::SE_BINGOLINE);
    // Forgets the remaining cues without stopping them: they may ring out, and each can be started
    // again at once.
    trackDic.clear();
    if (FxShootReady)
        FxShootReady->StopEff();
    if (VisionOk())
        if (ArrowObject* arrow = heldArrow())
            arrow->ReadyOnAnimation();
}

void Shooter::OnReset() {
    Tarvo::Util::Utils::SafeInvoke(OnAimCancel, false);
    if (aimCtrl)
        aimCtrl->OnReset();
    // A tracked shot or a finished match snaps the view back in one step; otherwise it eases back
    // over several frames.
    if (!IsTrack && !matchend) {
        ZoomOutCamera();
        return;
    }
    stopZoom();
    if (eyeCamera) {
        eyeCamera->fieldOfView(original_Fov);
        eyeCamera->transform().localRotation(engine::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void Shooter::ZoomOutCamera() {
    stopZoom();
    // The shooter and the aim pivot turn back to rest along with the zoom.
    const engine::vec3 rest(0.0f);
    // The start angles are taken once, before the routine begins, so each step blends from a fixed
    // pose and not from the one it has just written.
    const engine::vec3 shooterFrom = signedAngles(transform().localEulerAngles());
    const engine::vec3 aimFrom = aimCtrl ? signedAngles(aimCtrl->transform().localEulerAngles()) : rest;
    engine::Ref<engine::Camera> cam = eyeCamera;
    CorCameraZoom = startRoutine(ZoomRoutine(
        eyeCamera, original_Fov, MagicNum::DRAW_CAMERA_FOV, 0.1f,
        [this, shooterFrom, aimFrom, rest](float t) {
            transform().localEulerAngles(engine::lerp(shooterFrom, MagicNum::ShooterInitAngle, t));
            if (aimCtrl)
                aimCtrl->transform().localEulerAngles(engine::lerp(aimFrom, rest, t));
        },
        [cam, rest] {
            if (cam)
                cam->transform().localEulerAngles(rest);
        }));
}

void Shooter::CaptureMove(std::function<void(TouchStatus, glm::vec2, glm::vec2)> sampler) {
    if (aimCtrl)
        aimCtrl->Sample = std::move(sampler);
}

void Shooter::Anim_OnIdle() {
    PlayBowAnimation(Bow_Anim::idle, DrawAnim::Normal);
}

// --- tracked sound cues ---

void Shooter::playSoundFx(SoundEnum se, bool loop) {
    // A cue still in trackDic is not started a second time, so callers may ask on every finger
    // move.
    if (isTracked(se) || !soundMgr)
        return;
    const float len = soundMgr->getSoundTime(se);
    // Written as a negation so that a NaN length is refused along with zero and negative ones.
    if (!(len > 0.0f))
        return;
    engine::Ref<Shooter> self(this);
    // Frees the cue after one length, looped or not, so it can be played again. The shooter may be
    // gone by then, hence the check.
    engine::TweenManager::main().delayedCall(len, [self, se] {
        if (self)
            self->stopSoundFx(se);
    });
    trackDic[se] = soundMgr->PlaySoundfx(se, loop);
}

// Erasing the entry is what allows the cue to be played again; a cue that is not tracked is
// ignored.
void Shooter::stopSoundFx(SoundEnum se) {
    auto it = trackDic.find(se);
    if (it == trackDic.end())
        return;
    if (soundMgr)
        soundMgr->Stop(it->second);
    trackDic.erase(it);
}

// Has the same guards as playSoundFx: a tracked cue, a missing sound manager or a length that is
// not positive starts nothing.
void Shooter::playSoundRandom(SoundEnum se, bool loop) {
    if (isTracked(se) || !soundMgr)
        return;
    const float len = soundMgr->getSoundTime(se);
    if (!(len > 0.0f))
        return;
    trackDic[se] = soundMgr->PlaySoundfx(se, loop);
    callLater("stopSoundRandom", len + engine::World::current().random().range(0.5f, 2.5f));
}

void Shooter::stopSoundRandom() {
    stopSoundFx(SoundEnum::SE_BINGOLINE);
}
