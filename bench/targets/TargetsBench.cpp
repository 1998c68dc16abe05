// The target manager on templates held in memory: loading a field of 5
// rounds of 8 ring targets (10 rings each) with distance marks (goal: under
// 30 ms), one round start, and one hit from the collider lookup through the
// target's hit handling (goals: under 0.2 ms each), in the release build.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "src/core/Core.h"
#include "src/core/CoreComponents.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/RandomGenerator.h"
#include "src/data/DataCore.h"
#include "src/data/RoundFactorProxy.h"
#include "src/data/TargetDataProxy.h"
#include "src/data/TargetGroupProxy.h"
#include "src/data/TargetScoreProxy.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/ShootData.h"
#include "src/targets/TargetComponents.h"
#include "src/targets/TargetHost.h"
#include "src/targets/TargetManager.h"
#include "src/targets/TargetObject.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace Tarvo::Data;

constexpr int kRounds = 5;
constexpr int kPerRound = 8;
constexpr int kRings = 10;

struct Host : StandInTargetHost {
    explicit Host(engine::GameObject& root) : StandInTargetHost(99, &root) {}
};

// Fetches a local table from the DataCore singleton. The tables belong to that singleton and not
// to a Field, so rows added through here stay until the singleton is destroyed.
template <typename T> T* table() {
    return DataCore::Instance()->getConfigProxy<T>(DataSource::FromLocal);
}

// Makes missing parent folders first, because opening a file for writing does not create them.
void write(const fs::path& p, const Json& j) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << j.dump();
}

// A world with the target components, resources in a temporary folder and
// target tables filled in code. The templates stay loaded while `held` lives.
struct Field {
    // Sets up in stages: template files on disk, then the engine systems and component types, then
    // the asset folders, then the table rows, and last the templates themselves, which need both
    // the files and the registered types. All of it runs before a benchmark starts timing.
    Field() : root(fs::temp_directory_path() / "tarvo-targets-bench") {
        fs::remove_all(root);
        // A node with children named "1" to "10", each with its own box collider, so a collider
        // stands for one ring. The hit benchmark finds its ring by this name.
        Json score = {{"name", "score"}, {"children", Json::array()}};
        for (int i = 1; i <= kRings; ++i)
            score["children"].push_back(
                {{"name", std::to_string(i)}, {"components", Json::array({{{"type", "BoxCollider"}}})}});
        // The target's tree is ring > body > score > 1 to 10, with an extra "root" beside the
        // body. HitDeathNode refers to the body by name, so the two strings must match.
        write(root / "res/Prefabs/Targets/ring.template",
              {{"name", "ring"},
               {"components",
                Json::array({{{"type", "TargetData"}, {"fields", {{"shape", {{"HitDeathNode", "body"}}}}}}})},
               {"children",
                Json::array({{{"name", "body"}, {"children", Json::array({score})}}, {{"name", "root"}}})}});
        for (int d : {30, 50, 70})
            write(root / ("res/Prefabs/Targets/cmsdistancesign@" + std::to_string(d) + ".template"),
                  {{"name", "mark"}, {"components", Json::array({{{"type", "TargetData"}}})}});
        write(root / "res/UnPack/MissingFire.template",
              {{"name", "MissingFire"}, {"components", Json::array({{{"type", "MissCollider"}}})}});

        world.time().fixedFrameDelta(1.0 / 60.0);
        engine::AnimationSystem::registerComponents(world.components());
        engine::AnimationSystem::install(world);
        engine::TweenSystem::install(world);
        TarvoCore::registerCoreComponents(world.components());
        Targets::registerTargetComponents(world.components());
        assets = std::make_unique<engine::Assets>(
            world, engine::Assets::Folders{root / "res", root / "streaming", root / "persist"});
        engine::GameObject& global = engine::GameObject::create("Global");
        global.tag("Global");
        global.keepAcrossLoads();
        TarvoCore::Core::MonoTask = Tarvo::Util::MonoAsyncTask::Instance();
        DataCore::plugs().userUuid = [] { return std::string("bench"); };
        DataCore::Instance()->setEngineCfg(std::make_shared<EngineCfg>());

        // Ten score rows all go under group 1, starting with 10 and ending with 1, so their order
        // is from the highest value down.
        for (int s = 10; s >= 1; --s)
            table<TargetScoreProxy>()->group.append(1, s);
        for (int r = 0; r < kRounds; ++r) {
            for (int i = 0; i < kPerRound; ++i) {
                auto row = std::make_shared<Tarvo::Protobuf::ProTargetDataCfg>();
                // The ID holds round and place: target 3 of round 2 is 1203. IDs stay unique as
                // long as a round has no more than 100 targets.
                row->ID = 1000 + r * 100 + i;
                row->ResourceName = "ring";
                row->Attrib = 2;
                row->Life = 1;
                row->Scale = 1;
                // A round's targets stand 3 apart from x 0 to 21, and each round is 10 further
                // away, from z 30 for the first to 70 for the fifth.
                row->PosX = static_cast<float>(i * 3);
                row->PosZ = 30.0f + static_cast<float>(r * 10);
                table<TargetDataProxy>()->instance.set(row->ID, row);
                auto g = std::make_shared<Tarvo::Protobuf::ProTargetGroupCfg>();
                // Target groups count from 1 and rounds from 0, so round 2 uses group 3. The round
                // row below names the same group as text, and both must keep the same offset.
                g->GroupID = r + 1;
                g->TargetID = row->ID;
                table<TargetGroupProxy>()->group.append(r + 1, g);
            }
            auto f = std::make_shared<Tarvo::Protobuf::ProRoundFactorGCfg>();
            f->GroupID = 1;
            f->Round = r;
            f->TargetGroupID = std::to_string(r + 1);
            table<RoundFactorProxy>()->group.append(1, f);
        }
        // Each distance has two rows, one under the positive and one under the negative ID, and
        // both use the template of the absolute value: -50 gives "cmsdistancesign@50".
        for (int d : {30, -30, 50, -50, 70, -70}) {
            auto row = std::make_shared<Tarvo::Protobuf::ProTargetDataCfg>();
            row->ID = d;
            row->ResourceName = "cmsdistancesign@" + std::to_string(d < 0 ? -d : d);
            row->Scale = 1;
            table<TargetDataProxy>()->instance.set(d, row);
        }
        fieldRow.ID = 1;
        fieldRow.RoundFactorGroupID = 1;
        fieldRow.Mark = "30,50,70@12";
        // Loading the templates here puts reading and parsing the files into the setup, so the
        // load benchmark measures making the targets from them.
        held.push_back(assets->resources().load<engine::Template>("Prefabs/Targets/ring"));
        for (int d : {30, 50, 70})
            held.push_back(assets->resources().load<engine::Template>("Prefabs/Targets/cmsdistancesign@" +
                                                                      std::to_string(d)));
        targetRoot = &engine::GameObject::create("TargetRoot");
    }
    // The world stops first, while its assets are still there. DataCore and Core outlive this
    // object, so they are reset by hand; otherwise the next benchmark's Field would append its
    // score, group and round rows to tables that already hold them.
    ~Field() {
        world.shutdown();
        assets.reset();
        Singleton<DataCore>::DestroyInstance();
        TarvoCore::Core::resetForTests();
        fs::remove_all(root);
    }
    // Gives a new manager with the whole field loaded. It is handed the host's address, so the
    // host is declared before it in each benchmark and outlives it.
    std::unique_ptr<TargetManager> loaded(Host& host) {
        auto m = std::make_unique<TargetManager>(&host);
        m->load(nullptr, fieldRow, nullptr, nullptr);
        return m;
    }

