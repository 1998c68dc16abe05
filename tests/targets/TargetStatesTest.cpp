// Activation, the control clip, pausing and the animation states of a target.

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "src/targets/AnimationExt.h"
#include "src/targets/AnimationPlayer.h"
#include "src/targets/TargetKinds.h"
#include "src/targets/TargetObject.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

// A player whose answers a test sets; it records the states asked of it.
class ScriptedPlayer : public AnimationPlayer {
public:
    // The value each state method returns. Above 0 it is taken as the result of the animation; 0
    // makes the target fall back to its own clip.
    float answer = 0.0f;
    // True tells the target that the player has dealt with the stop, pause or resume itself.
    bool handles = false;
    std::vector<std::string> calls;
    bool StopAnimation() override { return handles; }
    bool PauseAnimation() override { return handles; }
    bool ResumeAnimation() override { return handles; }
    float idle() override { return note("idle"); }
    float reaction() override { return note("reaction"); }
    float hit(const engine::vec3&, const engine::vec3&) override { return note("hit"); }
    float death(const engine::vec3&, const engine::vec3&) override { return note("death"); }
    float explorsion() override { return note("explorsion"); }

private:
    // Records the call even when the answer is 0, so a test can tell a refused state from one that
    // was never asked for.
    float note(const char* s) {
        calls.push_back(s);
        return answer;
    }
};

// Builds ring targets from configuration rows and drives them through activation, pausing and
// animation states, with clips of known length so that times and speeds can be checked as numbers.
class TargetStatesTest : public TargetWorld {
protected:
    void SetUp() override {
        TargetWorld::SetUp();
        for (const char* c : {"idle", "wait", "reaction", "aim"})
            writeClip(c, 1.0f);
        // The second argument is the clip's length in seconds and the third how far it moves along
        // x: this clip goes 1 unit in 0.2 seconds.
        writeClip("push_stay", 0.2f, 1.0f);
        writeClip("swing", 0.5f);
        writeClip("move", 2.0f, 3.0f);
        addScores(1, {10, 9, 8});
    }
    // A ring target whose hit/death node holds the state clips.
    void writeRing(const std::string& name, const Json& extraComponents = Json::array()) {
        Json tpl = ringTarget(name, 3);
        Json clips = Json::array();
        for (const char* c : {"idle", "wait", "reaction", "aim"})
            clips.push_back(std::string("Prefabs/AnimationClips/") + c);
        // Automatic playing is off, so a clip found playing on this node was started by the
        // target.
        tpl["children"][0]["components"] = Json::array(
            {{{"type", "Animation"}, {"fields", {{"clips", clips}, {"playAutomatically", false}}}}});
        for (const auto& c : extraComponents)
            tpl["components"].push_back(c);
        writeTemplate(name, tpl);
    }
    std::shared_ptr<TargetObject> build(const Row& row) {
        auto t = TargetObject::GetTarget(&host, row, host.root, "", nullptr, false, false);
        // EXPECT is used because ASSERT macros return without a value and so do not compile in a
        // function that returns one.
        EXPECT_TRUE(t);
        return t;
    }
    // A missing animation or clip gives -1, which keeps it apart from 0, the speed of a clip that
    // is held still.
    float ctrlSpeed(TargetObject& t, const std::string& clip) {
        engine::AnimationState* s = t.m_aniEventCtrl ? t.m_aniEventCtrl->state(clip) : nullptr;
        return s ? s->speed() : -1.0f;
    }
};

