// The frame of a tracked release: the two aim rays, the first 18 steps of the
// path test through a field of 300 colliders, and the start of the bow's
// shoot. Goal: well under 1 ms in the release build. Also the frames of a
// drag while drawing and aiming, which must not allocate (counted).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "src/shooting/Bow.h"
#include "src/shooting/Shooter.h"

namespace {
std::atomic<long> allocations{0};
}

// The replaced global allocation functions count every allocation; GCC
// cannot see that the replaced delete pairs with the replaced new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// A shooter with an eye camera, a scope node and a bow, on a field of 300
// scattered colliders with a wall at 400 units as the aim point.
struct Field {
    engine::World world;
    engine::Physics physics{world};
    Shooter* shooter = nullptr;

    Field() {
        world.time().fixedFrameDelta(1.0 / 60.0);
        engine::GameObject& rig = engine::GameObject::create("rig");
        rig.setActive(false);
        shooter = &rig.add<Shooter>();
        engine::GameObject& eye = engine::GameObject::create("eye", &rig);
        shooter->eyeCamera = &eye.add<engine::Camera>();
        engine::GameObject& scope = engine::GameObject::create("scope", &rig);
        scope.transform().localPosition({0, 0, 1.5f});
        shooter->m_transScopePos = &scope;
        shooter->bowCtrl = &rig.add<Bow>();
        shooter->bowCtrl->MAX_DISTANCE = 600.0f;
        shooter->IsTrack = true;
        rig.setActive(true);
        shooter->mCurPlayer = std::make_shared<PlayerInfo>();

        std::mt19937 rng(11);
        std::uniform_real_distribution<float> side(-3.0f, 3.0f), depth(5.0f, 390.0f);
        for (int i = 0; i < 300; ++i) {
            engine::GameObject& o = engine::GameObject::create("scenery");
            o.transform().position({side(rng), side(rng), depth(rng)});
            o.add<engine::BoxCollider>().size(engine::vec3(1.0f));
        }
        engine::GameObject& wall = engine::GameObject::create("wall");
        wall.transform().position({0, 0, 400});
        wall.add<engine::BoxCollider>().size({100, 100, 1});
        engine::Physics::syncTransforms();
    }
};

void BM_TrackedReleaseFrame(benchmark::State& state) {
    Field f;
    for (auto _ : state) {
        f.shooter->Status(Shooter::Shoot_Status::Aiming);
        benchmark::DoNotOptimize(f.shooter->CancelDrawBowAnim());
        state.PauseTiming();
        f.shooter->stopAllRoutines();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TrackedReleaseFrame)->Unit(benchmark::kMicrosecond);

void BM_DragFrameWhileAiming(benchmark::State& state) {
    Field f;
    f.shooter->mCurPlayer->mode = Tarvo::Data::GameMode::Play;
    f.shooter->Set_Load_Status(Shooter::All_Done);
    f.shooter->Status(Shooter::Shoot_Status::Aiming);
    float x = 0.0f;
    f.shooter->OnInputIng({x, 0, 0}); // the first move may set up what later ones reuse
    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        x += 3.0f;
        f.shooter->OnInputIng({x, 0, 0});
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_DragFrameWhileAiming);

} // namespace
