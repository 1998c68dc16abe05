// The aim controller's three touch updates.

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/core/Utils.h"
#include "src/shooting/AimController.h"
#include "src/shooting/InputHelper.h"
#include "src/shooting/MagicNum.h"

using Tarvo::Data::Hand;
using Tarvo::Util::InputHelper;

namespace {

float frameDelta() {
    engine::World* world = engine::World::currentOrNull();
    return world ? world->time().deltaTime() : 0.0f;
}

float screenWidth() {
    return static_cast<float>(engine::Input::screenWidth());
}

// `v` shortened to `limit` when longer; a limit of 0 or below stops it.
glm::vec2 limited(const glm::vec2& v, float limit) {
    if (limit <= 0.0f)
        return glm::vec2(0.0f);
    const float len = engine::length(glm::vec3(v, 0.0f));
    return len > limit ? v * (limit / len) : v;
}

} // namespace

// Returns false with no touch and leaves `d` unset, so callers must return before reading it. The
// target tests run here, before the caller turns the aim, so they see the aim as the previous
// update left it. The first touch alone supplies the drag.
bool AimController::beginTouchUpdate(bool skipProj, glm::vec2& d) {
    if (InputHelper::touchCount() == 0)
        return false;
    detectOrHeadTest(skipProj, InputHelper::TouchPos());
    d = engine::Input::touches().front().deltaPosition;
    return true;
}

void AimController::detectOrHeadTest(bool skipProj, const glm::vec3& touch) {
    if (skipProj) {
        const TargetPlan_Projection& proj = findMiniProjection(true);
        // The distance measured in target radii: 0.3 from a centre of radius 0.6 gives 0.5, and 1
        // is the rim. With no target found yet the ratio is the largest float, so it reads as far
        // away.
        const float ratio =
            proj.nearTarObj ? proj.min_distance / proj.nearRadius : std::numeric_limits<float>::max();
        Tarvo::Util::Utils::SafeInvoke(OnDetect, ratio, touch);
    } else if (OnHeadTip) {
        headTest();
    }
}

// Tells listeners about changes only: resting on the head sends one true, and leaving it sends one
// false. Hit_Satus is updated after the call, so it still holds the old state while the listeners
// run.
void AimController::headTest() {
    const bool onHead = hitTargetHead();
    if (onHead && Hit_Satus == AimState::No_Head) {
        Tarvo::Util::Utils::SafeInvoke(OnHeadShot, true);
        Hit_Satus = AimState::On_Head;
    } else if (!onHead && Hit_Satus == AimState::On_Head) {
        Tarvo::Util::Utils::SafeInvoke(OnHeadShot, false);
        Hit_Satus = AimState::No_Head;
    }
}

// Adds the whole velocity as one step, with the yaw mirrored for any hand but the right. The range
// check has to come between the step and the write to the transform, or the unchecked angles would
// be shown.
void AimController::applyVelocity(Hand hand) {
    if (hand == Hand::RightHand)
        lastRotation += velocity;
    else
        lastRotation = {lastRotation.x + velocity.x, lastRotation.y - velocity.y,
                        lastRotation.z + velocity.z};
    CheckRotRange(hand);
    if (m_aimTrans)
        m_aimTrans->transform().localEulerAngles(lastRotation);
    recordReady = true;
}

void AimController::UpdateTouch(bool skipProj) {
    glm::vec2 d;
    if (!beginTouchUpdate(skipProj, d))
        return;
    const Hand h = hand();
    const float k = InputHelper::TouchDeltaRev() * m_touchTimeMul;
    // The speed dies away over Resistance_Time; a frame as long stops it
    // rather than turning it back.
    const float damping =
        Resistance_Time > 0.0f ? std::max(1.0f - frameDelta() / Resistance_Time, 0.0f) : 0.0f;
    // Old speed is damped before the new drag is added, so the drag of this frame counts in full.
    // With a Resistance_Time of 0.5 and a frame of 0.1 the factor is 0.8; with no current world
    // the frame time is 0 and it is 1.
    velocity *= damping;
    // A vertical drag turns about x and a horizontal one about y, which is why the components are
    // crossed.
    glm::vec2 a{-(axisRevVelocity.y * k * xRotValue * d.y), axisRevVelocity.x * k * yRotValue * d.x};
    // Turns pixels into a share of the screen width, so 108 pixels on a width of 1080 weigh the
    // same as 216 on 2160.
    a = a / screenWidth() * kReferenceWidth;
    a = limited(a, Max_Acceleration);
    // Caps the length of the combined vector rather than each axis, which keeps its direction: (3,
    // 4) under a limit of 2.5 becomes (1.5, 2).
    const glm::vec2 v = limited(glm::vec2(velocity.x + a.x, velocity.y + a.y), Max_Velocity);
    velocity.x = v.x;
    velocity.y = v.y;
    applyVelocity(h);
}

