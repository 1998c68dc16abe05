#pragma once
// The base of the shooting scene's short-lived effects (the ready spark, the
// arrow trail, material impacts, target effects): places the effect, plays
// its particle systems and stops them after `delay` seconds of game time.
// The effect object is made once and played many times; nothing here
// destroys it.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

// Only declared here: the render and animation headers cannot meet in one
// source file, and the shooter's sources include this with the bow's.
namespace engine {
class ParticleSystem;
}

class DelayDisable : public engine::Behaviour {
public:
    DelayDisable() = default;
    DelayDisable(const DelayDisable&) = default;

    float delay = 0.0f; // seconds the effect plays before it stops itself
    float z = 0.0f;     // the fixed depth used with EnableZ
    bool EnableZ = true;
    // The effect's particle systems; an empty list is an effect without any.
    std::vector<engine::Ref<engine::ParticleSystem>> mPs;

    // Puts the effect at pos (at depth z with EnableZ), as its local position
    // when `local`, else in the world; plays its systems and schedules StopEff.
    virtual void PlayEff(const engine::vec3& pos, bool local);
    // Stops every particle system, in order.
    virtual void StopEff();

    void serialize(engine::FieldArchive& ar) override;

protected:
    void bindMethods() override;
};
