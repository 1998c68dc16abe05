// Filling the arrow pool of a 30-arrow match: 31 arrows of the default arrow
// model, each with its scar, made in the one completion callback of the
// model's load. It runs in a single frame at the start of a match, so it must
// stay well inside a frame (under 2 ms in the release build).

#include <benchmark/benchmark.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/ColliderMesh.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/ResLoaderMgr.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/ShootingComponents.h"

namespace {

struct Match {
    Match() {
        engine::log::setLevel(engine::log::Level::Warning);
        TarvoCore::Core::resetForTests();
        world.time().fixedFrameDelta(0.02);
        physics.meshFinder(engine::render::colliderMeshOf);
        engine::registerPhysicsComponents(world.components());
        engine::render::registerComponents(world.components());
        engine::AnimationSystem::registerComponents(world.components());
        Shooting::registerShootingComponents(world.components());
        world.scenes().add("Main", [](engine::Scene&) {});
        world.scenes().load("Main");
        engine::GameObject& global = engine::GameObject::create("Global");
        global.tag("Global");
        global.keepAcrossLoads();
        model = assets.resources().load<engine::Template>("Prefabs/Arrow/Arrow_1/Arrow_1");
        scar = assets.resources().load<engine::Template>("Prefabs/Arrow/arrow_scar");
        row->ID = 100;
        row->ResourceName = "Arrow_1";
        row->HeadNodeName = "head";
        row->HeadTailName = "tail";
        row->CenterNodeName = "center";
    }
    ~Match() {
        ArrowManager::clearInstance();
        world.shutdown();
        Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    }
    engine::World world;
    engine::Physics physics{world};
    engine::Assets assets{world, engine::Assets::Folders{GAME_RESOURCES_DIR, "/nonexistent", "/nonexistent"}};
    std::shared_ptr<engine::Template> model;
    std::shared_ptr<engine::Template> scar;
    std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> row = std::make_shared<Tarvo::Protobuf::ProArrowCfg>();
};

void BM_FillPoolOf30ArrowMatch(benchmark::State& state) {
    Match m;
    if (!m.model || !m.scar) {
        state.SkipWithError("the arrow templates are not built");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        ArrowManager::clearInstance();
        ArrowManager* pool = ArrowManager::getInstance(m.row, 30);
        pool->ScarObj = m.scar;
        state.ResumeTiming();
        pool->ArrowLoaded(m.model);
        state.PauseTiming();
        if (pool->container.size() != 31)
            state.SkipWithError("the pool is not full");
        pool->SafeClearAll();
        m.world.step(); // release the destroyed arrows
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillPoolOf30ArrowMatch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
