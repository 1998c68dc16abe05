#pragma once
// The base of every collider component: an enabled flag (from Behaviour), a
// trigger flag, a centre offset, and the shape each kind describes. A collider
// takes part in the physics only while it is enabled and its object active.
// Its identity is stable for its whole life, so it may key a map.

#include <memory>

#include "engine/physics/ColliderLink.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Physics;
class Rigidbody;
namespace physics {
struct ColliderState;
}

class Collider : public Behaviour, public physics::ColliderLink {
public:
    ~Collider() override;

    // A trigger has no contact response: bodies pass through it and raise trigger hooks.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool on);
    // The shape's centre in the object's local space.
    const vec3& center() const { return center_; }
    void center(const vec3& c);

    // The rigid body this collider moves with (on its object or an ancestor), if any.
    Rigidbody* attachedRigidbody() const;

    // The shape as described in the object's local space.
    virtual physics::ShapeDesc shapeDesc() const = 0;

    int physicsLayer() const override;
    Collider* asCollider() override { return this; }

    void onEnabled() override;
    void onDisabled() override;
    void serialize(FieldArchive& ar) override;

protected:
    Collider();
    // A copy takes the settings, never the place in the physics world.
    Collider(const Collider& other);
    // Setters of the derived kinds call this when the shape changes.
    void shapeChanged();
    // Fills the fields shared by every kind.
    physics::ShapeDesc baseDesc(physics::ShapeKind kind) const;

private:
    friend class Physics;
    vec3 center_{0.0f};
    bool isTrigger_ = false;
    std::unique_ptr<physics::ColliderState> state_;
};

}  // namespace engine
