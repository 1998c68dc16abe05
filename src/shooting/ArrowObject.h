#pragma once
// The component of one arrow of the match. Declared here so that the bow
// and the targets can hold the arrow nocked or stuck in them; its flight is
// added with the arrows. What the shooter hands it and asks of it is here
// already: the nocked look, the steps of a tracked path, the final target
// and the shot itself (which this base does not fly).

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/shooting/FieldMaterial.h"

class ArrowEffectManager;
class IShotTarget;
class ITargetLookup;
class LocalMoveCamera;
class ShootData;
class Shooter;

class ArrowObject : public engine::Behaviour {
public:
    ArrowObject() = default;
    ArrowObject(const ArrowObject&) = default;

    // The local rotation (Euler angles) of an arrow nocked on the bow.
    static inline engine::vec3 DISPLAY_ROT{0.0f, 0.0f, 0.0f};

    // The number of equal time steps of a tracked path's hit test.
    int32_t TIME_PART = 50;
    // True while the arrow belongs to a live match; cleared when the bow it
    // was left on is parked between matches, just before it is destroyed.
    bool bRef = true;
    // The model's head node, or none.
    engine::Ref<engine::GameObject> m_transHeader;
    // Where the shot ends: the target (none for a miss) and the final hit point.
    IShotTarget* final_to = nullptr;
    engine::vec3 targetPos{0.0f};
    // The shooter's effect manager, set before the flight.
    ArrowEffectManager* arrowFx = nullptr;
    // A shadow that follows the arrow, or none.
    engine::Ref<ShadowProjector> shadowTarget;

    // The flight look (the spinning clip).
    virtual void playArrowFlight() {}
    // Flies the shot.
    virtual void Shoot(std::shared_ptr<ShootData> data, ITargetLookup* targetMgr, float speed,
                       LocalMoveCamera* camera, Shooter* shooter) {
        (void)data;
        (void)targetMgr;
        (void)speed;
        (void)camera;
        (void)shooter;
    }
    // Shows the model's first frame again for a newly nocked arrow.
    virtual void ReadyOnAnimation() {}

    void serialize(engine::FieldArchive& ar) override;
};
