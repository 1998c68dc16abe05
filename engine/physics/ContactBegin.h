#pragma once
// A contact that started in the last physics step, between two colliders.

#include <glm/vec3.hpp>

namespace engine::physics {

class ColliderLink;
struct WorldEntry;

struct ContactBegin {
    ColliderLink* a = nullptr;
    ColliderLink* b = nullptr;
    WorldEntry* entryA = nullptr;
    WorldEntry* entryB = nullptr;
    bool trigger = false;            // one of the two is a trigger
    glm::vec3 point{0.0f};           // a contact point in world space
    glm::vec3 normal{0.0f};          // from b towards a
    glm::vec3 velocityA{0.0f};       // a's body velocity before the step (zero without a body)
    glm::vec3 velocityB{0.0f};
};

}  // namespace engine::physics
