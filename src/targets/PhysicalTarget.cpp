/*
 * Throws a target again and again with a simple body of its own. After the first delay addForce
 * launches the body and starts flight, which waits through the phases, resets the target and calls
 * addForce for the next throw. The body's isKinematic flag is shared by all of this: while set,
 * the body does not move and the waits of a flight do not count, so pausing holds motion and
 * timing together.
 */
#include "src/targets/PhysicalTarget.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/targets/AnimationPlayer.h"
#include "src/targets/TargetData.h"
#include "src/targets/TargetObject.h"
#include "src/targets/TargetSound.h"

namespace {

engine::Time& timeOf(const engine::Component& c) {
    return c.gameObject().world()->time();
}

} // namespace

// ---- TargetRigidbody ----

void TargetRigidbody::onUpdate() {
    if (isKinematic)
        return;
    // timeScale slows spin, gravity and travel alike, but not the waits in PhysicalTarget, which
    // count the world's frame time.
    const float d = timeOf(*this).deltaTime() * timeScale;
    engine::Transform& t = transform();
    t.localRotation(t.localRotation() * engine::quatFromEuler(angularVelocity * d));
    if (useGravity)
        velocity += engine::Physics::gravity() * d;
    t.position(t.position() + velocity * d);
}

void TargetRigidbody::serialize(engine::FieldArchive& ar) {
    ar("useGravity", useGravity)("isKinematic", isKinematic)("timeScale", timeScale)(
        "angularVelocity", angularVelocity)("velocity", velocity);
}

// ---- PhysicalTarget ----

void PhysicalTarget::onStart() {
    mTargetRigidbody.reset(gameObject().get<TargetRigidbody>());
    if (!mTargetRigidbody) {
        engine::log::warning("targets: thrown target \"" + gameObject().name() + "\" has no TargetRigidbody");
        return;
    }
    mTargetRigidbody->isKinematic = true;
    originalPos = transform().position();
    // The destination takes its depth from the start position, so destPosition supplies only x and
    // y.
    destPos = {destPosition.x, destPosition.y, originalPos.z};
    engine::Random& random = gameObject().world()->random();
    const float x = random.range(-1.0f, 1.0f);
    const float y = random.range(-1.0f, 1.0f);
    const float z = random.range(-1.0f, 1.0f);
    angularVelocity = {x, y, z};
    startRoutine(firstThrow());
}

engine::Routine PhysicalTarget::firstThrow() {
    co_yield engine::seconds(fireDelayTime + startDelayTime);
    addForce();
}

// Looks the target up through the first child when the weak reference has expired, since it may
// not be available at start. The reference does not keep the target alive.
bool PhysicalTarget::IsValid() {
    if (targetObj.expired()) {
        engine::GameObject* first = gameObject().firstChild();
        TargetData* data = first ? first->get<TargetData>() : nullptr;
        AnimationPlayer* player = data ? data->shape.aniPlayer.get() : nullptr;
        if (!player)
            return false;
        targetObj = player->targetObj;
    }
    auto t = targetObj.lock();
    return t && !t->IsDead();
}

// The flight time is the divisor of the launch velocity, so it must be positive and finite. The
// warning comes once per component.
bool PhysicalTarget::canThrow() {
    if (flightTime() > 0.0f && std::isfinite(flightTime()))
        return true;
    if (!warnedFlightTime_)
        engine::log::warning("targets: thrown target \"" + gameObject().name() + "\" has destTime " +
                             std::to_string(destTime) + " not after fireDelayTime " +
                             std::to_string(fireDelayTime) + "; it is not thrown");
    warnedFlightTime_ = true;
    return false;
}

void PhysicalTarget::addForce() {
    TargetRigidbody* body = mTargetRigidbody.get();
    if (!body || !canThrow())
        return;
    // Only the sound depends on a living target; the throw goes ahead either way.
    if (IsValid())
        playSound("SE_TARGET_FIRE");
    body->useGravity = false;
    body->isKinematic = false;
    body->angularVelocity = angularVelocity * angularVelocityRatio;
    // Constant velocity for a straight path without gravity: 10 units in 2 seconds gives 5 units
    // per second.
    body->velocity = (destPos - transform().position()) / flightTime();
    startRoutine(flight());
}

