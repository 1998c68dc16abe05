#pragma once
// Gives the live particles of a field object (a flag, smoke) one push along
// the match's wind when the component starts: each particle's velocity x
// becomes the shown wind's x × REV_WIND_FORCE, y and z kept, one particle
// system after another with 3 frames between them.

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class WindEffect : public engine::Behaviour {
public:
    static constexpr float REV_WIND_FORCE = 2.0f;
    static constexpr int kFramesBetweenSystems = 3;

    // The particle systems of the object and its children, taken on creation.
    std::vector<engine::Ref<engine::ParticleSystem>> windParticles;

    void onCreate() override;
    void onStart() override;

private:
    engine::Routine pushParticles();
};
