/*
 * Runs tweens on real scene objects through the world's frame loop, not by updating the manager
 * directly. The fixture installs the tween manager into a world whose frames last a fixed 0.25 s,
 * so the progress after a number of steps can be worked out exactly. The tests cover slow motion,
 * unscaled time, spins of several turns, and what happens to tweens when their object is killed by
 * request or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

struct TweenWorld {
    World world;
    TweenManager tweens;
    TweenWorld() {
        // A fixed frame length frees the results from the real clock: four frames are one second
        // before time scaling.
        world.time().fixedFrameDelta(0.25);
        // Links the manager to the world, so world.step() alone advances the tweens.
        TweenSystem::install(world, tweens);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
};

TEST(TransformTweens, MoveRotateAndScaleOnGameTime) {
    // The same checks run at normal speed and at a twentieth of it; the expected values scale with
    // the factor.
    for (float scale : {1.0f, 0.05f}) {
        TweenWorld f;
        f.world.time().timeScale(scale);
        GameObject& parent = GameObject::create("parent");
        parent.transform().position({10, 0, 0});
        GameObject& obj = GameObject::create("bullet", &parent);
        // The target is a world position. The parent already sits at x = 10, so x must hold still
        // while y climbs.
        tweens::move(obj.transform(), {10, 5, 0}, 0.5f, f.tweens).ease(EaseType::Linear);
        tweens::moveLocal(GameObject::create("marker").transform(), {0, 0, 4}, 0.5f, f.tweens);
        tweens::scale(obj.transform(), {2, 2, 2}, 1.0f, f.tweens).ease(EaseType::Linear);
        f.frames(1);
        // One frame is half of the 0.5 s move, so y is 2.5 at full speed and 0.125 in slow motion.
        EXPECT_NEAR(obj.transform().position().y, 2.5f * scale, 1e-4f) << scale;
        EXPECT_NEAR(obj.transform().position().x, 10.0f, 1e-4f);
        EXPECT_NEAR(obj.transform().localScale().x, 1.0f + 0.25f * scale, 1e-4f);
        // At scale 0.05 this is 80 frames of 0.0125 s, one second of game time. With the frame
        // already played, that outlasts the longest tween here.
        f.frames(static_cast<int>(4.0f / scale));
        EXPECT_EQ(obj.transform().position(), vec3(10, 5, 0));
        EXPECT_EQ(obj.transform().localScale(), vec3(2, 2, 2));
        EXPECT_EQ(f.tweens.activeCount(), 0u);
    }
}

TEST(TransformTweens, UnscaledTweensIgnoreSlowMotion) {
    TweenWorld f;
    f.world.time().timeScale(0.05f);
    GameObject& obj = GameObject::create("label");
    tweens::scale(obj.transform(), {3, 3, 3}, 0.5f, f.tweens).ease(EaseType::Linear).unscaled();
    f.frames(1);
    // Half of the 0.5 s has passed in real time, giving 2 on the way from 1 to 3. On game time it
    // would be only 1.05.
    EXPECT_NEAR(obj.transform().localScale().x, 2.0f, 1e-5f);
}

TEST(TransformTweens, MedalSpinSequenceThenSettle) {
    TweenWorld f;
    GameObject& medal = GameObject::create("medal");
    auto seq = f.tweens.sequence();
    // The angles are blended as plain degrees. Treated as orientations, 0 and 1800 would be the
    // same and nothing would turn.
    seq.append(tweens::rotateLocal(medal.transform(), {0, 1800, 0}, 1.0f, f.tweens).ease(EaseType::Linear))
        .append(tweens::rotateLocal(medal.transform(), {0, 720, 0}, 0.5f, f.tweens).ease(EaseType::CircOut));
    f.frames(2);
    EXPECT_NEAR(medal.transform().localEulerAngles().y, 180.0f, 1e-2f);  // 900 degrees, mod 360
    // Two frames finish the first spin at 1800; the next two play the whole second one, from 1800
    // back to 720.
    f.frames(2);
    f.frames(2);
    EXPECT_NEAR(medal.transform().localEulerAngles().y, 0.0f, 1e-2f);  // 720 is a whole number of turns
    EXPECT_FALSE(seq.active());
}

TEST(TransformTweens, DestroyedTargetEndsItsTweensSilentlyAndKillByObject) {
    TweenWorld f;
    GameObject& field = GameObject::create("field");
    GameObject& other = GameObject::create("other");
    std::vector<std::string> log;
    tweens::move(field.transform(), {0, 0, 9}, 1.0f, f.tweens).onComplete([&] { log.push_back("move"); });
    tweens::delayedCall(field, 0.5f, [&] { log.push_back("field call"); }, f.tweens);
    tweens::delayedCall(other, 0.5f, [&] { log.push_back("other call"); }, f.tweens);
    // Lasts exactly one frame, so the setter runs once, with the end value, and logs a frame
    // before the 0.5 s call.
    tweens::value<float>(
        other, [] { return 1.0f; }, [&](const float& a) { log.push_back("alpha " + std::to_string(a)); }, 0.0f,
        0.25f, f.tweens)
        .ease(EaseType::Linear);
    // Counts the move and the delayed call. The false asks for no completion, so neither of them
    // reaches the log.
    EXPECT_EQ(tweens::kill(field, false, f.tweens), 2);
    f.frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"alpha 0.000000", "other call"}));
    log.clear();

    tweens::move(other.transform(), {0, 0, 9}, 1.0f, f.tweens).onComplete([&] { log.push_back("move"); });
    f.frames(1);
    GameObject::destroy(&other);
    // Two seconds, enough for the one second move to have ended if it were still running. An empty
    // log shows that it stopped without its completion callback.
    f.frames(8);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(f.tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace engine