// Adds the drag to the velocity without damping or caps of its own, so it builds on what earlier
// updates left there.
void AimController::UpdateTouch_New(bool skipProj) {
    glm::vec2 d;
    if (!beginTouchUpdate(skipProj, d))
        return;
    const Hand h = hand();
    const float s = 0.000625f / screenWidth() * kReferenceWidth;
    // The pitch takes the x gain and the yaw the y gain here.
    velocity.x += -(axisRevVelocity.x * d.y * s);
    velocity.y += axisRevVelocity.y * d.x * s;
    applyVelocity(h);
}

void AimController::UpdateTouch_Qnd(bool skipProj) {
    glm::vec2 d;
    if (!beginTouchUpdate(skipProj, d))
        return;
    const float s = 0.03f / screenWidth() * kReferenceWidth;
    // The drag goes straight into the target angles, bypassing `velocity` and the hand's
    // mirroring; followQnd then limits and smooths it.
    lastRotation += glm::vec3(-d.y * s, d.x * s, 0.0f);
    followQnd();
}

void AimController::followQnd() {
    // Wrapped into [-180, 180] with the smoothed angles kept in step.
    auto shift = [this](int axis, float by) {
        // All three angle sets move by the same full turn, so the gaps between them survive. With
        // a target of 182 and a camera at 178, the shift gives -178 and -182, still 4 apart;
        // moving the target alone would send the smoothing the long way round.
        lastRotation[axis] += by;
        mCameraRotation[axis] += by;
        mArmRotation[axis] += by;
    };
    for (int axis : {1, 0})
        if (lastRotation[axis] > 180.0f)
            shift(axis, -360.0f);
    for (int axis : {1, 0})
        if (lastRotation[axis] < -180.0f)
            shift(axis, 360.0f);
    // Clamped after the wrap, so the limits are compared with wrapped angles. The smoothed angles
    // are not clamped themselves but move towards the clamped target.
    lastRotation.x = engine::clamp(lastRotation.x, m_ClampAngleX.x, m_ClampAngleX.y);
    lastRotation.y = engine::clamp(lastRotation.y, m_ClampAngleY.x, m_ClampAngleY.y);
    const float dt = frameDelta();
    // The arm follows more closely than the camera: with a frame of 0.02 and mSmoothTime at 1, the
    // camera covers 0.65 of its gap and the arm 0.85.
    mCameraRotation = engine::lerp(mCameraRotation, lastRotation, dt * mSmoothTime * 65.0f * 0.5f);
    mArmRotation = engine::lerp(mArmRotation, lastRotation, dt * mSmoothTime * 85.0f * 0.5f);
    if (m_3dCamera)
        m_3dCamera->transform().localEulerAngles(mCameraRotation);
    if (m_aimTrans)
        m_aimTrans->transform().localEulerAngles(mArmRotation);
    recordReady = true;
}

// Replays one recorded step: `v1` holds the aim's pitch and yaw, `v2` the body's. It acts only in
// BEGIN_TOUCH, and the Quendor method leaves `v2` unused.
void AimController::ApplyRecordedAim(const glm::vec2& v1, const glm::vec2& v2, const glm::vec3& touch) {
    if (m_state != State::BEGIN_TOUCH)
        return;
    detectOrHeadTest(bSwitch, touch);
    // Flipped on each replayed step, so the projection and the head test take turns.
    bSwitch = !bSwitch;
    lastRotation.x = v1.x;
    lastRotation.y = v1.y;
    if (AimMethod == AimMethods::Quendor) {
        followQnd();
        return;
    }
    if (m_aimTrans)
        m_aimTrans->transform().localEulerAngles(lastRotation);
    engine::Transform* bodyT = m_parentTrans ? &m_parentTrans->transform() : nullptr;
    // The initial z is taken off because it is added back for turnBody. A body at z 95 with an
    // initial 90 gives a roll of 5 and is passed 95 again.
    const float roll = bodyT ? bodyT->localEulerAngles().z - MagicNum::ShooterInitAngle.z : 0.0f;
    turnBody(glm::vec3(v2.x, v2.y, roll) + MagicNum::ShooterInitAngle);
    // Stored relative to ShooterInitAngle, unlike the angles given to turnBody.
    forRecord = {v2.x, v2.y, roll};
}
