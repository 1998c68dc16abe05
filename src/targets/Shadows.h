#pragma once
// Two small shadow helpers of the targets:
// - ShadowPlane: a flat shadow card ("UnPack/ShadowPlane") found on the
//   ground below its object by Initialize, then kept under the followed
//   transform, just above the ground, unturned, after every frame's updates;
// - TargetShadow: keeps its object at the world rotation it started with
//   while its parent turns.

#include <optional>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class ShadowPlane : public engine::Behaviour {
public:
    static constexpr const char* kCard = "UnPack/ShadowPlane";

    std::optional<engine::physics::RaycastHit> m_rayhit;
    engine::Ref<engine::GameObject> m_obShadow;
    engine::Ref<engine::GameObject> m_obTransform;

    // Finds the ground straight below (from 100 above and 4 ahead, up to
    // 10000 units, every layer) and places the card there; nothing over empty space.
    void Initialize();
    void onAfterUpdate() override;
};

class TargetShadow : public engine::Behaviour {
public:
    engine::quat original_Rot{1.0f, 0.0f, 0.0f, 0.0f};

    void onStart() override;
    void onAfterUpdate() override;
};
