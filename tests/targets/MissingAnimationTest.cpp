/*
 * Runs one animation repair on a small hierarchy and checks what each receiver ends up with. The
 * fixture's row pairs object paths with asset names; the repair takes the clip from the pooled
 * anim_src object and gives it to the root, the dummy and the legs. The same call also places the
 * target's parts, so the starting rotation and positions are set to values that must change.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "tests/targets/MissingFixture.h"

namespace {

using namespace missingtest;

TEST_F(MissingTest, AnimationRepairsLoopThePooledClipOnEachReceiver) {
    GameObject& target = GameObject::create("wave_target");
    auto& rootAnim = target.add<engine::Animation>();
    GameObject& dummy = path(&target, "move_target_B03/Dummy001");
    dummy.add<engine::Animation>();
    dummy.transform().localEulerAngles({10, 20, 30});
    GameObject& s = path(&dummy, "move target_B_S");
    s.transform().localPosition({1, 1, 1});
    GameObject& b = path(&target, "move_target_B03/move target_B");
    GameObject& legs = path(&target, "legs");
    auto& legsAnim = legs.add<engine::Animation>();

    engine::log::Capture logs;
    // Paths and assets pair up by index. "legs" comes twice, first with "#" and later with
    // anim_src, and must still end up looping the clip.
    Target_Missing::MakeUpAnimation("CmsMove@MoveTargetCircleWave", &target);
    ASSERT_NE(pooled("anim_src"), nullptr);
    EXPECT_FALSE(pooled("anim_src")->activeSelf());
    auto clip = pooled("anim_src")->get<engine::Animation>()->clip();
    ASSERT_TRUE(clip);
    // For the dummy, back() picks the player added by the repair, since front() is the one made
    // above.
    for (engine::Animation* anim : {&rootAnim, dummy.getAll<engine::Animation>().back(), &legsAnim}) {
        EXPECT_EQ(anim->clip(), clip);
        ASSERT_NE(anim->state("wave"), nullptr);
        EXPECT_EQ(anim->state("wave")->wrapMode(), engine::WrapMode::Loop);
        EXPECT_TRUE(anim->isPlaying("wave"));
    }
    // "@add#" gave the dummy a second player; the first is untouched.
    ASSERT_EQ(dummy.getAll<engine::Animation>().size(), 2u);
    EXPECT_EQ(dummy.getAll<engine::Animation>().front()->clip(), nullptr);
    // The sixth asset has no path: skipped with a warning.
    EXPECT_TRUE(logs.contains("names no path for animation anim_src"));
    // setTransform's placements for this target.
    EXPECT_NEAR(glm::length(glm::eulerAngles(dummy.transform().localRotation())), 0.0f, 1e-4);
    EXPECT_NEAR(s.transform().localEulerAngles().x, 270.0f, 1e-3);
    EXPECT_EQ(s.transform().localPosition(), engine::vec3(0.0f));
    EXPECT_EQ(b.transform().localPosition(), engine::vec3(0, 9, 0));
}

} // namespace
