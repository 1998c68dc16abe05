#pragma once
// Keeps an object at the offset it had from its parent when it started,
// along the world axes, without ever turning with the parent.

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class Follower : public engine::Behaviour {
public:
    void onStart() override;
    void onAfterUpdate() override;

private:
    engine::quat original_Rot{1, 0, 0, 0}; // kept from the start, not used further
    engine::vec3 posOffset{0.0f};
};
