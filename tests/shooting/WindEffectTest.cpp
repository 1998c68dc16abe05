#include "src/shooting/WindEffect.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "src/core/RandomGenerator.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/shooting/AimWindComponents.h"
#include "src/shooting/WindManager.h"

namespace {

// A headless world over the game's built-in resources, with a wind of power
// 10 to the right: a shown wind of (1, 0, 0).
class WindEffectTest : public ::testing::Test {
protected:
    WindEffectTest() {
        world.time().fixedFrameDelta(0.02);
        engine::render::registerComponents(world.components());
        registerAimWindComponents(world.components());
        Singleton<WindManager>::DestroyInstance();
        Tarvo::Protobuf::ProRoundFactorGCfg row;
        row.WindRate = static_cast<int32_t>(WindAttri::Right);
        row.MinWindPower = 10;
        row.MaxWindPower = 11;
        auto random = std::make_shared<RandomGenerator>(1);
        random->Init(50);
        WindManager::Instance()->Init(random);
        WindManager::Instance()->CalcWind(&row);
    }
    ~WindEffectTest() override { Singleton<WindManager>::DestroyInstance(); }

    // Gives each system `n` live particles moving at (0.5, 0.2, 0.1).
    static void fill(engine::ParticleSystem& ps, int n) {
        ps.emit(n);
        std::vector<engine::Particle> p;
        const int count = ps.getParticles(p);
        for (int i = 0; i < count; ++i)
            p[static_cast<size_t>(i)].velocity = {0.5f, 0.2f, 0.1f};
        ps.setParticles(p, count);
    }
    static bool pushed(const engine::ParticleSystem& ps) {
        std::vector<engine::Particle> p;
        const int count = ps.getParticles(p);
        bool all = count > 0;
        for (int i = 0; i < count; ++i) {
            const engine::vec3 v = p[static_cast<size_t>(i)].velocity;
            EXPECT_FLOAT_EQ(v.y, 0.2f);
            EXPECT_FLOAT_EQ(v.z, 0.1f);
            all = all && std::abs(v.x - 2.0f) < 1e-6f;
        }
        return all;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }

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
    frames(2);
    EXPECT_FALSE(pushed(dust));
    frames(1); // three frames later
    EXPECT_TRUE(pushed(dust));
    EXPECT_EQ(effect->runningRoutineCount(), 0);
}

TEST_F(WindEffectTest, WithoutParticleSystemsNothingRuns) {
    engine::GameObject& bare = engine::GameObject::create("bare");
    WindEffect& effect = bare.add<WindEffect>();
    frames(2);
    EXPECT_TRUE(effect.windParticles.empty());
    EXPECT_EQ(effect.runningRoutineCount(), 0);
}

} // namespace
