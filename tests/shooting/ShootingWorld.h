#pragma once
// A test world that knows what the shooting scenes are made of, as the game's
// does: the game's layers, physics with mesh colliders, the render, animation
// and shooting components, and the target kinds (which bring the equipment's
// material-grade component).

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/ColliderMesh.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/World.h"
#include "src/shooting/ShootingComponents.h"
#include "src/targets/TargetComponents.h"

namespace shootingtest {

inline std::unique_ptr<engine::Physics> prepareShootingWorld(engine::World& world) {
    std::string error;
    EXPECT_TRUE(world.layers().readFile(
        std::string(GAME_SOURCE_DIR) + "/content/Resources/Settings/Layers.json", error))
        << error;
    auto physics = std::make_unique<engine::Physics>(world);
    physics->meshFinder(engine::render::colliderMeshOf);
    engine::registerPhysicsComponents(world.components());
    engine::render::registerComponents(world.components());
    engine::AnimationSystem::registerComponents(world.components());
    engine::AnimationSystem::install(world);
    Shooting::registerShootingComponents(world.components());
    Targets::registerTargetComponents(world.components());
    return physics;
}

} // namespace shootingtest
