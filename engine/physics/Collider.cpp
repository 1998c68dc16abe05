/*
 * Connects a collider component to the physics and reports its changes there. Enabling attaches it
 * to the current Physics, disabling or destroying detaches it, and the setters go through
 * shapeChanged. All of this depends on state_: while it or its physics pointer is null, the
 * setters merely store their values.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::Collider() = default;

// state_ is left out and starts null, so the copy stays outside the physics until it is attached
// itself.
Collider::Collider(const Collider& other)
    : Behaviour(other), physics::ColliderLink(), center_(other.center_), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
    if (state_ && state_->physics) state_->physics->detach(*this);
}

void Collider::isTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    shapeChanged();
}

void Collider::center(const vec3& c) {
    center_ = c;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // While attached, the recorded body answers; otherwise the scene hierarchy is searched.
    if (state_ && state_->physics) return state_->body;
    return attached() ? gameObject().getInParent<Rigidbody>() : nullptr;
}

int Collider::physicsLayer() const { return gameObject().layer(); }

void Collider::onEnabled() {
    Physics* p = Physics::currentOrNull();
    // A current Physics that simulates a different world must not take this collider.
    if (p != nullptr && &p->world() == gameObject().world()) p->attach(*this);
}

void Collider::onDisabled() {
    if (state_ && state_->physics) state_->physics->detach(*this);
}

void Collider::serialize(FieldArchive& ar) { ar("isTrigger", isTrigger_)("center", center_); }

void Collider::shapeChanged() {
    if (state_ && state_->physics) state_->physics->changed(*this);
}

physics::ShapeDesc Collider::baseDesc(physics::ShapeKind kind) const {
    physics::ShapeDesc d;
    d.kind = kind;
    d.center = center_;
    return d;
}

}  // namespace engine
