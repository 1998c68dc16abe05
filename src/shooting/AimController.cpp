/*
 * Turns touch phases into the rotation of an aim pivot and, past the pivot's range, of the
 * shooter's body. BeginTouch opens the state that lets onUpdate and onPhysicsStep work, and
 * EndTouch closes it. In between, a frame runs the update of the chosen aim style and then
 * refreshes the begin-draw gains, while physics steps send out the latest angles once recordReady
 * is set. The shared state is lastRotation, the wanted pivot angles, together with velocity and
 * axisRevVelocity. CheckRotRange splits lastRotation between pivot and body and leaves the body's
 * part in forRecord for the recorder.
 */
#include "src/shooting/AimController.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/Core.h"
#include "src/core/Utils.h"
#include "src/data/AimParamProxy.h"
#include "src/data/DataCore.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/InputHelper.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/ShootFps.h"

using Tarvo::Data::Hand;

namespace {

// Without a current world the time reads 0 instead of failing.
float now() {
    engine::World* world = engine::World::currentOrNull();
    return world ? world->time().time() : 0.0f;
}

} // namespace

void AimController::serialize(engine::FieldArchive& ar) {
    ar("m_aimTrans", m_aimTrans)("m_parentTrans", m_parentTrans)("m_3dCamera", m_3dCamera)("curve", curve);
}

void AimController::onStart() {
    // These values are set before loadAnimParam because it returns early without a row, and they
    // are then what the aim runs with.
    m_touchTimeMul = 0.8f;
    m_state = State::END_TOUCH;
    m_fFatigueCheckTime = 1.0f;
    axisRevVelocity = glm::vec3(1.0f);
    loadAnimParam();
    reportMissingReferences();
}

void AimController::reportMissingReferences() {
    const std::pair<const char*, bool> refs[] = {
        {"m_aimTrans", static_cast<bool>(m_aimTrans)},
        {"m_parentTrans", static_cast<bool>(m_parentTrans)},
        {"m_3dCamera", static_cast<bool>(m_3dCamera)},
    };
    for (const auto& [name, set] : refs)
        if (!set)
            engine::log::error(std::string("AimController on '") + gameObject().name() + "': no " + name +
                               "; the aim leaves it unmoved");
}

void AimController::loadAnimParam() {
    auto* proxy = TarvoCore::Core::DCore ? TarvoCore::Core::DCore->getConfigProxy<Tarvo::Data::AimParamProxy>(
                                               Tarvo::Data::DataSource::FromLocal)
                                         : nullptr;
    const auto row = proxy ? proxy->defaultParam() : nullptr;
    // A missing data core, proxy or row all arrive here as null, so the config is copied whole or
    // not at all.
    if (!row) {
        engine::log::error(
            "AimController: no default aim row (\"AimParam.cfg\", ID 1); the start values stay");
        return;
    }
    xRotValue = row->xRotValue;
    yRotValue = row->yRotValue;
    m_touchTimeMul = row->touchTimeMul;
    m_fFatigueCheckTime = row->fatigueApplyIntervalTime;
    m_ClampAngleX = {row->ctrl1RotXMin, row->ctrl1RotXMax};
    m_ClampAngleY = {row->ctrl1RotYMin, row->ctrl1RotYMax};
    Resistance_Time = row->Resistance_Time;
    Max_Acceleration = row->Acceleration;
    Max_Velocity = row->Velocity;
    Touch_Simu_Mode = row->Branch;
    Qnd_Factor = row->Qnd_Factor;
    OnHeadTip = row->HeadTip == 1;
    BeginDrawMoveFactor_X = row->DrawMoveFactor_X;
    BeginDrawMoveFactor_Y = row->DrawMoveFactor_Y;
}

void AimController::Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot) {
    m_min_x_rot_value = min_x_rot;
    m_max_x_rot_value = max_x_rot;
    m_min_y_rot_value = min_y_rot;
    m_max_y_rot_value = max_y_rot;
}

void AimController::BeginTouch() {
    isTouchDragStart = true;
    touchStartPoz = glm::vec3(engine::Input::pointerPosition(), 0.0f);
    m_state = State::BEGIN_TOUCH;
    Hit_Satus = AimState::No_Head;
    // The touch starts from the pivot's present pose, so the aim does not jump when the finger
    // lands. Zeroing the velocity drops any speed left from the touch before.
    const glm::vec3 pivot = m_aimTrans ? m_aimTrans->transform().localEulerAngles() : glm::vec3(0.0f);
    lastRotation = pivot;
    mCameraRotation = pivot;
    mArmRotation = pivot;
    velocity = glm::vec3(0.0f);
}

