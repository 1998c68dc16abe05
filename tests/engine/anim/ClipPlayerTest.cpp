/*
 * Drives a ClipPlayer frame by frame with one-property ramps, so the sampled x shows directly how
 * far a clip has run. The tests add clips as named states, start, fade or queue them, advance with
 * update() or apply with sample(), then read the pose, the states' times and weights, and the
 * fired events. Events stay in the player until taken, so a test that skips a frame's events finds
 * them in its next call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"

namespace engine {
namespace {

// A clip moving localPosition.x of the object from `from` to `to` linearly
// over `length` seconds, with events named by their times.
std::shared_ptr<AnimationClip> ramp(const std::string& name, float length, WrapMode wrap, float from,
                                          float to, std::vector<float> eventTimes = {}) {
    std::vector<AnimationEvent> events;
    for (float t : eventTimes) events.push_back({t, "at" + std::to_string(t), {}});
    return std::make_shared<AnimationClip>(
        name, length, wrap,
        std::vector<CurveBinding>{{"", "localPosition.x", AnimationCurve::linear(0.0f, from, length, to)}},
        std::move(events));
}

// Pose values refer to their channel by index, so the property is looked up through channels().
// The ramps here stay between 0 and 22, so -999 cannot be mistaken for a sampled value.
float x(const ClipPlayer& p) {
    for (const auto& v : p.pose())
        if (p.channels()[v.channel].property == "localPosition.x") return v.value;
    return -999.0f;
}

// Empties the player's event list as it reads: a second call returns just what has fired since the
// first.
std::vector<float> firedTimes(ClipPlayer& p) {
    std::vector<float> out;
    for (const auto& e : p.takeEvents()) out.push_back(e.event.time);
    return out;
}

TEST(ClipPlayer, OncePlaysToTheEndFiresEachEventOnceAndRewinds) {
    ClipPlayer p;
    p.addClip(ramp("shoot", 1.0f, WrapMode::Once, 0.0f, 1.0f, {0.0f, 0.5f, 1.0f}));
    ASSERT_TRUE(p.play("shoot"));
    std::vector<float> xs, events;
    for (int i = 0; i < 4; ++i) {
        // Steps of 0.25 s add up without rounding in binary floating point, which is why the times
        // and values below can be compared exactly.
        p.update(0.25f);
        xs.push_back(x(p));
        for (float t : firedTimes(p)) events.push_back(t);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // The event at 0 fires in the first update although playback starts exactly on it, and the
    // event at 1 fires in the update that ends the clip.
    EXPECT_EQ(events, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_FALSE(p.isPlaying());
    // The time is back at 0 while the pose of that same update still held the end value, 1.
    EXPECT_EQ(p.state("shoot")->time(), 0.0f);
    p.update(0.25f);
    EXPECT_TRUE(p.pose().empty());  // nothing plays: the object keeps the end pose
    EXPECT_TRUE(firedTimes(p).empty());
}

TEST(ClipPlayer, LoopFiresEveryEventOncePerPass) {
    ClipPlayer p;
    p.addClip(ramp("idle", 1.0f, WrapMode::Loop, 0.0f, 1.0f, {0.0f, 0.5f, 1.0f}));
    p.play("idle");
    std::vector<float> events;
    for (int i = 0; i < 15; ++i) {  // 2.4 passes at 0.16 s a frame
        p.update(0.16f);
        for (float t : firedTimes(p)) events.push_back(t);
    }
    // Two full passes give three events each, and the third stands at 0.4 s, past the event at 0
    // but short of 0.5. The end of one pass and the start of the next are the same instant, yet
    // both events fire, the end first.
    EXPECT_EQ(events, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f, 0.0f}));
    EXPECT_TRUE(p.isPlaying());
    // 0.16 has no exact binary form and is added 15 times, hence the tolerance.
    EXPECT_NEAR(p.state("idle")->time(), 0.4f, 1e-4f);
    EXPECT_NEAR(p.state("idle")->normalizedTime(), 0.4f, 1e-4f);
}

TEST(ClipPlayer, NegativeSpeedPlaysBackwardsFromTheEnd) {
    ClipPlayer p;
    AnimationState* s = p.addClip(ramp("pull", 2.0f, WrapMode::Once, 0.0f, 4.0f, {0.0f, 2.0f}));
    s->speed(-1.0f);
    // A backward state has to be placed at its end before it starts; play() keeps that time. The
    // clip maps 2 s to x = 4, so 0.5 s of play leaves 1.5 s and x = 3.
    s->normalizedTime(1.0f);
    EXPECT_EQ(s->length(), 2.0f);  // not divided by the speed
    p.play("pull");
    p.update(0.5f);
    EXPECT_FLOAT_EQ(x(p), 3.0f);
    EXPECT_EQ(firedTimes(p), (std::vector<float>{2.0f}));
    p.update(1.0f);
    EXPECT_FLOAT_EQ(x(p), 1.0f);
    // Just 0.5 s is left of this 1 s step. The time stops at 0 instead of going negative, and the
    // event at 0 still fires.
    p.update(1.0f);
    EXPECT_FLOAT_EQ(x(p), 0.0f);
    EXPECT_EQ(firedTimes(p), (std::vector<float>{0.0f}));
    EXPECT_FALSE(p.isPlaying());
}

TEST(ClipPlayer, ClampForeverHoldsTheEndAndKeepsPlaying) {
    ClipPlayer p;
    p.addClip(ramp("pull", 0.5f, WrapMode::ClampForever, 0.0f, 2.0f, {0.5f}));
    p.play("pull");
    // The second update reaches the end at 0.5 s. The four after it must neither fire the event
    // again nor move the time on towards 1.5 s.
    int fired = 0;
    for (int i = 0; i < 6; ++i) {
        p.update(0.25f);
        fired += static_cast<int>(p.takeEvents().size());
    }
    EXPECT_EQ(x(p), 2.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(p.isPlaying("pull"));
    EXPECT_EQ(p.state("pull")->time(), 0.5f);
}

TEST(ClipPlayer, CrossFadeBlendsByWeight) {
    ClipPlayer p;
    // Both ramps are flat, so the playing times do not affect x: with weights that sum to 1 it is
    // 10 times the weight of pull.
    p.addClip(ramp("idle", 1.0f, WrapMode::Loop, 0.0f, 0.0f));
    p.addClip(ramp("pull", 1.0f, WrapMode::ClampForever, 10.0f, 10.0f));
    p.play("idle");
    p.update(0.1f);
    ASSERT_TRUE(p.crossFade("pull"));  // the default fade: 0.3 s
    p.update(0.15f);
    EXPECT_NEAR(p.state("idle")->weight(), 0.5f, 1e-5f);
    EXPECT_NEAR(p.state("pull")->weight(), 0.5f, 1e-5f);
    EXPECT_NEAR(x(p), 5.0f, 1e-4f);
    // 0.225 s of the 0.3 s fade have passed: pull weighs 0.75, so x = 7.5.
    p.update(0.075f);
    EXPECT_NEAR(x(p), 7.5f, 1e-4f);
    // This passes the end of the fade (0.325 s). Idle is stopped and rewound and adds nothing
    // more, so x is exactly 10.
    p.update(0.1f);
    EXPECT_EQ(x(p), 10.0f);
    EXPECT_FALSE(p.isPlaying("idle"));
    EXPECT_EQ(p.state("idle")->time(), 0.0f);
    EXPECT_EQ(p.state("pull")->weight(), 1.0f);
}

TEST(ClipPlayer, QueuedStatesPlayBackToBackWithTheTimeLeftOver) {
    ClipPlayer p;
    p.addClip(ramp("a", 0.5f, WrapMode::Once, 0.0f, 1.0f));
    // The event at 0 shows that b runs from its very start, although its first sampled time is
    // already 0.1 s.
    p.addClip(ramp("b", 0.5f, WrapMode::Once, 10.0f, 11.0f, {0.0f}));
    AnimationState* c = p.addClip(ramp("c", 1.0f, WrapMode::Once, 20.0f, 22.0f));
    c->speed(-1.0f);
    c->normalizedTime(1.0f);  // set up before queueing: kept while others play
    p.play("a");
    p.queue("b");
    p.queue("c");
    p.update(0.4f);
    EXPECT_NEAR(x(p), 0.8f, 1e-5f);
    p.update(0.2f);  // a ends 0.1 s into this frame
    EXPECT_TRUE(p.isPlaying("b"));
    EXPECT_FALSE(p.isPlaying("a"));
    // b rises by 2 a second, so the 0.1 s carried over from a gives 10 + 0.2.
    EXPECT_NEAR(x(p), 10.2f, 1e-5f);
    EXPECT_EQ(firedTimes(p), (std::vector<float>{0.0f}));
    p.update(0.5f);  // b ends 0.1 s in: c starts from its end, backwards
    EXPECT_TRUE(p.isPlaying("c"));
    // c also rises by 2 a second; 0.1 s back from its end is 0.9 s, so x = 20 + 1.8.
    EXPECT_NEAR(x(p), 21.8f, 1e-4f);
    p.update(1.0f);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FLOAT_EQ(x(p), 20.0f);
}

// A ClampForever state keeps playing after its end, so the queue cannot wait for it to stop.
// Reaching the end is the cue, and starting shoot is what stops pull.
TEST(ClipPlayer, QueueWaitsForAClampedStateToReachItsEnd) {
    ClipPlayer p;
    p.addClip(ramp("pull", 0.5f, WrapMode::ClampForever, 0.0f, 1.0f));
    p.addClip(ramp("shoot", 0.5f, WrapMode::Once, 5.0f, 6.0f));
    p.play("pull");
    p.queue("shoot");
    p.update(0.25f);
    EXPECT_FALSE(p.isPlaying("shoot"));
    p.update(0.25f);  // pull reaches its end: the queue starts on the next update
    p.update(0.25f);
    EXPECT_TRUE(p.isPlaying("shoot"));
    EXPECT_FALSE(p.isPlaying("pull"));
}

TEST(ClipPlayer, PlayKeepsTheCurrentTimeStopAndRewindResetIt) {
    ClipPlayer p;
    p.addClip(ramp("a", 1.0f, WrapMode::Once, 0.0f, 1.0f));
    p.addClip(ramp("b", 1.0f, WrapMode::Once, 0.0f, 1.0f));
    p.play("a");
    p.update(0.25f);
    // Playing a state that is already playing does not restart it.
    p.play("a");
    EXPECT_EQ(p.state("a")->time(), 0.25f);
    p.rewind("a");
    EXPECT_EQ(p.state("a")->time(), 0.0f);
    p.update(0.5f);
    p.play("b");  // stops a, which rewinds
    EXPECT_FALSE(p.isPlaying("a"));
    EXPECT_EQ(p.state("a")->time(), 0.0f);
    p.stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_FALSE(p.play("missing"));
    EXPECT_FALSE(p.queue("missing"));
    EXPECT_FALSE(p.crossFade("missing"));
}

TEST(ClipPlayer, SampleAppliesTheCurrentTimesWithoutAdvancing) {
    ClipPlayer p;
    p.addClip(ramp("a", 1.0f, WrapMode::Once, 0.0f, 4.0f, {0.0f}));
    // Set before play(), which keeps it; the ramp to 4 then gives x = 2 at 0.5 s.
    p.state("a")->time(0.5f);
    p.play("a");
    p.sample();
    EXPECT_EQ(x(p), 2.0f);
    EXPECT_EQ(p.state("a")->time(), 0.5f);
    EXPECT_TRUE(p.takeEvents().empty());
    p.stop();
    p.sample();
    EXPECT_TRUE(p.pose().empty());
}

TEST(ClipPlayer, StatesByNameInInsertionOrderWithAliases) {
    ClipPlayer p;
    auto clip = ramp("turn", 1.0f, WrapMode::Once, 0.0f, 1.0f);
    AnimationState* first = p.addClip(clip);
    // Without an alias a state takes the clip's name. An alias lets one clip serve several states,
    // and their hashes differ although the clip is shared.
    AnimationState* left = p.addClip(clip, "left");
    p.addClip(clip, "right");
    ASSERT_EQ(p.stateCount(), 3u);
    EXPECT_EQ(p.stateAt(0)->name(), "turn");
    EXPECT_EQ(p.stateAt(1)->name(), "left");
    EXPECT_NE(first->hash(), left->hash());
    EXPECT_NE(first->hash(), 0);
    // Adding under a name in use swaps the clip inside the existing state, so pointers held to
    // that state stay valid.
    EXPECT_EQ(p.addClip(ramp("other", 2.0f, WrapMode::Loop, 0, 1), "left"), left);  // same state, new clip
    EXPECT_EQ(left->length(), 2.0f);
    EXPECT_EQ(p.addClip(nullptr), nullptr);
    EXPECT_EQ(p.state("nope"), nullptr);
    EXPECT_TRUE(p.removeClip("right"));
    EXPECT_EQ(p.stateCount(), 2u);
    EXPECT_EQ(p.channels().size(), 1u);  // one property of one node
}

}  // namespace
}  // namespace engine
