#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Notes hooks, a delayed call and a routine step, for the frame order.
class Staged : public Recorder {
public:
    using Recorder::Recorder;
    void onStart() override {
        note("start");
        callLater("tick", 0.0f, [this] { note("delayedCall"); });
        startRoutine(loop());
    }
    Routine loop() {
        for (;;) {
            co_yield nextFrame();
            note("routine");
        }
    }
};

TEST(FrameLoop, RunsTheTenStagesInOrder) {
    Journal j;
    WorldFixture f(0.025); // one physics step per frame at 0.02, two now and then
    Staged& s = GameObject::create("s").add<Staged>(&j, "hook");
    s.notePhysics = true;
    FrameLoop& loop = f.world.loop();
    const char* names[] = {"input",  "physics",   "pointer", "startSys", "updateSys",
                           "tweens", "animation", "lateSys", "render",   "endSys"};
    for (int st = 0; st < stageCount; ++st)
        loop.addSystem(static_cast<Stage>(st), [&j, n = names[st]] { j.push_back(n); });
    // Order within a stage: by `order`, then as added.
    loop.addSystem(
        Stage::Render, [&j] { j.push_back("camera"); }, -1);
    // A destroy asked for during the frame takes effect in the end stage, before its systems.
    GameObject& doomed = GameObject::create("doomed");
    doomed.add<Recorder>(&j, "doomed");
    j.clear();
    GameObject::destroy(&doomed);

    f.frames(1);
    // No physics-step hook before the component's start.
    EXPECT_THAT(j, ElementsAre("input", "physics", "pointer", "hook.start", "doomed.start", "startSys",
                               "hook.update", "doomed.update", "updateSys", "tweens", "animation",
                               "hook.afterUpdate", "doomed.afterUpdate", "lateSys", "camera", "render",
                               "doomed.disabled", "doomed.destroyed", "endSys"));
    j.clear();
    f.frames(1);
    EXPECT_THAT(j, ElementsAre("input", "hook.physics", "physics", "pointer", "startSys", "hook.update",
                               "updateSys", "hook.delayedCall", "hook.routine", "tweens", "animation",
                               "hook.afterUpdate", "lateSys", "camera", "render", "endSys"));
}

TEST(FrameLoop, PhysicsStepsFollowGameTimeAndTheFixedStep) {
    WorldFixture f(0.05);
    Time& t = f.world.time();
    int steps = 0;
    float deltaInStep = 0.0f;
    f.world.loop().addSystem(Stage::Physics, [&] {
        ++steps;
        deltaInStep = t.deltaTime();
    });
    f.frames(2); // 0.1 s: five steps of 0.02
    EXPECT_EQ(steps, 5);
    EXPECT_FLOAT_EQ(deltaInStep, 0.02f);
    EXPECT_NEAR(t.fixedTime(), 0.1f, 1e-6f);
    // Slow motion with the step scaled alike keeps the steps per frame.
    t.timeScale(0.05f);
    t.fixedDeltaTime(0.001f);
    steps = 0;
    f.frames(2);
    EXPECT_NEAR(steps, 5, 1);
    // A zero step is floored, so time scale 0 cannot stall the loop.
    t.fixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(t.fixedDeltaTime(), 0.0001f);
    t.timeScale(0.0f);
    f.frames(1); // catches up what the slow motion left over
    steps = 0;
    f.frames(3);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(t.frameCount(), 8);
}

TEST(FrameLoop, HeadlessFramesAtTheFixedStepTakeOneStepEach) {
    // Slow motion scales the frame delta and the step alike (the step set
    // from a float): every frame still takes exactly one step.
    for (float scale : {1.0f, 0.5f, 0.3f, 0.1f, 0.05f, 0.7f}) {
        WorldFixture f(0.02);
        Time& t = f.world.time();
        std::vector<int> perFrame;
        int steps = 0;
        f.world.loop().addSystem(Stage::Physics, [&] { ++steps; });
        f.world.loop().addSystem(Stage::EndOfFrame, [&] {
            perFrame.push_back(steps);
            steps = 0;
        });
        f.frames(10);
        t.timeScale(scale);
        t.fixedDeltaTime(0.02f * scale);
        f.frames(500);
        EXPECT_EQ(std::count(perFrame.begin(), perFrame.end(), 1), 510) << scale;
    }
}

TEST(FrameLoop, RealTimeAddsUpTheFixedFrameDelta) {
    // With a fixed frame delta the real clock advances by it, whatever the
    // wall clock does; without one it is the wall clock, stalls included.
    World w;
    double now = 0.0;
    w.time().clock([&] { return now; });
    w.time().fixedFrameDelta(0.02);
    for (int i = 0; i < 50; ++i) {
        now += i == 10 ? 2.0 : 0.001;
        w.step();
    }
    EXPECT_NEAR(w.time().unscaledTime(), 1.0f, 1e-5f);
    w.time().fixedFrameDelta(std::nullopt);
    now += 2.0;
    w.step();
    EXPECT_NEAR(w.time().unscaledTime(), 3.0f, 1e-5f);
}

TEST(FrameLoop, RealClockDeltaIsCappedAndScaled) {
    World w;
    double now = 100.0;
    w.time().clock([&] { return now; });
    w.step(); // the first frame measures nothing
    EXPECT_FLOAT_EQ(w.time().deltaTime(), 0.0f);
    now += 0.016;
    w.step();
    EXPECT_NEAR(w.time().deltaTime(), 0.016f, 1e-6f);
    now += 5.0; // a stall
    w.time().timeScale(0.5f);
    w.step();
    EXPECT_NEAR(w.time().deltaTime(), 0.5f / 3.0f, 1e-6f);
    EXPECT_NEAR(w.time().unscaledTime(), 5.016f, 1e-4f);
    EXPECT_NEAR(w.time().time(), 0.016f + 0.5f / 3.0f, 1e-5f);
}

TEST(FrameLoop, TargetFrameRateWaitsOutTheFrame) {
    World w;
    double now = 0.0;
    w.time().clock([&] { return now; });
    std::vector<double> waits;
    w.loop().sleeper([&](double s) {
        waits.push_back(s);
        now += s;
    });
    w.time().targetFrameRate(50);
    w.step();
    now += 0.005;
    w.step();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_NEAR(waits[0], 0.015, 1e-9);
}

TEST(FrameLoop, RemovedSystemStopsAndNestedStepIsRefused) {
    World w;
    int n = 0;
    auto token = w.loop().addSystem(Stage::Update, [&] { ++n; });
    w.loop().addSystem(Stage::Update, [&] { w.step(); }); // logged and ignored
    w.step();
    w.loop().removeSystem(token);
    w.step();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(w.time().frameCount(), 2);
}

} // namespace
} // namespace engine::test
