// Effects and objects that come apart, in the release build: a hit on a target
// with a hit effect and ring sounds (goal: under 50 us, nothing instantiated),
// a physics step with 100 pieces in flight (goal: under 1 ms), and three
// fruits bursting in one frame (goal: under 2 ms).

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "src/core/CoreComponents.h"
#include "src/targets/ExplodingFruit.h"
#include "src/targets/TargetComponents.h"
#include "src/targets/TargetObject.h"

namespace {

namespace fs = std::filesystem;

// Writes a playable silent sound: a 44-byte header and 800 zero bytes of data, which at 2 bytes a
// sample and 8000 samples a second is 400 samples, or 50 ms. The numbers are copied in the host's
// byte order, and WAV wants them little-endian, so this relies on a little-endian machine.
void writeWav(const fs::path& p) {
    std::vector<uint8_t> wav(44 + 800, 0);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 844 - 8 = 836.
    put32(4, 36 + 800);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, 8000);
    // Bytes per second follow from the fields around it: 8000 samples x 1 channel x 2 bytes =
    // 16000. Change the rate, channels or sample width and this and the block size below must
    // change too.
    put32(28, 16000);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, 800);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
}

struct Scene {
    Scene() : root(fs::temp_directory_path() / "tarvo-break-bench") {
        // Leftovers of an earlier run are cleared first, so the resource folder holds just the
        // files written here.
        fs::remove_all(root);
        fs::create_directories(root / "res/Prefabs/Effect/effects");
        for (const char* n : {"spark", "spark_big"})
            std::ofstream(root / "res/Prefabs/Effect/effects" / (std::string(n) + ".template"))
                << nlohmann::json{{"name", n}}.dump();
        for (const char* n : {"bell", "thud"})
            writeWav(root / "res/Sound" / (std::string(n) + ".wav"));
        world.time().fixedFrameDelta(1.0 / 60.0);
        TarvoCore::registerCoreComponents(world.components());
        Targets::registerTargetComponents(world.components());
        assets = std::make_unique<engine::Assets>(
            world, engine::Assets::Folders{root / "res", root / "streaming", root / "persist"});
    }
    // The world is shut down while the assets and physics it worked with still exist; both were
    // built on a reference to it, so they go next, before the world member itself is destroyed.
    // The files are deleted last.
    ~Scene() {
        world.shutdown();
        assets.reset();
        physics.reset();
        fs::remove_all(root);
    }
    // Gives a small box with a collider but no rigidbody; each caller adds its own, moving or
    // kinematic.
    engine::GameObject& piece(const engine::vec3& at) {
        engine::GameObject& p = engine::GameObject::create("piece");
        p.transform().position(at);
        p.add<engine::BoxCollider>().size({0.1f, 0.1f, 0.1f});
        return p;
    }
    fs::path root;
    engine::World world;
    // Declared after the world because members are built in declaration order and this initializer
    // needs a finished world.
    std::unique_ptr<engine::Physics> physics = std::make_unique<engine::Physics>(world);
    std::unique_ptr<engine::Assets> assets;
};

// Plays hits on rings 1 and 2 in turn, with both pools filled before timing starts. The check asks
// both pools for ring 2 first, so the loop can't end up timing hits that find nothing to play.
void BM_HitWithEffectAndRingSounds(benchmark::State& state) {
    Scene s;
    auto target = std::make_shared<TargetObject>();
    engine::GameObject& parent = engine::GameObject::create("target");
    target->fxPool->parent(&parent);
    target->fxPool->load(nullptr, TargetEffStatus::Hit, "1,2&spark,spark_big");
    target->audioPool->load(nullptr, TargetEffStatus::HitBase, "bell@1,thud@2");
    if (!target->fxPool->getFxList(TargetEffStatus::Hit, 2) ||
        !target->audioPool->getTargetEffect(TargetEffStatus::HitBase, 2)) {
        state.SkipWithError("the pools did not load");
        return;
    }
    // Counted after the pools have loaded, so the objects they made in advance belong to the
    // baseline. A different count after the loop marks the run as failed.
    const size_t objects = s.world.allObjects(true).size();
    int ring = 1;
    for (auto _ : state) {
        target->playEffect(TargetEffStatus::Hit, {0.1f, 0.2f, 3}, ring, 0);
        // Switches between the two rings: 3 - 1 = 2, then 3 - 2 = 1.
        ring = 3 - ring;
    }
    if (s.world.allObjects(true).size() != objects)
        state.SkipWithError("a hit instantiated objects");
}
BENCHMARK(BM_HitWithEffectAndRingSounds)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWithAHundredPiecesInFlight(benchmark::State& state) {
    Scene s;
    for (int i = 0; i < 100; ++i) {
        // A 10 x 10 grid with a spacing of 0.3: piece 37 starts at x 2.1, y 0.9. The boxes are 0.1
        // wide, so none overlap at the start.
        engine::GameObject& p = s.piece({0.3f * (i % 10), 0.3f * (i / 10), 0});
        auto& body = p.add<engine::Rigidbody>();
        body.velocity({0, 2, 5});
        body.angularVelocity({1, 2, 3});
    }
    // The pieces are never put back, so each iteration goes on from where the last step left them.
    for (auto _ : state)
        s.physics->step(1.0f / 60.0f);
}
BENCHMARK(BM_PhysicsStepWithAHundredPiecesInFlight)->Unit(benchmark::kMicrosecond);

// Each iteration needs fresh fruits, since a burst uses them up. Building and destroying them is
// done with the timer paused, so the hits and one world step are what is measured.
void BM_ThreeFruitsBurstInOneFrame(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ExplodingFruit*> fruits;
        for (int f = 0; f < 3; ++f) {
            engine::GameObject& go = engine::GameObject::create("fruit");
            engine::GameObject& inner = engine::GameObject::create(ExplodingFruit::kPartsInner);
            inner.setParent(&go, engine::Reparent::KeepLocal);
            for (int i = 0; i < 8; ++i) {
                // Eight boxes 0.1 wide and 0.1 apart stand face to face, from x 0 to 0.7, and stay
                // kinematic until the fruit lets them go.
                engine::GameObject& p = s.piece({0.1f * i, 0, 0});
                p.setParent(&inner, engine::Reparent::KeepLocal);
                p.add<engine::Rigidbody>().isKinematic(true);
            }
            inner.setActive(false);
            fruits.push_back(&go.add<ExplodingFruit>());
        }
        // This time is static and outlives the iteration. Putting it far in the past keeps the
        // previous iteration's bursts from holding back the first fruit of this one.
        ExplodingFruit::lastExplodTime = -1e9f;
        state.ResumeTiming();
        for (ExplodingFruit* f : fruits)
            f->hit({}, {});
        s.world.step(); // the spaced bursts wait; the first bursts at once
        state.PauseTiming();
        for (ExplodingFruit* f : fruits) {
            // The parts root is destroyed on its own as well as the fruit, so the pieces go even
            // if the root no longer hangs below the fruit.
            engine::GameObject::destroy(f->partsInnerRoot.get());
            engine::GameObject::destroy(&f->gameObject());
        }
        // An untimed step after the destruction keeps its cleanup out of the next measured frame.
        s.world.step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ThreeFruitsBurstInOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
