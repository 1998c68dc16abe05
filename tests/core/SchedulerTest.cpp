/*
 * Steps C++20 coroutines through the scheduler and compares a log in which each note carries its
 * frame number. The fixture advances frame and time by hand before each update, so every wait has
 * an exact expected frame. What a fiber yields picks the wait: nothing, a frame count, seconds or
 * another routine's node. Within a pass the routine started last runs first, and several expected
 * logs depend on that order. The fibers hold the fixture by reference, so they must not be resumed
 * after it is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "src/core/CoroutineScheduler.h"

namespace {

using Tarvo::Framework::CoroutineNode;
using Tarvo::Framework::CoroutineScheduler;
using Tarvo::Framework::Fiber;
using Tarvo::Framework::YieldValue;

struct SchedFixture : ::testing::Test {
    CoroutineScheduler s;
    std::vector<std::string> log;
    int frame = 0;
    float time = 0.0f;
    // One pass per frame, `dt` seconds of game time each.
    void pass(float dt = 0.1f) {
        // Frame and time move before the update, so the first pass is frame 1 and notes written
        // during a pass carry its number.
        ++frame;
        time += dt;
        s.UpdateAllCoroutines(frame, time);
    }
    void note(const std::string& what) { log.push_back(what + "@" + std::to_string(frame)); }
};

// Needs one pass more than it has steps: with 3 it notes in passes 1 to 3 and leaves the loop in
// pass 4.
Fiber yieldsNothing(SchedFixture& f, int steps) {
    for (int i = 0; i < steps; ++i) {
        f.note("n");
        co_yield {};
    }
}

TEST_F(SchedFixture, StartsAtTheNextPassAndStepsOncePerFrame) {
    s.StartCoroutine(yieldsNothing(*this, 3));
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 4; ++i) pass();
    EXPECT_EQ(log, (std::vector<std::string>{"n@1", "n@2", "n@3"}));
    EXPECT_FALSE(s.HasCoroutines());
    // A fiber with no coroutine behind it gives a null node instead of an entry in the list.
    EXPECT_EQ(s.StartCoroutine(Fiber{}), nullptr);
}

// The type of the yielded value decides the unit: an int counts frames, a float counts seconds.
Fiber framesThenSeconds(SchedFixture& f) {
    f.note("start");
    co_yield 3;
    f.note("frames");
    co_yield 1.0f;
    f.note("second");
}

TEST_F(SchedFixture, FrameAndTimeWaits) {
    s.StartCoroutine(framesThenSeconds(*this));
    // 0.25 is exact in binary, so the time reaches 2.0 precisely at frame 8; steps of 0.1 could
    // round and shift the result by a frame.
    for (int i = 0; i < 20; ++i) pass(0.25f);
    // started at frame 1, +3 frames -> 4; at frame 4 time is 1.0, +1 s -> 2.0 at frame 8
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "frames@4", "second@8"}));
}

// The node is taken by value so the coroutine frame owns a share of it; a reference could dangle
// once the fiber is suspended.
Fiber waitFor(SchedFixture& f, std::shared_ptr<CoroutineNode> other) {
    co_yield other;
    f.note("other done");
}

TEST_F(SchedFixture, WaitingOnAnotherRoutine) {
    auto worker = s.StartCoroutine(yieldsNothing(*this, 2));
    // Started second, so it is looked at before the worker in each pass. In pass 3 the worker
    // finishes after the waiter's turn, which costs one more pass.
    s.StartCoroutine(waitFor(*this, worker));
    for (int i = 0; i < 6; ++i) pass();
    // the worker ends in pass 3 (its third step finds no more); the waiter resumes in pass 4
    EXPECT_EQ(log, (std::vector<std::string>{"n@1", "n@2", "other done@4"}));
    EXPECT_TRUE(worker->Finished());
}

// Starts a routine while the scheduler is walking its list. The newcomer must not run in this
// pass, and in the next one it comes ahead of its parent.
Fiber spawner(SchedFixture& f) {
    f.note("parent");
    f.s.StartCoroutine(yieldsNothing(f, 1));
    co_yield {};
    f.note("parent again");
}

TEST_F(SchedFixture, ARoutineStartedDuringAPassWaitsForTheNext) {
    s.StartCoroutine(spawner(*this));
    pass();
    EXPECT_EQ(log, std::vector<std::string>{"parent@1"});
    pass();
    EXPECT_EQ(log, (std::vector<std::string>{"parent@1", "n@2", "parent again@2"}));
}

Fiber nonPositiveWaits(SchedFixture& f) {
    co_yield 0;
    f.note("after 0 frames");
    co_yield -5;
    f.note("after -5 frames");
    co_yield 0.0f;
    f.note("after 0 s");
    // A double is accepted as seconds, just like a float.
    co_yield -2.0;
    f.note("after -2 s");
}

TEST_F(SchedFixture, WaitsAtOrBelowZeroResumeAtTheNextPass) {
    s.StartCoroutine(nonPositiveWaits(*this));
    frame = -1;  // the first pass is frame 0, time 0: a yield of 0 must not stall
    time = -0.1f;
    // Five passes cover frames 0 to 4: the first only reaches `co_yield 0`, and each later one
    // gets past a single wait.
    for (int i = 0; i < 5; ++i) pass(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"after 0 frames@1", "after -5 frames@2", "after 0 s@3", "after -2 s@4"}));
}

struct Unsupported {};

Fiber badYield(SchedFixture& f) {
    f.note("bad");
    co_yield Unsupported{};
    f.note("never");
}

Fiber throws(SchedFixture& f) {
    f.note("throws");
    throw std::runtime_error("routine broke");
    // Not reached, but this keyword makes the function a coroutine. Without it the throw would
    // happen at the call, outside the scheduler.
    co_return;
}

TEST_F(SchedFixture, UnsupportedYieldsAndFailuresEndOnlyThatRoutine) {
    engine::log::Capture cap;
    s.StartCoroutine(yieldsNothing(*this, 2));
    s.StartCoroutine(badYield(*this));
    s.StartCoroutine(throws(*this));
    pass();
    pass();
    // The third pass lets yieldsNothing find its loop finished, so the list is empty at the end.
    pass();
    EXPECT_EQ(log, (std::vector<std::string>{"throws@1", "bad@1", "n@1", "n@2"}));
    EXPECT_TRUE(cap.contains("CoroutineScheduler: Unexpected coroutine yield type: "));
    EXPECT_TRUE(cap.contains("Unsupported"));
    EXPECT_TRUE(cap.contains("routine broke"));
    EXPECT_FALSE(s.HasCoroutines());
}

Fiber bundleRequest(SchedFixture& f) {
    co_yield YieldValue::AssetBundleRequest();
    f.note("next pass");
}

// The request is reported in the log and otherwise acts like an empty yield: the fiber goes on at
// frame 2.
TEST_F(SchedFixture, AssetBundleRequestIsLoggedWithoutAWait) {
    engine::log::Capture cap;
    s.StartCoroutine(bundleRequest(*this));
    pass();
    pass();
    EXPECT_TRUE(cap.contains("AssetBundleCreateRequest"));
    EXPECT_EQ(log, std::vector<std::string>{"next pass@2"});
}

// Clears the list from inside its own step and then suspends, so the scheduler gets back a routine
// it has already forgotten.
Fiber stopper(SchedFixture& f) {
    f.note("stop");
    f.s.StopAllCoroutines();
    co_yield {};
}

TEST_F(SchedFixture, StopAllForgetsEverythingEvenMidPass) {
    s.StartCoroutine(yieldsNothing(*this, 5));
    s.StartCoroutine(stopper(*this));  // at the head: runs first
    pass();
    pass();
    // No "n@1": the other routine was dropped before its turn in the same pass.
    EXPECT_EQ(log, std::vector<std::string>{"stop@1"});
    EXPECT_FALSE(s.HasCoroutines());
}

}  // namespace
