/*
 * Rewrites the x velocity of particles in a coroutine that handles one system per step, using the
 * list gathered on creation.
 */
#include "src/shooting/WindEffect.h"

#include "engine/scene/GameObject.h"
#include "src/shooting/WindManager.h"

void WindEffect::onCreate() {
    windParticles.clear();
    for (engine::ParticleSystem* ps : gameObject().collectInChildren<engine::ParticleSystem>(true))
        windParticles.emplace_back(ps);
}

void WindEffect::onStart() {
    if (!windParticles.empty())
        startRoutine(pushParticles());
}

engine::Routine WindEffect::pushParticles() {
    // Read once before the first wait, so every system gets the same wind even if it changes
    // meanwhile.
    const float windX = WindManager::Instance().getActivatedWind().x * REV_WIND_FORCE;
    std::vector<engine::Particle> particles;
    for (size_t i = 0; i < windParticles.size(); ++i) {
        if (i > 0)
            co_yield engine::frames(kFramesBetweenSystems);
        engine::ParticleSystem* ps = windParticles[i].get();
        // A system may have been destroyed during the waiting frames.
        if (!ps)
            continue;
        const int count = ps->getParticles(particles);
        for (int p = 0; p < count; ++p)
            particles[static_cast<size_t>(p)].velocity.x = windX;
        ps->setParticles(particles, count);
    }
}
