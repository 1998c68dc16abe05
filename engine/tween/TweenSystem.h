#pragma once
// Plugs the tween scheduler into a World's frame loop: the main TweenManager
// is stepped in the routines stage, after delayed calls and routines, by the
// scaled frame delta (and the unscaled one for tweens that ask for it).
//
//   engine::TweenSystem::install(world);

#include "engine/scene/FrameLoop.h"

namespace engine {

class TweenManager;
class World;

class TweenSystem {
public:
    static FrameLoop::Token install(World& world);
    // Steps `manager` instead of the main one (tests, tools).
    static FrameLoop::Token install(World& world, TweenManager& manager);
};

}  // namespace engine
