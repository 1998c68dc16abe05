/*
 * Stores only a local pose and works out world values on demand by recursing up the parent chain.
 * Nothing is cached, so a world read costs a walk to the root and reflects the latest change to an
 * ancestor. World setters go the other way: they take the target back through the parent's current
 * pose and store a local value.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Transform& Transform::root() {
    return owner_->root().transform();
}

void Transform::setParent(Transform* parent, Reparent mode) {
    owner_->setParent(parent ? &parent->gameObject() : nullptr, mode);
}

// Rescales to unit length, so repeated products from rotate() and rotation() do not drift away
// from a pure rotation.
void Transform::localRotation(const quat& q) {
    localRotation_ = glm::normalize(q);
}

vec3 Transform::localEulerAngles() const {
    return eulerFromQuat(localRotation_);
}

void Transform::localEulerAngles(const vec3& d) {
    localRotation_ = quatFromEuler(d);
}

void Transform::setLocal(const vec3& p, const quat& r, const vec3& s) {
    localPosition_ = p;
    localRotation(r);
    localScale_ = s;
}

// A point is scaled first, then rotated, then moved: with scale 2, no rotation and position
// (5,0,0), the point (1,0,0) lands at (7,0,0).
mat4 Transform::localMatrix() const {
    mat4 m = glm::translate(mat4(1.0f), localPosition_);
    m = m * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

mat4 Transform::localToWorldMatrix() const {
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->localToWorld(localPosition_) : localPosition_;
}

// Needs an invertible parent matrix, so no ancestor may have a zero scale component.
void Transform::position(const vec3& pos) {
    const Transform* p = parent();
    localPosition_ = p ? p->worldToLocal(pos) : pos;
}

quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

// Solves parent * local = q for the local rotation.
void Transform::rotation(const quat& q) {
    const Transform* p = parent();
    localRotation(p ? glm::inverse(p->rotation()) * q : q);
}

vec3 Transform::eulerAngles() const {
    return eulerFromQuat(rotation());
}

void Transform::eulerAngles(const vec3& d) {
    rotation(quatFromEuler(d));
}

// A plain per-component product that ignores rotations: a parent's (2,1,1) and a child's (3,1,1)
// give (6,1,1) however the child is turned.
vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPositionAndRotation(const vec3& p, const quat& q) {
    position(p);
    rotation(q);
}

vec3 Transform::forward() const {
    return rotation() * axis::forward;
}
vec3 Transform::up() const {
    return rotation() * axis::up;
}
vec3 Transform::right() const {
    return rotation() * axis::right;
}

void Transform::forward(const vec3& f) {
    rotation(lookRotation(f, axis::up));
}

vec3 Transform::localToWorld(const vec3& p) const {
    return vec3(localToWorldMatrix() * vec4(p, 1.0f));
}
vec3 Transform::worldToLocal(const vec3& p) const {
    return vec3(worldToLocalMatrix() * vec4(p, 1.0f));
}
vec3 Transform::transformDirection(const vec3& d) const {
    return rotation() * d;
}
vec3 Transform::inverseTransformDirection(const vec3& d) const {
    return glm::inverse(rotation()) * d;
}
vec3 Transform::transformVector(const vec3& v) const {
    return vec3(localToWorldMatrix() * vec4(v, 0.0f));
}
vec3 Transform::inverseTransformVector(const vec3& v) const {
    return vec3(worldToLocalMatrix() * vec4(v, 0.0f));
}

void Transform::lookAt(const vec3& point, const vec3& worldUp) {
    const vec3 d = point - position();
    // Too short a vector gives no usable direction, so the rotation is left alone.
    if (glm::length(d) <= 1e-5f)
        return;
    rotation(lookRotation(d, worldUp));
}

void Transform::lookAt(const Transform& target, const vec3& worldUp) {
    lookAt(target.position(), worldUp);
}

void Transform::rotate(const vec3& e, Space space) {
    const quat q = quatFromEuler(e);
    // Multiplying on the left turns about world axes and must go through the world setter;
    // multiplying on the right turns about the object's own axes and needs no parent.
    if (space == Space::World)
        rotation(q * rotation());
    else
        localRotation(localRotation_ * q);
}

void Transform::rotate(const vec3& ax, float degrees, Space space) {
    const quat q = angleAxis(degrees, ax);
    if (space == Space::World)
        rotation(q * rotation());
    else
        localRotation(localRotation_ * q);
}

void Transform::rotateAround(const vec3& point, const vec3& ax, float degrees) {
    const quat q = angleAxis(degrees, ax);
    // The offset from the point is turned, then added back: 180 degrees about +y through the
    // origin takes (1,0,0) to (-1,0,0).
    position(point + q * (position() - point));
    rotation(q * rotation());
}

void Transform::translate(const vec3& delta, Space space) {
    // A Self delta is rotated but not scaled, so (0,0,1) moves one world unit even on an object
    // scaled by 2.
    position(position() + (space == Space::World ? delta : transformDirection(delta)));
}

} // namespace engine
