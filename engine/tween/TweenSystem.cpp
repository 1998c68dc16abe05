/*
 * Registers a routines-stage system that passes the world's scaled and unscaled deltas to a tween
 * manager.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {

FrameLoop::Token TweenSystem::install(World& world) { return install(world, TweenManager::main()); }

FrameLoop::Token TweenSystem::install(World& world, TweenManager& manager) {
    // Both are captured as plain pointers, so world and manager must outlive the registered
    // system.
    World* w = &world;
    TweenManager* m = &manager;
    return world.loop().addSystem(Stage::Routines, [w, m] {
        m->update(w->time().deltaTime(), w->time().unscaledDeltaTime());
    });
}

}  // namespace engine
