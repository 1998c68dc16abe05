/*
 * Keeps a body's settings in the component and passes them on to a dynamic body while one exists.
 * Setters store the value first, so it is kept even when the component is detached; then they
 * either write to the dynamic body or tell Physics that something changed. Enabling attaches the
 * component to Physics, and disabling or destroying it detaches it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsState.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Null when the component is detached or has no dynamic body. A non-null result also proves that
// state_ and its physics pointer are set, which useGravity relies on.
physics::DynamicBody* dynamicOf(const std::unique_ptr<physics::BodyState>& s) {
    return (s && s->physics) ? s->dynamic.get() : nullptr;
}

}  // namespace

Rigidbody::Rigidbody() = default;

// state_ is left out on purpose: the copy starts detached and gets its own state when it is
// attached.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

Rigidbody::~Rigidbody() {
    if (state_ && state_->physics) state_->physics->detach(*this);
}

void Rigidbody::mass(float m) {
    mass_ = m;
    if (auto* d = dynamicOf(state_)) d->mass(m);
}

void Rigidbody::useGravity(bool on) {
    useGravity_ = on;
    if (auto* d = dynamicOf(state_)) d->useGravity(on, state_->physics->physicsWorld().gravity());
}

void Rigidbody::isKinematic(bool on) {
    // Setting the same value again must not trigger the change handling in Physics.
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    if (state_ && state_->physics) state_->physics->changed(*this);
}

void Rigidbody::constraints(RigidbodyConstraints c) {
    constraints_ = c;
    if (state_ && state_->physics) state_->physics->changed(*this);
}

vec3 Rigidbody::velocity() const {
    const auto* d = dynamicOf(state_);
    return d ? d->velocity() : velocity_;
}

// The order matters: the field is stored before refresh runs, and the dynamic body is looked up
// only afterwards, so a pointer from before refresh is never used.
void Rigidbody::velocity(const vec3& v) {
    velocity_ = v;
    if (state_ && state_->physics) state_->physics->refresh(*this);
    if (auto* d = dynamicOf(state_)) d->velocity(v);
}

vec3 Rigidbody::angularVelocity() const {
    const auto* d = dynamicOf(state_);
    return d ? d->angularVelocity() : angularVelocity_;
}

void Rigidbody::angularVelocity(const vec3& w) {
    angularVelocity_ = w;
    if (state_ && state_->physics) state_->physics->refresh(*this);
    if (auto* d = dynamicOf(state_)) d->angularVelocity(w);
}

// Unlike a velocity, a force is not stored here: without a dynamic body after refresh it is lost,
// not applied later.
void Rigidbody::applyForce(const vec3& force, ForceMode mode) {
    if (state_ && state_->physics) state_->physics->refresh(*this);
    if (auto* d = dynamicOf(state_)) d->applyForce(force, mode);
}

void Rigidbody::applyTorque(const vec3& torque, ForceMode mode) {
    if (state_ && state_->physics) state_->physics->refresh(*this);
    if (auto* d = dynamicOf(state_)) d->applyTorque(torque, mode);
}

void Rigidbody::applyLocalTorque(const vec3& torque, ForceMode mode) {
    if (state_ && state_->physics) state_->physics->refresh(*this);
    if (auto* d = dynamicOf(state_)) d->applyLocalTorque(torque, mode);
}

void Rigidbody::applyExplosion(float force, const vec3& position, float radius, float upwards, ForceMode mode) {
    if (state_ && state_->physics) state_->physics->refresh(*this);
    if (auto* d = dynamicOf(state_)) d->applyExplosion(force, position, radius, upwards, mode);
}

// Goes by attachment and the kinematic flag, not by whether the dynamic body exists at this
// moment.
bool Rigidbody::isSimulated() const { return state_ && state_->physics && !isKinematic_; }

void Rigidbody::onEnabled() {
    Physics* p = Physics::currentOrNull();
    // Attaches only when the current Physics serves the world this object lives in; otherwise the
    // body stays detached.
    if (p != nullptr && &p->world() == gameObject().world()) p->attach(*this);
}

void Rigidbody::onDisabled() {
    if (state_ && state_->physics) state_->physics->detach(*this);
}

void Rigidbody::serialize(FieldArchive& ar) {
    // Only the settings are archived; velocities are not.
    ar("mass", mass_)("useGravity", useGravity_)("isKinematic", isKinematic_)("constraints", constraints_);
}

}  // namespace engine