TEST_F(TargetStatesTest, VisibilityAndLivesByTheAttributeWord) {
    writeRing("ring");
    struct Case {
        int32_t attrib;
        bool shatter, deadBefore, shownBefore, first;
        bool shown, dead;
        int32_t life; // lives after (3 configured; 1 left before)
    };
    // The attribute is read as bits. 66 is 64 + 2: bit 2 alone would hide this dead target, but in
    // shatter mode it comes out alive and shown, like the row for 0.
    const Case cases[] = {
        {0, false, true, false, false, true, false, 1},   // always alive and shown
        {1, false, false, true, false, false, true, 1},   // always dead and hidden
        {8, false, true, false, false, true, false, 3},   // reborn with full lives
        {8, false, false, true, true, true, false, 3},    // first activation: full lives
        {8, false, false, false, false, false, false, 1}, // alive later: unchanged
        {2, false, false, false, false, true, false, 1},  // shown exactly when alive
        {2, false, true, true, false, false, true, 1},
        {4, false, true, true, false, true, true, 1}, // penetrative dead: left as it is
        {4, false, false, false, false, true, false, 1},
        {66, true, true, false, false, true, false, 1}, // shatter mode reads 0
    };
    for (const Case& c : cases) {
        shatterMode(c.shatter);
        Row row = addRow(5, "ring", c.attrib, 3);
        auto t = build(row);
        // The state is forced after the build and before Activate. Three lives are configured and
        // one is left, so a 3 afterwards means a refill and a 1 means the count was not touched.
        t->m_life = 1;
        t->IsDead(c.deadBefore);
        t->m_objShape->setActive(c.shownBefore);
        t->animFirstPlay = c.first;
        t->Activate();
        EXPECT_EQ(t->m_objShape->activeSelf(), c.shown) << "attrib " << c.attrib << " dead " << c.deadBefore;
        EXPECT_EQ(t->IsDead(), c.dead) << "attrib " << c.attrib << " dead " << c.deadBefore;
        EXPECT_EQ(t->m_life, c.life) << "attrib " << c.attrib << " dead " << c.deadBefore;
    }
}

TEST_F(TargetStatesTest, TheControlClipStartsAtOnceOnlyInsideTheStartDelayWindow) {
    writeRing("ring");
    // The window is open at both ends: 0.0099 on either side of zero starts at once, while exactly
    // 0.01 waits.
    const std::pair<float, bool> cases[] = {
        {0.0f, true}, {0.0099f, true}, {-0.0099f, true}, {0.01f, false}, {-0.01f, false}};
    for (auto [delay, atOnce] : cases) {
        Row row = addRow(5, "ring", 2, 1);
        row->CtrlAniFileName = "swing";
        row->CtrlAniSpeed = 2.0f;
        row->CtrlAniStartDelay = delay;
        auto t = build(row);
        t->Activate();
        EXPECT_EQ(t->animPlayed, atOnce) << delay;
        // A waiting clip is already playing but at speed 0, which is why isPlaying holds in both
        // cases and only the speed tells them apart.
        EXPECT_EQ(ctrlSpeed(*t, "swing"), atOnce ? 2.0f : 0.0f) << delay;
        EXPECT_TRUE(t->m_aniEventCtrl->isPlaying("swing")) << delay;
    }
    Row row = addRow(5, "ring", 2, 1);
    row->CtrlAniFileName = "swing";
    row->CtrlAniStartDelay = 0.01f;
    auto t = build(row);
    t->Activate();
    // Two steps are enough to run out the 0.01 second delay. The row sets no speed, and the clip
    // then runs at 1.
    step(2);
    EXPECT_TRUE(t->animPlayed);
    EXPECT_EQ(ctrlSpeed(*t, "swing"), 1.0f);
}

TEST_F(TargetStatesTest, RebornTargetsRestartTheControlClipAtEveryActivation) {
    writeRing("ring");
    // The second value adds bit 8, the reborn bit, to the same base attribute.
    for (int32_t attrib : {2, 8 | 2}) {
        Row row = addRow(5, "ring", attrib, 1);
        row->CtrlAniFileName = "move";
        auto t = build(row);
        t->Activate();
        stepSeconds(0.5f);
        // The clip lasts 2 seconds, so half a second in it is still running. The reborn target
        // goes back to near 0, and the other one carries on from about 0.5.
        t->Activate();
        const float time = t->m_aniEventCtrl->state("move")->time();
        if (attrib & 8)
            EXPECT_LT(time, 0.05f);
        else
            EXPECT_GT(time, 0.4f);
    }
}

