// The bow's animation node and the crosshair's clips. (The particle effects
// are tested apart: the animation and render headers do not meet in one file.)

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/World.h"
#include "src/shooting/Bow.h"
#include "src/shooting/CrosshairObject.h"

namespace shootingtest {
namespace {

// The clips have no curves and no events, so they move nothing and just give the tests something
// to see playing. They loop, so a clip doesn't end by itself between two checks.
engine::Animation& withClips(engine::GameObject& o, std::initializer_list<const char*> names) {
    auto& anim = o.add<engine::Animation>();
    for (const char* n : names)
        anim.addClip(std::make_shared<engine::AnimationClip>(n, 1.0f, engine::WrapMode::Loop,
                                                             std::vector<engine::CurveBinding>{},
                                                             std::vector<engine::AnimationEvent>{}));
    return anim;
}

// Holds a crosshair whose player has the clips the tests ask for. The world is declared first, so
// it exists before the constructor body creates objects and outlives the two pointers.
class Rig : public ::testing::Test {
protected:
    Rig() {
        world.time().fixedFrameDelta(0.02);
        engine::GameObject& model = engine::GameObject::create("crosshair");
        anim = &withClips(model, {"idle", "pull", "shoot", "shake", "head", "aim", "intro"});
        crosshair = &model.add<CrosshairObject>();
        crosshair->m_anim = anim;
    }
    engine::World world;
    engine::Animation* anim = nullptr;
    CrosshairObject* crosshair = nullptr;
};

TEST_F(Rig, TheCrosshairStartsIdleAndPlaysEachChangeOnce) {
    world.step();
    EXPECT_EQ(crosshair->mCurStatus, Bow_Anim::idle);
    EXPECT_TRUE(anim->isPlaying("idle"));

    crosshair->PlayAnim(Bow_Anim::shoot, 1.0f);
    EXPECT_TRUE(anim->isPlaying("shoot"));
    // Stopping the player by hand makes a restart visible: the same state asked for again starts
    // nothing, so callers may repeat PlayAnim every frame.
    anim->stop();
    crosshair->PlayAnim(Bow_Anim::shoot, 1.0f);
    EXPECT_FALSE(anim->isPlaying());

    crosshair->PlayAnim(Bow_Anim::pull, 2.5f);
    EXPECT_TRUE(anim->isPlaying("pull"));
    EXPECT_FLOAT_EQ(anim->state("pull")->speed(), 2.5f);
}

TEST_F(Rig, IntroOnlyChangesTheStateSoIdleFollows) {
    world.step();
    // The idle clip from the first step is stopped, so that anything playing afterwards must come
    // from the calls below.
    anim->stop();
    crosshair->PlayAnim(Bow_Anim::intro, 3.0f);
    EXPECT_EQ(crosshair->mCurStatus, Bow_Anim::intro);
    EXPECT_FALSE(anim->isPlaying());
    // The state is intro by now, so idle counts as a change and plays. Had it stayed idle, this
    // call would be ignored as a repeat.
    crosshair->PlayAnim(Bow_Anim::idle, 1.0f);
    EXPECT_TRUE(anim->isPlaying("idle"));
}

TEST_F(Rig, TheHeadFlashPlaysHeadOrAim) {
    crosshair->OnHeadShot(true);
    EXPECT_TRUE(anim->isPlaying("head"));
    crosshair->OnHeadShot(false);
    EXPECT_TRUE(anim->isPlaying("aim"));
    // Without a player nothing happens.
    crosshair->m_anim = nullptr;
    crosshair->OnHeadShot(true);
    crosshair->PlayAnim(Bow_Anim::shake, 1.0f);
    // The state is recorded even without a player, so mCurStatus alone does not tell that a clip
    // is running.
    EXPECT_EQ(crosshair->mCurStatus, Bow_Anim::shake);
}

TEST_F(Rig, TheBowFindsItsAnimationNodeAndCrosshairAnchor) {
    engine::GameObject& model = engine::GameObject::create("bow");
    Bow& bow = model.add<Bow>();
    EXPECT_EQ(bow.animNode(), nullptr);
    EXPECT_EQ(bow.trans_CrossFire(), nullptr);

    engine::GameObject& grip = engine::GameObject::create("grip", &model);
    // The node sits two levels below the bow, so the search has to go deeper than direct children.
    engine::GameObject& node = engine::GameObject::create("anim_node", &grip);
    EXPECT_EQ(bow.animNode(), nullptr); // a node without a player
    engine::Animation& player = withClips(node, {"pull"});
    // The earlier lookups found nothing, and that miss is not kept: a player added later is still
    // found.
    EXPECT_EQ(bow.animNode(), &player);

    engine::GameObject& anchor = engine::GameObject::create("anchor");
    bow.mTransCrossHair = &anchor;
    EXPECT_EQ(bow.trans_CrossFire(), &anchor);
    engine::GameObject::destroyImmediate(&anchor);
    // A destroyed anchor reads as null, not as a dangling pointer.
    EXPECT_EQ(bow.trans_CrossFire(), nullptr);
    EXPECT_STREQ(Bow_AnimName(Bow_Anim::shake), "shake");
}

} // namespace
} // namespace shootingtest
