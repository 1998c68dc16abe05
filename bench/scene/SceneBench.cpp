// Costs of the scene model's hot paths: a frame over many components and
// instantiating a template tree.

#include <benchmark/benchmark.h>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace {

class Spin : public engine::Behaviour {
public:
    float angle = 0.0f;
    void onUpdate() override { angle += 1.0f; }
};

void FrameOverComponents(benchmark::State& state) {
    engine::World world;
    world.time().fixedFrameDelta(1.0 / 60.0);
    for (int i = 0; i < state.range(0); ++i)
        engine::GameObject::create("o").add<Spin>();
    for (auto _ : state)
        world.step();
    // Counts one item per component per frame, so the reported rate can be compared between the
    // 1000 and 10000 runs.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOverComponents)->Arg(1000)->Arg(10000);

void InstantiateTree(benchmark::State& state) {
    engine::World world;
    engine::Template t(world, "T");
    engine::GameObject* parent = &t.root();
    for (int i = 0; i < 50; ++i) {
        // Every fifth node restarts at the root and the others hang from the node before, which
        // gives ten chains of five: nodes 0 to 4 form the first, node 5 starts the second.
        parent = &engine::GameObject::create("n", i % 5 == 0 ? &t.root() : parent);
        parent->add<Spin>();
    }
    for (auto _ : state) {
        engine::GameObject& copy = t.instantiate();
        // Destroying is timed together with instantiating, and keeps copies from piling up in the
        // world.
        engine::GameObject::destroyImmediate(&copy);
    }
}
BENCHMARK(InstantiateTree);

} // namespace

BENCHMARK_MAIN();
