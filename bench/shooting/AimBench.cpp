// One aim-controller frame on a projection frame: a finger down, the
// Original style's update and the nearest-target projection over 20 real
// targets (one occlusion ray each) in a field of 200 scenery boxes. The goal
// is under 50 microseconds in the release build.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/shooting/AimController.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/TargetLookup.h"

namespace {

// Answers everything with constants except its centre object, which it points to but does not own.
class CentreTarget : public IShotTarget {
public:
    explicit CentreTarget(engine::GameObject* c) : centre_(c) {}
    int32_t ID() const override { return 0; }
    int32_t getScoreIndex(const engine::Collider*) const override { return 0; }
    int32_t getScore(int32_t) const override { return 10; }
    int32_t viewAttribute() const override { return 0; }
    bool isExplodingFruit() const override { return false; }
    engine::GameObject* transCenter() const override { return centre_; }

private:
    engine::GameObject* centre_;
};

// Owns the targets. The two single lookups find nothing; realTargets builds a new list on each
// call, so a caller's time includes that allocation, and its raw pointers last only as long as the
// entries in all.
class RoundTargets : public ITargetLookup {
public:
    IShotTarget* foundTarget(int32_t, const engine::Collider*) override { return nullptr; }
    IShotTarget* FindObject(int32_t, int32_t) override { return nullptr; }
    std::vector<IShotTarget*> realTargets(int32_t) override {
        std::vector<IShotTarget*> out;
        for (auto& t : all)
            out.push_back(t.get());
        return out;
    }
    std::vector<std::unique_ptr<CentreTarget>> all;
};

engine::GameObject& boxAt(const engine::vec3& at, const char* tag, float size) {
    engine::GameObject& o = engine::GameObject::create(tag);
    o.tag(tag);
    o.transform().position(at);
    o.add<engine::BoxCollider>().size(engine::vec3(size));
    return o;
}

void BM_AimFrameWithProjection(benchmark::State& state) {
    engine::World world;
    engine::Physics physics(world);
    world.time().fixedFrameDelta(0.02);
    engine::Input::reset();
    engine::Input::setScreenSize(1080, 1920);
    RoundTargets targets;
    for (int i = 0; i < 20; ++i) {
        // Spreads the targets from x = -19 to 19 in steps of 2, cycling through five depths from
        // 40 to 80: i = 7 lands at x = -5, z = 60.
        engine::GameObject& t = boxAt({-19.0f + 2.0f * i, 1.0f, 40.0f + (i % 5) * 10.0f}, "target", 1.8f);
        targets.all.push_back(std::make_unique<CentreTarget>(&t));
    }
    for (int i = 0; i < 200; ++i)
        boxAt({-50.0f + (i % 20) * 5.0f, 0.0f, 20.0f + (i / 20) * 15.0f}, "Ground", 1.0f);
    // Hands the positions set above to the physics side, so that ray queries meet the boxes where
    // they now stand.
    engine::Physics::syncTransforms();

    engine::GameObject& body = engine::GameObject::create("body");
    engine::GameObject& pivot = engine::GameObject::create("pivot");
    // Eye and scope both hang from the pivot, and the pivot from the body, so turning either
    // parent carries them along.
    pivot.setParent(&body);
    engine::GameObject& eye = engine::GameObject::create("eye");
    eye.setParent(&pivot);
    engine::GameObject& scope = engine::GameObject::create("scope");
    scope.setParent(&pivot);
    scope.transform().localPosition({0.0f, 0.0f, 1.0f});
    PlayerInfo player;
    AimController& aim = engine::GameObject::create("aim").add<AimController>();
    aim.m_aimTrans = &pivot;
    aim.m_parentTrans = &body;
    aim.m_3dCamera = &engine::GameObject::create("camera3d");
    aim.eye = &eye;
    aim.scope = &scope;
    aim.curPlayer = &player;
    aim.targetMgr = &targets;
    float ratio = 0.0f;
    aim.OnDetect = [&ratio](float r, glm::vec3) { ratio = r; };
    engine::log::setEnabled(false); // the missing aim row is expected here
    world.step();
    engine::log::setEnabled(true);
    aim.Max_Acceleration = aim.Max_Velocity = 5.0f;
    aim.Resistance_Time = 0.3f;
    aim.Init(-30.0f, 30.0f, -30.0f, 30.0f);
    // The middle of the 1080 x 1920 screen set above. The finger stays down and still through the
    // whole loop.
    engine::Input::injectTouchDown(0, {540.0f, 960.0f});
    engine::Input::update(0.02);
    aim.BeginTouch();
    aim.OnAim();

    for (auto _ : state) {
        // Set before every update, so that no iteration times a cheaper frame without the
        // projection.
        aim.bSwitch = true; // the frame that runs the projection
        // Called directly rather than through a world step, which keeps the other engine stages
        // out of the figure.
        aim.onUpdate();
        benchmark::DoNotOptimize(ratio);
    }
    // Checked once after timing: with no target found, the figure would not describe the intended
    // work.
    if (!aim.findMiniProjection(false).nearTarObj)
        state.SkipWithError("no nearest target found");
    // Input is static and outlives this world, so the held finger is cleared for whatever runs
    // next.
    engine::Input::reset();
}
BENCHMARK(BM_AimFrameWithProjection)->Unit(benchmark::kMicrosecond);

} // namespace