// Opens the begin-draw phase and stores its start time, from which beginDrawFactor reads the
// curve. The phase lasts until OnAim.
void AimController::OnPull() {
    maParam = AimParamState::BEGIN_AIM;
    bein_aim_time = now();
    axisRevVelocity.x = BeginDrawMoveFactor_X;
    axisRevVelocity.y = BeginDrawMoveFactor_Y;
}

// Leaving BEGIN_AIM stops beginDrawFactor from overwriting the gains, so the full gain of 1 set
// here holds.
void AimController::OnAim() {
    maParam = AimParamState::FREE_AIM;
    axisRevVelocity.x = 1.0f;
    axisRevVelocity.y = 1.0f;
}

// The aim angles and the velocity are left as they are; BeginTouch renews them, and OnReset brings
// the rig back to rest.
void AimController::EndTouch() {
    isTouchDragStart = false;
    recordReady = false;
    m_state = State::END_TOUCH;
    touchStartPoz = glm::vec3(0.0f);
}

void AimController::OnReset() {
    velocity = glm::vec3(0.0f);
    if (m_aimTrans)
        m_aimTrans->transform().localEulerAngles(glm::vec3(0.0f));
    // This is the same rest angle that CheckRotRange subtracts, so after a reset the body's turn
    // counts as 0.
    if (m_parentTrans)
        m_parentTrans->transform().localEulerAngles(MagicNum::ShooterInitAngle);
}

void AimController::OnFingerCover(const glm::vec2& angel, float dur) {
    engine::GameObject* pivot = m_aimTrans.get();
    if (!pivot)
        return;
    engine::Transform* t = &pivot->transform();
    // The pitch is tweened from its signed value, so a small turn across 0 stays small.
    engine::tweens::value<float>(
        *pivot, [t] { return wrap(t->localEulerAngles().x); },
        [t](const float& x) {
            // The angles are read afresh at each tween step, so yaw and roll keep whatever they
            // hold by then and the pitch alone is driven.
            const glm::vec3 e = t->localEulerAngles();
            t->localEulerAngles({x, e.y, e.z});
        },
        angel.x, dur);
    // Set at once, ahead of the tween, so the aim's target is already the final one while the
    // pivot is still turning.
    lastRotation = {angel.x, angel.y, t->localEulerAngles().z};
}

// --- every frame ---

void AimController::onUpdate() {
    // Stands before the early return so that it runs on frames without a touch as well.
    ShootFps::Instance().Update();
    if (m_state != State::BEGIN_TOUCH)
        return;
    // A watched match aims by its recording (ApplyRecordedAim), never by a finger.
    if (Tarvo::Util::DragProcessor::IsWatchMode) {
        beginDrawFactor();
        return;
    }
    // A minimised window reports a screen of 0: no aim could come of it.
    if (engine::Input::screenWidth() > 0 && engine::Input::screenHeight() > 0) {
        switch (AimMethod) {
        case AimMethods::Original:
            UpdateTouch(bSwitch);
            break;
        case AimMethods::New:
            UpdateTouch_New(bSwitch);
            break;
        case AimMethods::Quendor:
            UpdateTouch_Qnd(bSwitch);
            break;
        }
    }
    bSwitch = !bSwitch;
    beginDrawFactor();
}

// Recomputed each frame of the begin-draw phase. With a Y factor of 0.5 and a curve value of 1,
// both gains become 0.5 + 0.2 * 1 = 0.7.
void AimController::beginDrawFactor() {
    if (maParam != AimParamState::BEGIN_AIM)
        return;
    // Both gains take the Y factor: the X factor acts only from the pull to this frame.
    const float f = BeginDrawMoveFactor_Y + 0.2f * curveAt(now() - bein_aim_time);
    axisRevVelocity = {f, f, 0.0f};
}

float AimController::curveAt(float t) {
    if (curve)
        return curve->evaluate(t);
    // The flag keeps a missing curve from logging an error on each frame of the draw.
    if (!loggedNoCurve_)
        engine::log::error("AimController: no begin-draw curve; it counts as 0");
    loggedNoCurve_ = true;
    return 0.0f;
}

void AimController::onPhysicsStep() {
    if (m_state == State::BEGIN_TOUCH && recordReady)
        recordSample();
}

