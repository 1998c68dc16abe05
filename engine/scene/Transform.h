#pragma once
// The pose of a scene object: local position, rotation and scale relative to
// the parent, and the world values derived from the parent chain. Every object
// has exactly one, owned by its GameObject. World rotation composes the
// rotations of the chain (scale ignored), so a mirrored hierarchy (a negative
// local scale) reads its rotation part; the world matrix keeps the mirror.

#include "engine/scene/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

// How setParent treats the child's pose.
enum class Reparent {
    KeepWorld, // the world pose stays, local values are recomputed
    KeepLocal, // the local values stay, the world pose follows the new parent
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    // The parent's transform, or nullptr at a scene root.
    Transform* parent() const;
    Transform& root();
    // See GameObject::setParent.
    void setParent(Transform* parent, Reparent mode = Reparent::KeepWorld);

    // Local values.
    const vec3& localPosition() const { return localPosition_; }
    void localPosition(const vec3& p) { localPosition_ = p; }
    const quat& localRotation() const { return localRotation_; }
    void localRotation(const quat& q);
    vec3 localEulerAngles() const;
    void localEulerAngles(const vec3& degrees);
    const vec3& localScale() const { return localScale_; }
    void localScale(const vec3& s) { localScale_ = s; }
    // Sets position, rotation and scale at once.
    void setLocal(const vec3& position, const quat& rotation, const vec3& scale);

    // World values.
    vec3 position() const;
    void position(const vec3& p);
    quat rotation() const;
    void rotation(const quat& q);
    vec3 eulerAngles() const;
    void eulerAngles(const vec3& degrees);
    // The world scale along the local axes (approximate under skewing parents).
    vec3 lossyScale() const;
    void setPositionAndRotation(const vec3& p, const quat& q);

    // Axis vectors: world rotation applied to +z, +y and +x.
    vec3 forward() const;
    vec3 up() const;
    vec3 right() const;
    // Turns the object so that its forward is `f` (up as close to +y as possible).
    void forward(const vec3& f);

    mat4 localMatrix() const;
    mat4 localToWorldMatrix() const;
    mat4 worldToLocalMatrix() const;

    // Points: position, rotation and scale applied.
    vec3 localToWorld(const vec3& localPoint) const;
    vec3 worldToLocal(const vec3& worldPoint) const;
    // Directions: rotation only.
    vec3 transformDirection(const vec3& localDir) const;
    vec3 inverseTransformDirection(const vec3& worldDir) const;
    // Vectors: rotation and scale, no translation.
    vec3 transformVector(const vec3& localVec) const;
    vec3 inverseTransformVector(const vec3& worldVec) const;

    // Points +z at `worldPoint`, up as close to `worldUp` as possible. Nothing
    // changes when the point is the object's position.
    void lookAt(const vec3& worldPoint, const vec3& worldUp = axis::up);
    void lookAt(const Transform& target, const vec3& worldUp = axis::up);
    // Space::World: rotation = Euler(e)·rotation. Space::Self: rotation = rotation·Euler(e).
    void rotate(const vec3& eulerDegrees, Space space = Space::Self);
    void rotate(const vec3& axis, float degrees, Space space = Space::Self);
    // Turns the object about a world axis through a world point.
    void rotateAround(const vec3& worldPoint, const vec3& axis, float degrees);
    void translate(const vec3& delta, Space space = Space::Self);

private:
    GameObject* owner_;
    vec3 localPosition_{0.0f};
    quat localRotation_{identityRotation};
    vec3 localScale_{1.0f};
};

} // namespace engine