TEST_F(TargetStatesTest, APausedDelayedStartWaitsForTheNextActivation) {
    writeRing("ring");
    Row row = addRow(5, "ring", 2, 1);
    row->CtrlAniFileName = "move";
    row->CtrlAniStartDelay = 0.5f;
    auto t = build(row);
    t->Activate();
    stepSeconds(0.25f);
    t->PauseAnimation();
    t->ResumeAnimation(); // a resume alone leaves the delayed start paused
    stepSeconds(1.0f);
    EXPECT_FALSE(t->animPlayed);
    EXPECT_EQ(ctrlSpeed(*t, "move"), 0.0f);
    // 0.25 of the 0.5 seconds had passed before the pause, and the paused second adds nothing.
    // After this call 0.2 more makes 0.45, still too early, and another 0.1 makes 0.55, which
    // starts the clip.
    t->Activate(); // later activation: the delayed call runs on
    EXPECT_FALSE(t->animFirstPlay);
    stepSeconds(0.2f);
    EXPECT_FALSE(t->animPlayed);
    stepSeconds(0.1f);
    EXPECT_TRUE(t->animPlayed);
    EXPECT_EQ(ctrlSpeed(*t, "move"), 1.0f);
}

TEST_F(TargetStatesTest, PauseFreezesTheClipsAndTheFlagsResumeThaws) {
    Json ext = {{"type", "AnimationExt"}};
    writeRing("ring", Json::array({ext, {{"type", "TargetTerrorist"}}}));
    Row row = addRow(5, "ring", 2, 1);
    row->CtrlAniFileName = "move";
    row->CtrlAniSpeed = 1.5f;
    auto t = build(row);
    t->Activate();
    ASSERT_EQ(t->m_animExts.size(), 1u);
    t->PauseAnimation();
    EXPECT_EQ(ctrlSpeed(*t, "move"), 0.0f);
    EXPECT_TRUE(t->m_animExts[0]->IsPause);
    EXPECT_TRUE(t->m_terrorist->IsPause());
    const float x = t->m_aniEventCtrl->gameObject().transform().localPosition().x;
    stepSeconds(0.5f);
    // An exact comparison is right here: a clip at speed 0 must not move the node at all.
    EXPECT_EQ(t->m_aniEventCtrl->gameObject().transform().localPosition().x, x);
    t->ResumeAnimation();
    // Resuming brings back the speed from the row, not a plain 1.
    EXPECT_EQ(ctrlSpeed(*t, "move"), 1.5f);
    EXPECT_FALSE(t->m_animExts[0]->IsPause);
    EXPECT_FALSE(t->m_terrorist->IsPause());

    // A player that handles pausing keeps the target's own clips running.
    auto& player = t->m_objShape->add<ScriptedPlayer>();
    player.handles = true;
    t->aniPlayer.reset(&player);
    t->PauseAnimation();
    EXPECT_EQ(ctrlSpeed(*t, "move"), 1.5f);
    // Once the player declines, the same call falls through to the target's own clips and stops
    // them.
    player.handles = false;
    t->PauseAnimation();
    EXPECT_EQ(ctrlSpeed(*t, "move"), 0.0f);
}

TEST_F(TargetStatesTest, FirstActivationPlaysIdleAndLetsATerroristAppear) {
    writeRing("ring", Json::array({{{"type", "TargetTerrorist"}}}));
    auto t = build(addRow(5, "ring", 2, 1));
    ASSERT_TRUE(t->m_terrorist);
    t->Activate();
    EXPECT_FALSE(t->IsWait());
    EXPECT_TRUE(t->m_aniHitDeath->isPlaying("idle"));
    // The terrorist holds only a weak link back to its target, so it must be locked to compare.
    EXPECT_EQ(t->m_terrorist->targetObj.lock(), t);
    EXPECT_FALSE(t->animFirstPlay);
}

