/*
 * Places an effect, starts its particle systems and books StopEff to end them.
 */
#include "src/shooting/DelayDisable.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/Transform.h"

void DelayDisable::PlayEff(const engine::vec3& pos, bool local) {
    const engine::vec3 at = EnableZ ? engine::vec3(pos.x, pos.y, z) : pos;
    if (local)
        transform().localPosition(at);
    else
        transform().position(at);
    // Without systems there is nothing to stop, so no call is booked.
    if (mPs.empty())
        return;
    for (const auto& ps : mPs)
        if (ps)
            ps->play();
    // The name must match the one registered in bindMethods.
    callLater("StopEff", delay);
}

void DelayDisable::StopEff() {
    for (const auto& ps : mPs)
        if (ps)
            ps->stop();
}

void DelayDisable::serialize(engine::FieldArchive& ar) {
    ar("delay", delay)("z", z)("EnableZ", EnableZ)("mPs", mPs);
}

void DelayDisable::bindMethods() {
    // Calls the virtual StopEff, so an override in a derived class is the one that runs.
    bindMethod("StopEff", [this] { StopEff(); });
}
