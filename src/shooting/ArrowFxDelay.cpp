/*
 * Adds a trail renderer to the delayed effect, switching it along with the particles. Both ways of
 * playing end in showTrail, and StopEff hides the trail again.
 */
#include "src/shooting/ArrowFxDelay.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/VexaUtils.h"

void ArrowFxDelay::PlayEff(engine::GameObject* parent) {
    if (parent)
        VexaUtils::AddChild(&gameObject(), parent);
    if (!mPs.empty()) {
        for (const auto& ps : mPs)
            if (ps)
                ps->play();
        // Scheduled only when there are particle systems; without them the trail stays on until
        // StopEff is called from elsewhere.
        callLater("StopEff", delay);
    }
    showTrail();
}

void ArrowFxDelay::PlayEff(const engine::vec3& pos, bool /*local*/) {
    DelayDisable::PlayEff(pos, false);
    showTrail();
}

void ArrowFxDelay::StopEff() {
    DelayDisable::StopEff();
    if (mRenderer)
        mRenderer->enabled(false);
}

void ArrowFxDelay::showTrail() {
    if (!mRenderer)
        return;
    mRenderer->clear();
    mRenderer->enabled(true);
}

void ArrowFxDelay::serialize(engine::FieldArchive& ar) {
    DelayDisable::serialize(ar);
    ar("mRenderer", mRenderer);
}