    fs::path root;
    engine::World world;
    // Placed after the world so that it is built from a finished world and destroyed before it.
    engine::Physics physics{world};
    std::unique_ptr<engine::Assets> assets;
    std::vector<std::shared_ptr<engine::Template>> held;
    Tarvo::Protobuf::ProFieldDataCfg fieldRow;
    engine::GameObject* targetRoot = nullptr;
};

// Times building the manager and loading all rounds. Removing the result is paused out, and every
// iteration starts again with no targets from the last one.
void BM_LoadFiveRoundsOfEightRingTargets(benchmark::State& state) {
    Field field;
    Host host(*field.targetRoot);
    for (auto _ : state) {
        auto m = field.loaded(host);
        benchmark::DoNotOptimize(m->targets.size());
        state.PauseTiming();
        // Destroyed at once because this loop never steps the world, so objects waiting for a
        // frame to be removed would pile up. The shapes go while the manager still lists the
        // targets.
        for (const auto& t : m->targets)
            engine::GameObject::destroyImmediate(t->m_objShape.get());
        m.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadFiveRoundsOfEightRingTargets)->Unit(benchmark::kMillisecond);

// Shows the third round (index 2, target group 3) over and over on one manager, so from the second
// iteration on the round being started is the one already shown.
void BM_RoundStart(benchmark::State& state) {
    Field field;
    Host host(*field.targetRoot);
    auto m = field.loaded(host);
    for (auto _ : state)
        m->showRoundTarget(2);
}
BENCHMARK(BM_RoundStart)->Unit(benchmark::kMicrosecond);

// Follows one shot the way a hit is resolved: collider to target, collider to ring index, index to
// score, then the shot result into the target's handling. The same ring of the same target is hit
// every time.
void BM_HitFromLookupThroughHitHandling(benchmark::State& state) {
    Field field;
    Host host(*field.targetRoot);
    auto m = field.loaded(host);
    m->showRoundTarget(0);
    // The fourth target of the first round; the manager keeps it alive, so the reference holds for
    // the whole loop.
    TargetObject& target = *m->roundTargets[0][3];
    // Found by name once, before timing, so the search through the tree is not part of the
    // measured hit.
    engine::Collider* ring = target.m_objShape->findDeep("7")->get<engine::Collider>();
    ShootData sd;
    for (auto _ : state) {
        // The result is used without a check, so the collider has to belong to a target of round
        // 0, the round shown above.
        TargetObject* t = m->foundTarget(0, ring);
        const int32_t idx = t->getScoreIndex(ring);
        auto sr = ShootResult::GetData(t->ID(), idx, t->getScore(idx), ring, {0, 0, -1}, {0, 0, 1},
                                       {1, 1, 30}, 0.3f);
        t->OnCollider(sd, *sr, 0, m.get());
        state.PauseTiming();
        // Targets are loaded with a life of 1, so a single hit can finish one. Life and the dead
        // flag are put back, untimed, so that the next iteration hits a living target again.
        t->m_life = 1;
        t->IsDead(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HitFromLookupThroughHitHandling)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