TEST_F(TargetStatesTest, AParkedSuccessorSkipsItsAnimationsUntilItsTurn) {
    writeRing("ring");
    Row first = addRow(5, "ring", 2, 1);
    // Rule 2 together with ReID makes row 6 the successor that takes over when this target dies.
    first->DieRule = 2;
    first->ReID = 6;
    Row second = addRow(6, "ring", 2, 1);
    second->PosX = 3, second->PosZ = 40;
    auto a = build(first);
    auto b = build(second);
    // The links are set by hand in both directions, as each target was built on its own.
    a->nextTarObj = b;
    b->prevTarObj = a;
    // Parks the successor away from its configured place. Activating it there must leave its first
    // play unused, so that it is still due when its turn comes.
    b->SetPos(0, -10, -10, true);
    b->Activate();
    EXPECT_TRUE(b->animFirstPlay);
    EXPECT_TRUE(b->IsWait());

    a->IsDead(true);
    a->Activate();
    // The test still owns both targets through a and b, so an expired link means that it was
    // cleared, not that a target is gone.
    EXPECT_TRUE(a->nextTarObj.expired());
    EXPECT_TRUE(b->prevTarObj.expired());
    // The successor has left its parking place for the PosX and PosZ of its own row.
    EXPECT_EQ(b->m_objShape->transform().localPosition(), engine::vec3(3, 0, 40));
    EXPECT_TRUE(b->m_objShape->activeSelf());
    EXPECT_FALSE(b->animFirstPlay);
}

TEST_F(TargetStatesTest, PlayAnimationRoutesThroughThePlayerFirst) {
    writeRing("ring");
    Row row = addRow(5, "ring", 0, 1);
    // The row names the file, but the clip is then known by its state, so swing is looked up as
    // "hit" below and answers with its length of 0.5.
    row->Hit = "swing";
    auto t = build(row);
    auto& player = t->m_objShape->add<ScriptedPlayer>();
    t->aniPlayer.reset(&player);
    player.answer = 2.5f;
    EXPECT_EQ(t->PlayAnimation(TargetObjAniState::hit), 2.5f);
    EXPECT_FALSE(t->m_aniHitDeath->isPlaying("hit"));
    player.answer = 0.0f;
    EXPECT_EQ(t->PlayAnimation(TargetObjAniState::hit), 0.5f); // falls through to the own clip
    EXPECT_TRUE(t->m_aniHitDeath->isPlaying("hit"));
    player.calls.clear();
    // The wait state never reaches the player; the result is the length of the target's own clip.
    EXPECT_EQ(t->PlayAnimation(TargetObjAniState::wait), 1.0f);
    EXPECT_TRUE(player.calls.empty());
    // A value that matches no state. The answer is set to 0 anyway at this point, so the empty
    // call list is what shows that no method ran.
    EXPECT_EQ(player.PlayAnimation(static_cast<TargetObjAniState>(9), {}, {}), 0.0f);
    EXPECT_TRUE(player.calls.empty());
    const std::pair<TargetObjAniState, const char*> routes[] = {
        {TargetObjAniState::idle, "idle"},
        {TargetObjAniState::reaction, "reaction"},
        {TargetObjAniState::death, "death"},
        {TargetObjAniState::explorsion, "explorsion"}};
    for (auto [state, name] : routes) {
        player.calls.clear();
        player.PlayAnimation(state, {}, {});
        EXPECT_EQ(player.calls, std::vector<std::string>{name});
    }
    // The base class declines all three requests, which leaves pausing and resuming to the target.
    AnimationPlayer& base = t->m_objShape->add<AnimationPlayer>();
    EXPECT_FALSE(base.StopAnimation() || base.PauseAnimation() || base.ResumeAnimation());
}

