#pragma once
// The physics side of a collider and of a rigid body: what the world holds
// for them. Only Physics and the components themselves use these.

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/DynamicBody.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/WorldEntry.h"
#include "engine/scene/Math.h"

namespace engine {
class Physics;
class Rigidbody;
}  // namespace engine

namespace engine::physics {

struct ColliderState {
    enum class Mode { Detached, Single, InBody };
    Physics* physics = nullptr;  // set while attached
    Mode mode = Mode::Detached;
    BuiltShape shape;  // a lone collider's shape, or its child shape in a body
    btCollisionObject object;
    WorldEntry entry;
    vec3 builtScale{0.0f};
    vec3 lastPosition{0.0f};
    quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Rigidbody* body = nullptr;  // the body it moves with
};

struct BodyState {
    Physics* physics = nullptr;  // set while attached
    std::unique_ptr<DynamicBody> dynamic;
    bool dirty = false;  // its colliders or mode changed: rebuild before use
    vec3 lastPosition{0.0f};
    quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    btTransform preStep = btTransform::getIdentity();  // the body's pose before the last step
};

}  // namespace engine::physics
