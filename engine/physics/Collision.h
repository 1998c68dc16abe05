#pragma once
// What a collision hook receives: the collider met, this side's collider, and
// this side's body velocity just before the impact (zero without a body), so
// that a break test reads the speed it hit with, not what the contact left.

#include "engine/scene/Math.h"

namespace engine {

class Collider;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Collider* thisCollider = nullptr;  // the collider of the object receiving the hook
    vec3 velocity{0.0f};               // this side's body velocity before the step
    vec3 relativeVelocity{0.0f};       // this side's velocity minus the other's, before the step
    vec3 point{0.0f};                  // a contact point in world space
    vec3 normal{0.0f};                 // pointing from the other collider towards this one
};

}  // namespace engine