void AimController::recordSample() {
    // The second pair is the body's turn relative to its rest angle, as CheckRotRange last stored
    // it, not its raw local angles.
    Tarvo::Util::Utils::SafeInvoke(Sample, TouchStatus::TouchMove, glm::vec2(lastRotation.x, lastRotation.y),
                                   glm::vec2(forRecord.x, forRecord.y));
}

Hand AimController::hand() const {
    // The game's default hand when the shooter has not said.
    return curHandLike ? curHandLike() : Hand::RightHand;
}

// --- the range check ---

void AimController::turnBody(const glm::vec3& localEuler) {
    engine::Transform* bodyT = m_parentTrans ? &m_parentTrans->transform() : nullptr;
    if (!bodyT)
        return;
    // The 3D camera turns with the body, then goes back to its parent.
    engine::Transform* camera = m_3dCamera ? &m_3dCamera->transform() : nullptr;
    // The parent has to be read before the first setParent, which replaces it. KeepWorld on both
    // moves means the camera's world pose changes by the body's turn alone.
    engine::Transform* cameraParent = camera ? camera->parent() : nullptr;
    if (camera)
        camera->setParent(bodyT, engine::Reparent::KeepWorld);
    bodyT->localEulerAngles(localEuler);
    if (camera)
        camera->setParent(cameraParent, engine::Reparent::KeepWorld);
}

namespace {

// How far `v` lies outside [lo, hi]: negative below, positive above, else 0.
float excess(float v, float lo, float hi) {
    if (v < lo)
        return v - lo;
    if (v > hi)
        return v - hi;
    return 0.0f;
}

// At the clamp, the speed towards it is cut to half the maximum.
void brake(float body, const glm::vec2& clamp, float& speed, float maxVelocity) {
    // The inner max keeps a negative maximum from turning the bounds around. With a maximum of 10,
    // a speed of -8 at the lower clamp becomes -5, while a speed away from the clamp is left
    // alone.
    const float half = 0.5f * std::max(maxVelocity, 0.0f);
    if (body <= clamp.x)
        speed = std::max(speed, -half);
    if (body >= clamp.y)
        speed = std::min(speed, half);
}

} // namespace

// Moves what the arm cannot reach onto the body. With a yaw range of -5 to 5, a wanted yaw of 7
// and the body at rest, the excess is 2: the body turns to 2 for the right hand or -2 for the
// left, and lastRotation.y ends at 5. Whatever then exceeds the body's own clamp is lost.
void AimController::CheckRotRange(Hand handLike) {
    engine::Transform* bodyT = m_parentTrans ? &m_parentTrans->transform() : nullptr;
    const glm::vec3 body = bodyT ? bodyT->localEulerAngles() - MagicNum::ShooterInitAngle : glm::vec3(0.0f);
    // The ranges are signed, so an angle such as 355 must become -5 before it is compared with
    // them.
    lastRotation.x = wrap(lastRotation.x);
    lastRotation.y = wrap(lastRotation.y);

    const float ey = excess(lastRotation.y, m_min_y_rot_value, m_max_y_rot_value);
    float by = wrap(body.y) + (handLike == Hand::RightHand ? ey : -ey); // the left rig is mirrored
    float bx = wrap(body.x) + excess(lastRotation.x, m_min_x_rot_value, m_max_x_rot_value);
    bx = wrap(bx);
    by = wrap(by);
    brake(bx, m_ClampAngleX, velocity.x, Max_Velocity);
    brake(by, m_ClampAngleY, velocity.y, Max_Velocity);
    bx = engine::clamp(bx, m_ClampAngleX.x, m_ClampAngleX.y);
    by = engine::clamp(by, m_ClampAngleY.x, m_ClampAngleY.y);

    // The clamps apply to the turn from the rest angle, so that angle is added back here; the roll
    // passes through unchanged.
    turnBody(glm::vec3(bx, by, body.z) + MagicNum::ShooterInitAngle);
    // Must come after the excess is taken: clamped any earlier, the excess would be 0 and the body
    // would never turn.
    lastRotation.x = engine::clamp(lastRotation.x, m_min_x_rot_value, m_max_x_rot_value);
    lastRotation.y = engine::clamp(lastRotation.y, m_min_y_rot_value, m_max_y_rot_value);
    // Holds the clamped turn, so the recorder gets what the body was given and not what the finger
    // asked for.
    forRecord = {bx, by, body.z};
}
