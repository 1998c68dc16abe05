#pragma once
// Plugs animation into a World: registers the component types and steps every
// enabled Animation and Animator once per frame in the animation stage, on the
// scaled frame time, in the order they were enabled.
//
//   engine::AnimationSystem::registerComponents(world.components());
//   engine::AnimationSystem::install(world);
//
// The list of enabled components is kept here (main thread only); each
// component enlists itself when enabled and leaves when disabled or destroyed.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

class Animation;
class Animator;
class World;

class AnimationSystem {
public:
    // "Animation" and "Animator".
    static void registerComponents(ComponentRegistry& registry);
    // Adds the animation stage's system to the world's frame loop.
    static FrameLoop::Token install(World& world);
    // Steps the enabled components of `world` by dt.
    static void step(World& world, float dt);

    static void enlist(Animation& a);
    static void enlist(Animator& a);
    static void forget(const Animation& a);
    static void forget(const Animator& a);
};

}  // namespace engine