// Looks the body up anew each frame, as it may be gone after a yield. A wait of 0 ends without
// taking a frame.
engine::Routine PhysicalTarget::bodyWait(float seconds) {
    float elapsed = 0.0f;
    while (true) {
        TargetRigidbody* body = mTargetRigidbody.get();
        if (!body)
            co_return;
        if (!body->isKinematic)
            elapsed += timeOf(*this).deltaTime();
        if (elapsed >= seconds)
            co_return;
        co_yield engine::nextFrame();
    }
}

engine::Routine PhysicalTarget::flight() {
    const std::int64_t startFrame = timeOf(*this).frameCount();
    const float T = flightTime();
    // With T = 2 the target flies straight for 1.8 seconds, then 0.2 seconds under gravity at
    // freezeTimeScale, before the freeze wait begins.
    co_yield bodyWait(0.9f * T);
    if (!mTargetRigidbody)
        co_return;
    mTargetRigidbody->timeScale = freezeTimeScale;
    mTargetRigidbody->useGravity = true;
    co_yield bodyWait(0.1f * T);
    // Held in a field and compared every frame, so UnFreeze can end this wait early by setting it
    // to 0.
    freezeDuration = freezeResumeTime;
    for (float total = 0.0f;;) {
        TargetRigidbody* body = mTargetRigidbody.get();
        if (!body)
            co_return;
        if (!body->isKinematic)
            total += timeOf(*this).deltaTime();
        if (total >= freezeDuration)
            break;
        co_yield engine::nextFrame();
    }
    TargetRigidbody& body = *mTargetRigidbody;
    body.timeScale = normalTimeScale;
    const engine::vec3 v = body.velocity;
    // Sideways speed doubles, while the vertical part keeps only a rise: 3 becomes 6, and -3
    // becomes 0.
    body.velocity = {2.0f * v.x, v.y + std::abs(v.y), 2.0f * v.z};
    co_yield bodyWait(freezeEndTime + fireDelayTime);
    if (!mTargetRigidbody)
        co_return;
    mTargetRigidbody->angularVelocity = engine::vec3{0.0f};
    mTargetRigidbody->velocity = engine::vec3{0.0f};
    transform().localRotation(engine::identityRotation);
    transform().position(originalPos);
    mTargetRigidbody->isKinematic = true;
    // A cycle that took no frame at all would throw again for ever inside one frame.
    if (timeOf(*this).frameCount() == startFrame)
        co_yield engine::nextFrame();
    // Starts a new flight routine, and this one ends. If canThrow then refuses, the cycle stops
    // here.
    addForce();
}

void PhysicalTarget::playSound(const std::string& name) {
    const float now = timeOf(*this).time();
    if (now - lastSoundTime <= kSoundSpacing)
        return;
    TargetSound::PlayCache(name);
    lastSoundTime = now;
}

// Clears isKinematic too, so a paused body moves on at once.
void PhysicalTarget::UnFreeze() {
    freezeDuration = 0.0f;
    if (TargetRigidbody* body = mTargetRigidbody.get())
        body->isKinematic = false;
}

// Only sets the flag; the flight routine stays alive and goes on from the same point after
// ResumeAnimation.
bool PhysicalTarget::StopAnimation() {
    if (TargetRigidbody* body = mTargetRigidbody.get())
        body->isKinematic = true;
    return true;
}

bool PhysicalTarget::PauseAnimation() {
    return StopAnimation();
}

bool PhysicalTarget::ResumeAnimation() {
    if (TargetRigidbody* body = mTargetRigidbody.get())
        body->isKinematic = false;
    return true;
}

void PhysicalTarget::serialize(engine::FieldArchive& ar) {
    ar("destPosition", destPosition)("destTime", destTime)("fireDelayTime", fireDelayTime)(
        "angularVelocityRatio", angularVelocityRatio)("freezeTimeScale", freezeTimeScale)(
        "freezeResumeTime", freezeResumeTime)("freezeEndTime", freezeEndTime);
}
