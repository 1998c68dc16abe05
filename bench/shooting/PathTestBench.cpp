// The path test of one tracked shot: 50 segments of a Bezier path through a
// field of 300 colliders, ten segments of which cross 30 penetrable targets
// each (the buffer's limit) and the rest a few scattered ones. One iteration
// is the whole shot; the goal is well under 1 ms in the release build.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "src/shooting/Bezier.h"
#include "src/shooting/Shooter.h"

namespace {

class Target : public IShotTarget {
public:
    explicit Target(int32_t id) : id_(id) {}
    int32_t ID() const override { return id_; }
    int32_t getScoreIndex(const engine::Collider*) const override { return 0; }
    int32_t getScore(int32_t) const override { return 10; }
    int32_t viewAttribute() const override { return IsPenetrative; }
    bool isExplodingFruit() const override { return false; }

private:
    int32_t id_;
};

class Targets : public ITargetLookup {
public:
    IShotTarget* foundTarget(int32_t, const engine::Collider* c) override {
        auto it = byCollider.find(c);
        return it == byCollider.end() ? nullptr : it->second;
    }
    IShotTarget* FindObject(int32_t, int32_t id) override {
        return id > 0 && id <= static_cast<int32_t>(all.size()) ? all[static_cast<std::size_t>(id - 1)].get()
                                                                : nullptr;
    }
    std::vector<std::unique_ptr<Target>> all;
    std::unordered_map<const engine::Collider*, Target*> byCollider;
};

void BM_TrackedShotPathTest(benchmark::State& state) {
    engine::World world;
    engine::Physics physics(world);
    world.layers().name(8, "Ground");
    Targets targets;
    ITargetLookup::tm(&targets);
    Shooter& shooter = engine::GameObject::create("shooter").add<Shooter>();
    shooter.mCurPlayer = std::make_shared<PlayerInfo>();

    const Tarvo::Util::Bezier path({0, 1, 0}, {0, 3, 250}, {0, 1, 500});
    auto addTarget = [&](const engine::vec3& at) {
        engine::GameObject& o = engine::GameObject::create("target");
        o.tag("target");
        o.transform().position(at);
        auto& box = o.add<engine::BoxCollider>();
        box.size({0.8f, 0.8f, 0.2f});
        targets.all.push_back(std::make_unique<Target>(static_cast<int32_t>(targets.all.size()) + 1));
        targets.byCollider[&box] = targets.all.back().get();
    };
    // Thirty targets inside each of ten segments, on the path.
    for (int seg = 0; seg < 50; seg += 5)
        for (int i = 0; i < 30; ++i)
            addTarget(path.GetPointAtTime((static_cast<float>(seg) + (static_cast<float>(i) + 0.5f) / 30.0f) /
                                          50.0f));
    // The rest of the field: targets and scenery off and on the path.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> side(-20.0f, 20.0f), depth(0.0f, 500.0f);
    while (targets.all.size() < 250)
        addTarget({side(rng), side(rng) * 0.2f + 1.0f, depth(rng)});
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& o = engine::GameObject::create("scenery");
        o.transform().position({side(rng), 1.0f, depth(rng)});
        o.add<engine::BoxCollider>().size(engine::vec3(2.0f));
    }
    engine::Physics::syncTransforms();

    std::size_t hits = 0;
    for (auto _ : state) {
        auto shot = ShootData::GetData(path.p0, path.p2, path.p2, path.p1, 2.0f, EnvMaterials::None,
                                       HitObjectType::None, 0, 0.0f);
        engine::vec3 prev = path.p0;
        for (int i = 1; i <= 50; ++i) {
            const engine::vec3 next = path.GetPointAtTime(static_cast<float>(i) / 50.0f);
            if (shooter.CheckValidCollision(*shot, next, prev, (i - 1) * 0.04f, 0.04f))
                break;
            prev = next;
        }
        hits = shot->listResults.size();
        benchmark::DoNotOptimize(shot);
    }
    state.counters["results"] = static_cast<double>(hits);
    ITargetLookup::tm(nullptr);
}
BENCHMARK(BM_TrackedShotPathTest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
