/*
 * Exercises easing curves, single tweens and sequences by calling the manager's update with chosen
 * time steps, without a world. Tweens write into local variables through setter lambdas, and
 * callbacks add to logs or counters, so both values and order can be checked. Those lambdas
 * capture locals by reference, so the manager must not be updated after the locals are gone. The
 * later tests change the set of tweens from inside callbacks, while an update is still going
 * through it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Log.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number and relies on BounceInOut being the last value; a curve added after
    // it would go unchecked.
    for (int i = 0; i <= static_cast<int>(EaseType::BounceInOut); ++i) {
        const auto e = static_cast<EaseType>(i);
        EXPECT_EQ(ease(e, 0.0f), 0.0f) << i;
        EXPECT_EQ(ease(e, 1.0f), 1.0f) << i;
        EXPECT_EQ(ease(e, 2.0f), 1.0f) << i;  // clamped beyond the end
    }
}

// The wanted values come from the curve formulas. QuadInOut at 0.25 is 2 * 0.25², or 0.125, and at
// 0.75 it mirrors to 0.875. ExpoOut at 0.5 is 1 - 2^-5. SineOut at 0.5 is the sine of 45 degrees.
TEST(Easing, HandComputedMidpoints) {
    struct Case {
        EaseType e;
        float p;
        float want;
    } cases[] = {
        {EaseType::Linear, 0.3f, 0.3f},      {EaseType::QuadIn, 0.5f, 0.25f},
        {EaseType::QuadOut, 0.5f, 0.75f},    {EaseType::QuadInOut, 0.25f, 0.125f},
        {EaseType::QuadInOut, 0.75f, 0.875f}, {EaseType::CubicIn, 0.5f, 0.125f},
        {EaseType::CubicOut, 0.5f, 0.875f},  {EaseType::SineOut, 0.5f, std::sqrt(0.5f)},
        {EaseType::CircOut, 0.5f, std::sqrt(0.75f)}, {EaseType::ExpoOut, 0.5f, 1.0f - 1.0f / 32.0f},
        {EaseType::BounceOut, 0.5f, 0.765625f},
    };
    for (const auto& c : cases) EXPECT_NEAR(ease(c.e, c.p), c.want, 1e-5f) << static_cast<int>(c.e);
    EXPECT_LT(ease(EaseType::BackIn, 0.2f), 0.0f);  // overshoots below the start
    EXPECT_EQ(easeFromName("CircOut"), EaseType::CircOut);
    // Names are matched with their case; an unknown name gives an empty optional and no default
    // curve.
    EXPECT_FALSE(easeFromName("circout").has_value());
}

struct Frames {
    TweenManager m;
    float timeScale = 1.0f;
    void run(int frames, float dt) {
        // The manager receives both clocks on each update, game time first and real time second,
        // and each tween picks the one it follows.
        for (int i = 0; i < frames; ++i) m.update(dt * timeScale, dt);
    }
};

TEST(Tween, FollowsScaledTimeUnlessUnscaled) {
    Frames f;
    f.timeScale = 0.05f;
    float scaled = 0.0f, unscaled = 0.0f;
    f.m.fromTo<float>([&](float v) { scaled = v; }, 0.0f, 10.0f, 1.0f).ease(EaseType::Linear);
    f.m.fromTo<float>([&](float v) { unscaled = v; }, 0.0f, 10.0f, 1.0f).ease(EaseType::Linear).unscaled();
    f.run(4, 0.25f);
    EXPECT_NEAR(scaled, 0.5f, 1e-5f);  // 1 s of real time is 0.05 s of game time
    EXPECT_EQ(unscaled, 10.0f);
    f.timeScale = 1.0f;
    f.run(2, 0.25f);
    // Adds 0.5 s at full speed to the 0.05 s already played: 0.55 of the way to 10.
    EXPECT_NEAR(scaled, 5.5f, 1e-4f);
    EXPECT_EQ(f.m.activeCount(), 1u);
}

TEST(Tween, DefaultEaseIsQuadOutAndEndValueIsExact) {
    Frames f;
    float v = 0.0f;
    auto h = f.m.fromTo<float>([&](float x) { v = x; }, 0.0f, 1.0f, 0.3f);
    f.run(1, 0.15f);
    // Halfway through, QuadOut gives 1 - 0.5² = 0.75, where a linear default would give 0.5.
    EXPECT_NEAR(v, 0.75f, 1e-5f);
    // Brings the total to 0.35 s, past the 0.3 s length. The overshoot must land on exactly 1,
    // hence the exact comparison.
    f.run(2, 0.1f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(h.active());
}

TEST(Tween, StartValueIsReadWhenTheDelayEnds) {
    Frames f;
    glm::vec3 pos(0.0f);
    f.m.to<glm::vec3>([&] { return pos; }, [&](const glm::vec3& p) { pos = p; }, glm::vec3(0, 5, 0), 0.5f)
        .ease(EaseType::Linear)
        .delay(0.5f);
    f.run(1, 0.25f);
    pos = glm::vec3(4, 1, 0);  // moved while the tween waits
    f.run(1, 0.25f);           // the delay ends exactly here: start read, nothing played yet
    EXPECT_EQ(pos, glm::vec3(4, 1, 0));
    f.run(1, 0.25f);
    // Halfway from (4,1,0) to (0,5,0). Had the start been read when the tween was made, x would be
    // 0 here.
    EXPECT_NEAR(pos.x, 2.0f, 1e-5f);
    EXPECT_NEAR(pos.y, 3.0f, 1e-5f);
}

TEST(Tween, EndlessPingPongOfAnIndex) {
    Frames f;
    std::vector<int> seen;
    // Three steps in 0.75 s make one index per frame. A loop count of -1 never ends, so the tween
    // is still active after three legs.
    f.m.fromTo<int>([&](int i) { seen.push_back(i); }, 0, 3, 0.75f).ease(EaseType::Linear).loops(-1, LoopType::PingPong);
    f.run(9, 0.25f);
    // The turning points 3 and 0 appear once each per turn, not twice.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2, 1, 0, 1, 2, 3}));
    EXPECT_EQ(f.m.activeCount(), 1u);
}

TEST(Tween, LoopModesEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        float want;
    } cases[] = {{LoopType::Restart, 2, 1.0f}, {LoopType::PingPong, 2, 0.0f}, {LoopType::Incremental, 3, 3.0f}};
    for (const auto& c : cases) {
        Frames f;
        float v = -1.0f;
        bool done = false;
        f.m.fromTo<float>([&](float x) { v = x; }, 0.0f, 1.0f, 0.5f)
            .ease(EaseType::Linear)
            .loops(c.loops, c.type)
            .onComplete([&] { done = true; });
        // A loop takes two frames, so this stops one frame short of the end and shows that
        // completion is not early.
        f.run(static_cast<int>(c.loops) * 2 - 1, 0.25f);
        EXPECT_FALSE(done);
        f.run(1, 0.25f);
        EXPECT_TRUE(done);
        EXPECT_EQ(v, c.want) << static_cast<int>(c.type);
    }
}

TEST(Tween, CompletionsFireInCreationOrderAndKillByTarget) {
    Frames f;
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0;
    f.m.fromTo<float>([&](float v) { a = v; }, 0, 1, 0.5f).target(7).onComplete([&] { log.push_back("a"); });
    f.m.fromTo<float>([&](float v) { b = v; }, 0, 1, 0.25f).onComplete([&] { log.push_back("b"); });
    f.m.delayedCall(0.5f, [&] { log.push_back("call"); }).target(9);
    f.m.fromTo<float>([&](float v) { c = v; }, 0, 1, 0.5f).target(9).onComplete([&] { log.push_back("c"); });
    // One large step finishes all four at once. Although b is shorter, its callback still comes
    // second, in creation order.
    f.run(1, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "call", "c"}));

    log.clear();
    f.m.fromTo<float>([&](float v) { a = v; }, 0, 2, 1.0f).target(7).onComplete([&] { log.push_back("a2"); });
    f.m.fromTo<float>([&](float v) { c = v; }, 0, 2, 1.0f).target(9).onComplete([&] { log.push_back("c2"); });
    f.m.delayedCall(1.0f, [&] { log.push_back("call2"); }).target(9);
    f.run(1, 0.25f);
    EXPECT_TRUE(f.m.isTweening(9));
    // The count covers the tween of c and the delayed call; both carry target 9.
    EXPECT_EQ(f.m.kill(9), 2);  // silently: no completion, value left where it was
    EXPECT_FALSE(f.m.isTweening(9));
    EXPECT_LT(c, 2.0f);
    EXPECT_EQ(f.m.kill(7, true), 1);  // jumps to the end and completes
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
    EXPECT_EQ(f.m.activeCount(), 0u);
}

// The first two calls fall due in the same update, so the second must be dropped even though its
// time has come.
TEST(Tween, KillAllFromACallbackStopsTheRestOfTheFrame) {
    Frames f;
    int calls = 0;
    f.m.delayedCall(0.1f, [&] { ++calls; f.m.killAll(); });
    f.m.delayedCall(0.1f, [&] { ++calls; });
    f.m.delayedCall(5.0f, [&] { ++calls; });
    f.run(1, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.m.activeCount(), 0u);
}

TEST(Tween, GoneTargetEndsSilently) {
    Frames f;
    bool alive = true, done = false;
    float v = 0;
    // The function given with the target tells whether it still exists. Once it returns false, the
    // tween ends without writing a value or completing.
    f.m.fromTo<float>([&](float x) { v = x; }, 0, 1, 1.0f).target(3, [&] { return alive; }).onComplete([&] { done = true; });
    f.run(1, 0.5f);
    const float before = v;
    alive = false;
    // Long enough to finish the tween if it were still being played.
    f.run(2, 0.5f);
    EXPECT_EQ(v, before);
    EXPECT_FALSE(done);
    EXPECT_EQ(f.m.activeCount(), 0u);
}

TEST(Tween, DelayedCallPausesAndResumes) {
    Frames f;
    int calls = 0;
    auto h = f.m.delayedCall(1.0f, [&] { ++calls; });
    f.run(2, 0.25f);
    h.pause();
    // These 2.5 s must not count. Half a second was used before the pause, so two more frames are
    // needed after resuming.
    f.run(10, 0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(h.status(), TweenStatus::Paused);
    h.resume();
    f.run(1, 0.25f);
    EXPECT_EQ(calls, 0);
    f.run(1, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.active());
    h.kill();  // harmless once done
}

TEST(Tween, TweenMadeInACallbackStartsNextUpdate) {
    Frames f;
    int second = 0;
    // The inner call is made during an update and does not use up that update's time step, so its
    // 0.25 s is counted from the next one.
    f.m.delayedCall(0.25f, [&] { f.m.delayedCall(0.25f, [&] { ++second; }); });
    f.run(1, 0.25f);
    EXPECT_EQ(second, 0);
    f.run(1, 0.25f);
    EXPECT_EQ(second, 1);
}

TEST(Tween, ThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
    Frames f;
    log::Capture cap;
    int other = 0;
    // The exception must not leave update, or the second call, due in the same frame, would be
    // lost.
    f.m.delayedCall(0.1f, [] { throw std::runtime_error("boom"); });
    f.m.delayedCall(0.1f, [&] { ++other; });
    f.run(1, 0.1f);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(cap.contains("boom"));
}

TEST(Sequence, PlaysChildrenBackToBackFromWhereEachStarts) {
    Frames f;
    float angle = 0.0f;
    std::vector<std::string> log;
    // Read when each child starts, not when it is appended: the second tween begins at 1800, where
    // the first one ended.
    auto get = [&] { return angle; };
    auto set = [&](float v) { angle = v; };
    auto seq = f.m.sequence();
    seq.append(f.m.to<float>(get, set, 1800.0f, 1.0f).ease(EaseType::Linear))
        .appendCallback([&] { log.push_back("half"); })
        .append(f.m.to<float>(get, set, 720.0f, 0.5f).ease(EaseType::Linear))
        .appendInterval(0.25f);
    seq.onComplete([&] { log.push_back("done"); });
    EXPECT_EQ(f.m.activeCount(), 1u);  // the children belong to the sequence
    // Ends exactly where the first tween does, and the callback placed there runs in the same
    // frame.
    f.run(2, 0.5f);
    EXPECT_EQ(angle, 1800.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"half"}));
    f.run(1, 0.25f);
    // Halfway from 1800 to 720.
    EXPECT_NEAR(angle, 1260.0f, 1e-3f);
    f.run(1, 0.25f);
    EXPECT_EQ(angle, 720.0f);
    EXPECT_TRUE(seq.active());  // the trailing interval
    f.run(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "done"}));
    EXPECT_FALSE(seq.active());
}

TEST(Sequence, JoinAndKillBeforeStart) {
    Frames f;
    float a = 0, b = 0;
    auto seq = f.m.sequence();
    // The joined tween starts together with the appended one. After 0.25 s, a is a quarter of the
    // way to 1 and b is halfway to 4.
    seq.append(f.m.fromTo<float>([&](float v) { a = v; }, 0, 1, 1.0f).ease(EaseType::Linear))
        .join(f.m.fromTo<float>([&](float v) { b = v; }, 0, 4, 0.5f).ease(EaseType::Linear));
    f.run(1, 0.25f);
    EXPECT_NEAR(a, 0.25f, 1e-6f);
    EXPECT_NEAR(b, 2.0f, 1e-6f);
    // Killing with completion takes both children to their end values, although they had different
    // times left.
    seq.kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 4.0f);
    EXPECT_EQ(f.m.activeCount(), 0u);
}

// A delayed call that kills every tween (itself, the ones before and after
// it, and one it has just made) leaves the scheduler consistent.
TEST(TweenManager, KillAllFromInsideATweensOwnCallbackIsSafe) {
    TweenManager m;
    float before = 0.0f, after = 0.0f;
    bool madeRan = false;
    m.fromTo<float>([&](const float& v) { before = v; }, 0.0f, 1.0f, 1.0f);
    m.delayedCall(0.1f, [&] {
        // Made with no delay during the update, so it would run on the next one if the kill missed
        // it.
        m.delayedCall(0.0f, [&] { madeRan = true; });
        m.killAll();
    });
    m.fromTo<float>([&](const float& v) { after = v; }, 0.0f, 1.0f, 1.0f);
    for (int i = 0; i < 10; ++i) m.update(0.05f, 0.05f);
    // The kill comes in the second update, at 0.1 s, where QuadOut gives 1 - 0.9² = 0.19. One more
    // update would give about 0.28, so the limit of 0.2 catches a tween that lives on.
    EXPECT_LT(before, 0.2f);
    EXPECT_LT(after, 0.2f);
    EXPECT_FALSE(madeRan); // made before the kill, so killed with the rest
    EXPECT_EQ(m.activeCount(), 0u);
}

}  // namespace
}  // namespace engine
