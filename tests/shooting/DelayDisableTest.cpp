// Delayed effects: placed at a fixed depth, played, and stopped after their
// delay of game time.

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/shooting/DelayDisable.h"

namespace shootingtest {
namespace {

using glm::vec3;

// Puts the effect under a root at depth 10, so that world and local placement give different
// results. The delay of 0.1 s is five frames of 0.02 s at normal speed.
class Effects : public ::testing::Test {
protected:
    Effects() {
        world.time().fixedFrameDelta(0.02);
        engine::GameObject& root = engine::GameObject::create("root");
        root.transform().position({0, 0, 10});
        engine::GameObject& fx = engine::GameObject::create("fx", &root);
        effect = &fx.add<DelayDisable>();
        effect->z = 5.0f;
        effect->delay = 0.1f;
    }
    engine::ParticleSystem& addSystem(const char* name) {
        auto& ps = engine::GameObject::create(name, &effect->gameObject()).add<engine::ParticleSystem>();
        // PlayEff works on the systems listed in mPs, so each new child has to be entered here as
        // well.
        effect->mPs.emplace_back(&ps);
        return ps;
    }
    engine::World world;
    DelayDisable* effect = nullptr;
};

TEST_F(Effects, AFixedDepthReplacesTheGivenOneInWorldAndLocalPlacement) {
    effect->PlayEff({1, 2, 3}, false);
    EXPECT_EQ(effect->transform().position(), vec3(1, 2, 5));
    effect->PlayEff({1, 2, 3}, true);
    EXPECT_EQ(effect->transform().localPosition(), vec3(1, 2, 5));
    // The fixed depth of 5 is local here, and the root adds its 10, which gives 15 in the world.
    EXPECT_EQ(effect->transform().position(), vec3(1, 2, 15));
    effect->EnableZ = false;
    effect->PlayEff({1, 2, 3}, false);
    EXPECT_EQ(effect->transform().position(), vec3(1, 2, 3));
    // Without particle systems nothing is scheduled.
    EXPECT_FALSE(effect->isCallPending("StopEff"));
}

TEST_F(Effects, SystemsPlayAndStopAfterTheDelayOfGameTime) {
    engine::ParticleSystem& a = addSystem("a");
    engine::ParticleSystem& b = addSystem("b");
    // Both systems are stopped first, so that emitting later can only come from PlayEff.
    a.stop();
    b.stop();
    world.step();
    effect->PlayEff({0, 0, 0}, false);
    EXPECT_TRUE(a.isEmitting() && b.isEmitting());
    EXPECT_TRUE(effect->isCallPending("StopEff"));
    world.time().timeScale(0.5f); // 0.01 s of game time a frame: ten frames
    for (int i = 0; i < 8; ++i)
        world.step();
    // Eight frames make 0.08 s of game time, still short of 0.1. In unscaled time they would be
    // 0.16 s and the systems would have stopped already. Four more frames bring it to 0.12 s.
    EXPECT_TRUE(a.isEmitting() && b.isEmitting());
    for (int i = 0; i < 4; ++i)
        world.step();
    EXPECT_FALSE(a.isEmitting() || b.isEmitting());
    // The delay stops the particle systems and leaves the object itself active.
    EXPECT_TRUE(effect->gameObject().activeSelf());
}

} // namespace
} // namespace shootingtest
