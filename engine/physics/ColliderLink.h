#pragma once
// What the physics world asks of a collider it holds. The scene's Collider
// component implements it; tests may implement it on plain shapes.

namespace engine {
class Collider;
}

namespace engine::physics {

class ColliderLink {
public:
    virtual ~ColliderLink() = default;
    // The scene layer (0..31) of the collider's object, read live at query time.
    virtual int physicsLayer() const = 0;
    // The collider as a scene component, or null for a link that is none.
    virtual Collider* asCollider() { return nullptr; }
};

}  // namespace engine::physics
