#pragma once
// The physics side of a collider and of a rigid body: what the world holds
// for them. Only Physics and the components themselves use these.

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/DynamicBody.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/WorldEntry.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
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
    std::vector<Ref<Collider>> members;  // the colliders placed with it at the last rebuild
    vec3 lastPosition{0.0f};
    quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    btTransform preStep = btTransform::getIdentity();  // the body's pose before the last step
};

}  // namespace engine::physics
