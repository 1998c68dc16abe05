// Thrown targets: the small body's step, the throw, the slow window, the fall,
// the put-back, pauses, UnFreeze and the throw sound.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "src/targets/AnimationPlayer.h"
#include "src/targets/PhysicalTarget.h"
#include "src/targets/TargetData.h"
#include "src/targets/TargetObject.h"
#include "tests/targets/BreakWorld.h"

namespace targettest {
namespace {

using engine::vec3;
constexpr float kFrame = 1.0f / 60.0f;

// Drives PhysicalTarget through its whole cycle by watching the body's flags: isKinematic turns
// false at the throw, useGravity turns true when the slow window opens, and timeScale returns to 1
// when it closes.
class ThrownTargetTest : public BreakWorld {
protected:
    void SetUp() override {
        BreakWorld::SetUp();
        // This static time outlives a test. Setting it far in the past keeps the sound limit of an
        // earlier test from swallowing the first throw sound here.
        PhysicalTarget::lastSoundTime = -1e9f;
    }
    // Thrown from (0, 0, 10) to (2, 3) in T = 1 s after 0.5 + 1 s.
    PhysicalTarget& thrower(const std::string& name = "thrower", bool scoring = false) {
        // With scoring, the object gets a child whose animation player leads to a live
        // TargetObject, which is what IsValid() needs to be true. The targets vector follows the
        // order of the calls, so targets[0] belongs to the first scoring thrower.
        engine::GameObject& go = engine::GameObject::create(name);
        go.transform().position({0, 0, 10});
        go.add<TargetRigidbody>();
        if (scoring) {
            engine::GameObject& child = engine::GameObject::create("score");
            child.setParent(&go, engine::Reparent::KeepLocal);
            auto& data = child.add<TargetData>();
            auto& player = child.add<AnimationPlayer>();
            data.shape.aniPlayer.reset(&player);
            auto target = std::make_shared<TargetObject>();
            player.targetObj = target;
            targets.push_back(target);
        }
        auto& p = go.add<PhysicalTarget>();
        p.destPosition = {2, 3};
        p.fireDelayTime = 0.5f;
        // The flight time T is destTime less fireDelayTime, here 1.5 - 0.5 = 1 s; equal values
        // leave no flight at all.
        p.destTime = 1.5f;
        p.freezeTimeScale = 0.2f;
        p.freezeResumeTime = 0.5f;
        p.freezeEndTime = 0.5f;
        return p;
    }
    static TargetRigidbody& body(PhysicalTarget& p) { return *p.gameObject().get<TargetRigidbody>(); }
    // Steps until `done` holds (at most `seconds`); the game time it took.
    template <typename F> float until(F done, float seconds = 10.0f) {
        const float t0 = world->time().time();
        for (int i = 0; i < int(seconds * 60) && !done(); ++i)
            step();
        return world->time().time() - t0;
    }
    std::vector<std::shared_ptr<TargetObject>> targets;
};

TEST_F(ThrownTargetTest, TheBodyRotatesThenFallsThenMovesByItsOwnTimeScale) {
    engine::GameObject& go = engine::GameObject::create("rock");
    auto& b = go.add<TargetRigidbody>();
    b.velocity = {1, 0, 0};
    b.angularVelocity = {0, 90, 0};
    b.timeScale = 0.5f;
    step();
    // Half speed makes this frame last 1/120 s for the body, so a spin of 90 degrees a second
    // turns it by 0.75 degrees. Moving with the old velocity would leave y at 0, not g * d * d.
    const float d = kFrame * 0.5f;
    const float g = engine::Physics::gravity().y;
    EXPECT_NEAR(b.velocity.y, g * d, 1e-5f);
    EXPECT_NEAR(go.transform().position().y, g * d * d, 1e-6f); // moved with the new velocity
    EXPECT_NEAR(go.transform().position().x, d, 1e-6f);
    EXPECT_NEAR(engine::eulerFromQuat(go.transform().localRotation()).y, 90 * d, 1e-3f);
    b.isKinematic = true;
    step();
    EXPECT_NEAR(go.transform().position().x, d, 1e-6f);
}

TEST_F(ThrownTargetTest, ThrowFlyStraightSlowDownFallAndComeBack) {
    PhysicalTarget& p = thrower();
    TargetRigidbody& b = body(p);
    step();
    EXPECT_TRUE(b.isKinematic);
    // The spin is picked once, with components from -1 to 1, and is multiplied by 360 at the
    // throw. It is kept here to show that the second throw uses the same one.
    const vec3 spin = p.angularVelocity;
    for (float c : {spin.x, spin.y, spin.z})
        EXPECT_LE(std::abs(c), 1.0f);
    p.PauseAnimation(); // a pause does not hold the first throw
    const float first = until([&] { return !b.isKinematic; });
    EXPECT_NEAR(first, 1.5f, 2 * kFrame);
    // Speed is distance over T: (2 - 0) / 1 and (3 - 0) / 1. The target point has no depth, so z
    // stays 0.
    EXPECT_NEAR(b.velocity.x, 2.0f, 0.05f);
    EXPECT_NEAR(b.velocity.y, 3.0f, 0.05f);
    EXPECT_EQ(b.velocity.z, 0.0f);
    EXPECT_FALSE(b.useGravity);
    EXPECT_EQ(b.angularVelocity, spin * 360.0f);
    // Straight for 0.9 T: then the window's first part.
    const float straight = until([&] { return b.useGravity; });
    EXPECT_NEAR(straight, 0.9f, 2 * kFrame);
    // 0.9 s at 2 units a second is 1.8 units.
    EXPECT_NEAR(p.transform().position().x, 1.8f, 0.1f);
    EXPECT_EQ(b.timeScale, 0.2f);
    // 0.1 T, then freezeResumeTime: the window ends and the velocity changes.
    const vec3 before = b.velocity;
    const float window = until([&] { return b.timeScale == 1.0f; });
    // 0.1 T + 0.5 = 0.6 s of game time; the body's slower time scale does not stretch the window.
    EXPECT_NEAR(window, 0.6f, 3 * kFrame);
    EXPECT_GT(b.velocity.x, 1.9f * before.x);
    EXPECT_GE(b.velocity.y, 0.0f); // a falling body stops falling
    // freezeEndTime + fireDelayTime later: put back and thrown again, same spin.
    const float fall = until([&] { return !b.useGravity; });
    // 0.5 + 0.5 = 1 s. Gravity going off again marks the new throw, and the distance check after
    // it leaves room for a frame of flight, about 0.06 units.
    EXPECT_NEAR(fall, 1.0f, 3 * kFrame);
    EXPECT_NEAR(b.velocity.x, 2.0f, 0.05f);
    EXPECT_NEAR(b.velocity.y, 3.0f, 0.05f);
    EXPECT_EQ(b.angularVelocity, spin * 360.0f);
    EXPECT_LT(engine::length(p.transform().position() - vec3{0, 0, 10}), 0.1f);
}

TEST_F(ThrownTargetTest, UnFreezeEndsTheWindowEarlyAndReleasesAPausedBody) {
    PhysicalTarget& p = thrower();
    TargetRigidbody& b = body(p);
    until([&] { return b.useGravity; });
    // A positive freezeDuration shows that the second part of the window is running, so UnFreeze
    // has a wait to cut short.
    until([&] { return p.freezeDuration > 0.0f; });
    p.UnFreeze();
    step();
    EXPECT_EQ(b.timeScale, 1.0f);
    p.PauseAnimation();
    const vec3 at = p.transform().position();
    step(30); // a pause holds the body and its waits
    EXPECT_EQ(p.transform().position(), at);
    // UnFreeze also lifts a pause: the body is released at once, without ResumeAnimation, and
    // moves on the next step.
    p.UnFreeze();
    EXPECT_FALSE(b.isKinematic);
    step();
    EXPECT_NE(p.transform().position(), at);
}

TEST_F(ThrownTargetTest, ThrowSoundsMarkLiveTargetsAndComeAtMostEveryFiftiethOfASecond) {
    engine::log::Capture log;
    PhysicalTarget& a = thrower("a", true);
    PhysicalTarget& b = thrower("b", true);
    PhysicalTarget& mute = thrower("c", false);
    step();
    EXPECT_TRUE(a.IsValid());
    EXPECT_FALSE(mute.IsValid());
    until([&] { return !body(a).isKinematic; });
    // Both bodies were made alike, so they are thrown in the same frame; that is why the limit
    // leaves one sound from two throws.
    EXPECT_FALSE(body(b).isKinematic);
    auto sounds = [&] {
        int n = 0;
        for (const auto& e : log.entries())
            n += e.text == "targets: sound SE_TARGET_FIRE";
        return n;
    };
    EXPECT_EQ(sounds(), 1); // two throws in one frame
    targets[0]->IsDead(true);
    EXPECT_FALSE(a.IsValid());
    // Four frames are about 0.067 s, longer than the 0.02 s limit, so the next sound is let
    // through. It is played through b, whose target is still alive.
    step(4);
    b.playSound("SE_TARGET_FIRE");
    EXPECT_EQ(sounds(), 2);
}

TEST_F(ThrownTargetTest, AFlightWithoutTimeIsNotThrownAndSaysSoOnce) {
    engine::log::Capture log;
    PhysicalTarget& p = thrower();
    p.destTime = p.fireDelayTime;
    stepSeconds(2.0f);
    // A second attempt by hand, after the timed one, must leave the body kinematic and add no
    // second log line.
    p.addForce();
    EXPECT_TRUE(body(p).isKinematic);
    int lines = 0;
    for (const auto& e : log.entries())
        lines += e.text.find("is not thrown") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
} // namespace targettest
