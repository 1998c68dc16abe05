#pragma once
// One ray hit: where, which way the surface faces, how far along the ray, and what.

#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace engine::physics {

class ColliderLink;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;  // null for an empty hit
    ColliderLink* link = nullptr;  // the world's handle of the collider hit

    bool empty() const { return link == nullptr; }
};

}  // namespace engine::physics