TEST_F(TargetStatesTest, AStayWhenHitTargetKeepsTheSumOfItsHitOffsets) {
    writeRing("ring");
    Row row = addRow(5, "ring", 0, 1);
    row->Hit = "push_stay";
    auto t = build(row);
    t->Activate();
    engine::Transform& node = t->m_aniHitDeath->gameObject().transform();
    for (int i = 0; i < 2; ++i) {
        t->PlayAnimation(TargetObjAniState::hit);
        // Longer than the 0.2 second clip, so each push is finished before the next hit.
        stepSeconds(0.3f);
    }
    // Each hit adds 1. After two, the shape carries the first unit and the animated node the
    // second, so the sum is 2 and the target does not jump back.
    EXPECT_NEAR(t->m_objShape->transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(node.localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t->m_objShape->transform().localPosition().x + node.localPosition().x, 2.0f, 1e-4f);
}

// Runs an AnimationExt on a bare object with no target around it, to time its start delay against
// pausing and the time scale.
class AnimationExtTest : public TargetWorld {
protected:
    // Each call makes a new object and points anim at its animation. The clip lasts 5 seconds and
    // starts halfway, so 2.5 seconds remain at speed 1 and it cannot end before the checks.
    AnimationExt& makeExt(float delay, float speed = 1.0f) {
        writeClip("spin", 5.0f);
        Json node = {
            {"name", "spinner"},
            {"components",
             Json::array(
                 {{{"type", "Animation"},
                   {"fields", {{"clips", {"Prefabs/AnimationClips/spin"}}, {"playAutomatically", false}}}},
                  {{"type", "AnimationExt"},
                   {"fields", {{"delay", delay}, {"speed", speed}, {"normalizedTime", 0.5}}}}})}};
        writeResource("UnPack/spinner.template", node);
        auto tpl = assets->resources().load<engine::Template>("UnPack/spinner");
        engine::GameObject& go = tpl->instantiate(nullptr);
        anim = go.get<engine::Animation>();
        return *go.get<AnimationExt>();
    }
    engine::Animation* anim = nullptr;
};

TEST_F(AnimationExtTest, NoDelayPlaysTheFirstClipAtOnceWithItsSpeedAndStart) {
    makeExt(0.0f, 2.0f);
    step();
    ASSERT_TRUE(anim->isPlaying("spin"));
    EXPECT_EQ(anim->state("spin")->speed(), 2.0f);
    // At least 0.5 and not equal to it, since the step may already have moved the clip on.
    EXPECT_GE(anim->state("spin")->normalizedTime(), 0.5f);
}

TEST_F(AnimationExtTest, TheDelayStandsStillWhilePausedAndStretchesWithTheTimeScale) {
    AnimationExt& ext = makeExt(1.0f);
    stepSeconds(0.5f);
    // The delay has counted 0.5 when it is paused, and the next second adds nothing. 0.4 more
    // makes 0.9, too early, and 0.15 more makes 1.05, past the delay of 1.
    ext.IsPause = true;
    stepSeconds(1.0f);
    ext.IsPause = false;
    stepSeconds(0.4f);
    EXPECT_FALSE(anim->isPlaying("spin"));
    stepSeconds(0.15f);
    EXPECT_TRUE(anim->isPlaying("spin"));

    AnimationExt& slow = makeExt(1.0f);
    // At half speed 1.9 seconds count as 0.95, so the clip still waits; 2.05 seconds count as
    // 1.025 and start it.
    world->time().timeScale(0.5f);
    stepSeconds(1.9f);
    // Asks the second object through its own component, which keeps the check apart from the first
    // object, whose clip has already started.
    EXPECT_FALSE(slow.gameObject().get<engine::Animation>()->isPlaying("spin"));
    stepSeconds(0.15f);
    EXPECT_TRUE(slow.gameObject().get<engine::Animation>()->isPlaying("spin"));
}

} // namespace
} // namespace targettest
