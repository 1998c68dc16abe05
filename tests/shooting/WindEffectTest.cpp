/*
 * Checks that WindEffect pushes the particles of its systems along the wind held by the
 * WindManager singleton. The fixture calculates that wind before a test creates an effect. A test
 * then instantiates the flag template or adds a bare component, steps the world and reads the
 * particles back. Particles have to be live before the first step, because the first system is
 * pushed in that very frame.
 */
#include "src/shooting/WindEffect.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "src/core/RandomGenerator.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/shooting/ShootingComponents.h"
#include "src/shooting/WindManager.h"

namespace {

// A headless world over the game's built-in resources, with a wind of power
// 10 to the right: a shown wind of (1, 0, 0).
class WindEffectTest : public ::testing::Test {
protected:
    WindEffectTest() {
        world.time().fixedFrameDelta(0.02);
        // The flag template holds components of both sets, so their types are registered before a
        // test instantiates it.
        engine::render::registerComponents(world.components());
        Shooting::registerShootingComponents(world.components());
        // Drops the manager an earlier test may have left, so its wind and strength class do not
        // carry over.
        WindManager::Instance(nullptr);
        Tarvo::Protobuf::ProRoundFactorGCfg row;
        row.WindRate = static_cast<int32_t>(WindAttri::Right);
        row.MinWindPower = 10;
        // The upper bound is exclusive: 10 + floor(1 x v) is 10 for a draw v below 1. With a
        // single direction set as well, the seed has no influence on the wind.
        row.MaxWindPower = 11;
        auto random = std::make_shared<RandomGenerator>(1);
        random->Init(50);
        // CalcWind draws from this generator, so Init has to come first.
        WindManager::Instance().Init(random);
        WindManager::Instance().CalcWind(&row);
    }
    // The singleton outlives the fixture, so the wind set here is removed for the tests that
    // follow.
    ~WindEffectTest() override { WindManager::Instance(nullptr); }

    // Gives each system `n` live particles moving at (0.5, 0.2, 0.1).
    static void fill(engine::ParticleSystem& ps, int n) {
        ps.emit(n);
        std::vector<engine::Particle> p;
        const int count = ps.getParticles(p);
        for (int i = 0; i < count; ++i)
            p[static_cast<size_t>(i)].velocity = {0.5f, 0.2f, 0.1f};
        // The loop above changed only the local vector; the system takes the new velocities here.
        ps.setParticles(p, count);
    }
    static bool pushed(const engine::ParticleSystem& ps) {
        std::vector<engine::Particle> p;
        const int count = ps.getParticles(p);
        // An empty system does not count as pushed, or a test could pass without a particle.
        bool all = count > 0;
        for (int i = 0; i < count; ++i) {
            const engine::vec3 v = p[static_cast<size_t>(i)].velocity;
            // The wind blows along x alone, so y and z must keep the values from fill() whether or
            // not the push has come.
            EXPECT_FLOAT_EQ(v.y, 0.2f);
            EXPECT_FLOAT_EQ(v.z, 0.1f);
            // fill() starts x at 0.5, so 2.0 shows that the push has happened.
            all = all && std::abs(v.x - 2.0f) < 1e-6f;
        }
        return all;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }

    // Declared before assets, which takes a reference to it: members are built in this order and
    // destroyed in reverse.
    engine::World world;
    std::filesystem::path tmp = std::filesystem::temp_directory_path();
    engine::Assets assets{world, {GAME_RESOURCES_DIR, tmp, tmp}};
};

TEST_F(WindEffectTest, PushesEachSystemAlongTheShownWindThreeFramesApart) {
    auto flag = assets.resources().load<engine::Template>("Fields/WindFlag");
    ASSERT_TRUE(flag);
    engine::GameObject& obj = flag->instantiate();
    WindEffect* effect = obj.get<WindEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->windParticles.size(), 2u);
    engine::ParticleSystem& cloth = *effect->windParticles[0];
    engine::ParticleSystem& dust = *effect->windParticles[1];
    fill(cloth, 6);
    fill(dust, 4);

    frames(1); // started: the first system at once
    EXPECT_TRUE(pushed(cloth));
    EXPECT_FALSE(pushed(dust));
    // Frames 2 and 3: the second system is still waiting. Its push falls in frame 4, three after
    // the first.
    frames(2);
    EXPECT_FALSE(pushed(dust));
    frames(1); // three frames later
    EXPECT_TRUE(pushed(dust));
    // The routine ends with the last system rather than going round again.
    EXPECT_EQ(effect->runningRoutineCount(), 0);
}

TEST_F(WindEffectTest, WithoutParticleSystemsNothingRuns) {
    engine::GameObject& bare = engine::GameObject::create("bare");
    WindEffect& effect = bare.add<WindEffect>();
    // Enough frames for the component to start; with an empty list it must leave no routine
    // behind.
    frames(2);
    EXPECT_TRUE(effect.windParticles.empty());
    EXPECT_EQ(effect.runningRoutineCount(), 0);
}

} // namespace

namespace {

// The flag drawn through the OpenGL pipeline a second after the push, to
// "wind_flag.png" in the build tree: its particles lean along the wind.
TEST_F(WindEffectTest, TheFlagsParticlesDriftAlongTheWindOnScreen) {
    engine::DisplayOptions o;
    o.window.width = 480;
    o.window.height = 360;
    o.window.hidden = true;
    o.window.vsync = false;
    std::string error;
    auto display = engine::Display::open(o, &error);
    // A machine without OpenGL skips the test instead of failing it.
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    engine::RenderPipeline pipeline(world, *display);
    engine::GameObject& cam = engine::GameObject::create("camera");
    cam.add<engine::Camera>();
    cam.transform().position({0.0f, 1.2f, -5.0f});
    engine::GameObject& sun = engine::GameObject::create("sun");
    sun.add<engine::Light>();
    sun.transform().rotation(engine::quatFromEuler(50, -30, 0));

    auto flag = assets.resources().load<engine::Template>("Fields/WindFlag");
    ASSERT_TRUE(flag);
    WindEffect* effect = flag->instantiate().get<WindEffect>();
    ASSERT_NE(effect, nullptr);
    engine::ParticleSystem& cloth = *effect->windParticles[0];
    cloth.emit(40); // live particles when the effect starts
    const float startX = cloth.transform().position().x;
    frames(50); // a second of wind
    float meanX = 0.0f;
    const auto& live = cloth.emitter().particles();
    int pushed = 0;
    // Particles that were not pushed may move at their own speed. The limit just under 2.0 keeps
    // them out of the mean.
    for (const engine::Particle& p : live)
        if (p.velocity.x > 1.9f) {
            meanX += p.position.x;
            ++pushed;
        }
    // Also guards the division below against a count of zero.
    ASSERT_GT(pushed, 0);
    // About 2 units a second for a second carries them some 2 units; asking for 1 leaves room for
    // where they started.
    EXPECT_GT(meanX / static_cast<float>(pushed), startX + 1.0f) << "the pushed particles moved right";

    const std::string shot = std::string(GAME_BINARY_DIR) + "/wind_flag.png";
    // Removes the picture of an earlier run, so that a file found afterwards comes from this one.
    std::filesystem::remove(shot);
    pipeline.screenshotAt(world.time().frameCount() + 1, shot);
    // The shot is due one frame ahead, and two steps take the world past it.
    frames(2);
    EXPECT_TRUE(pipeline.screenshotTaken());
}

} // namespace
