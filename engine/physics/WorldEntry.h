#pragma once
// One collision object as the physics world holds it. Its Bullet object is
// owned by whoever registers the entry; the world only refers to it.

#include <glm/vec3.hpp>
#include <vector>

class btCollisionObject;

namespace engine::physics {

class ColliderLink;

struct WorldEntry {
    btCollisionObject* object = nullptr;
    // The colliders the object stands for: one for a lone collider, and the
    // compound children in order for a dynamic body.
    std::vector<ColliderLink*> links;
    bool trigger = false;  // no contact response; queries may skip it
    bool dynamic = false;  // a dynamic rigid body (its shape is a compound)
    bool hasBody = false;  // belongs to a rigid body, dynamic or kinematic
    void* owner = nullptr;  // the registering component, for the scene side
    const void* body = nullptr;  // the rigid body it belongs to: its colliders never touch each other
    glm::vec3 preStepVelocity{0.0f};  // linear velocity just before the last step
    bool inWorld = false;

    // The collider of a hit or contact, given the child index Bullet reports.
    ColliderLink* linkAt(int childIndex) const {
        if (links.empty()) return nullptr;
        if (!dynamic || childIndex < 0 || childIndex >= static_cast<int>(links.size())) return links.front();
        return links[static_cast<std::size_t>(childIndex)];
    }
};

}  // namespace engine::physics
