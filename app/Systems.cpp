#include "app/Systems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/device/Device.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace app {

Systems::Systems(engine::World& world) {
    engine::device::Device::Attach(world);
    physics_ = std::make_unique<engine::Physics>(world);
    engine::AnimationSystem::registerComponents(world.components());
    engine::AnimationSystem::install(world);
    engine::TweenSystem::install(world);
}

Systems::~Systems() = default;

}  // namespace app
