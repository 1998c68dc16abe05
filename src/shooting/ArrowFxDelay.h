#pragma once
// The flight trail of an arrow: a delayed effect whose trail renderer is
// switched on while the effect plays and off when it stops. Each time it is
// played it starts an empty trail, so no streak joins the last arrow's
// landing point to the new arrow's head.

#include "engine/render/LineRenderer.h"
#include "engine/scene/Ref.h"
#include "src/shooting/DelayDisable.h"

namespace engine {
class GameObject;
}

class ArrowFxDelay : public DelayDisable {
public:
    ArrowFxDelay() = default;
    ArrowFxDelay(const ArrowFxDelay&) = default;

    // The effect's trail, or none.
    engine::Ref<engine::TrailRenderer> mRenderer;

    // Goes under `parent` (keeping its local placement, taking the parent's
    // layer), plays its particle systems with the delayed stop, then shows the trail.
    void PlayEff(engine::GameObject* parent);
    // Placed in the world whatever `local` says, then the trail is shown.
    void PlayEff(const engine::vec3& pos, bool local) override;
    // Stops the particle systems and hides the trail.
    void StopEff() override;

    void serialize(engine::FieldArchive& ar) override;

private:
    void showTrail();
};
