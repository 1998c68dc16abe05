// Round clips: the pausable delay, clips in order and queued, backwards at a
// speed of 0 or less, only the first entry of a round, and routines of
// earlier rounds left running.

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "src/targets/RoundAnimation.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

// Each test calls make() before playing(), because anim stays null until a mover has been
// instantiated.
class RoundAnimationTest : public TargetWorld {
protected:
    void SetUp() override {
        TargetWorld::SetUp();
        for (const char* c : {"a", "b", "c"})
            writeClip(c, 1.0f, 1.0f);
    }
    // Clip names come without their folder and get it here, so entry(1, {"a"}) gives round 1 the
    // single clip "Prefabs/AnimationClips/a" at speed 1 with no delay.
    static Json entry(int round, std::vector<std::string> clips, float speed = 1.0f, float delay = 0.0f) {
        Json list = Json::array();
        for (const auto& c : clips)
            list.push_back("Prefabs/AnimationClips/" + c);
        return {{"round", round}, {"clips", list}, {"speed", speed}, {"delay", delay}};
    }
    // Goes through a written template and its instantiation rather than adding components by hand,
    // so the rounds reach the component as loaded fields. A further call repoints anim at the
    // newest mover, so playing() then no longer tells about the earlier one.
    RoundAnimation& make(const Json& rounds) {
        Json node = {
            {"name", "mover"},
            {"components",
             Json::array(
                 {{{"type", "Animation"},
                   {"fields",
                    {{"clips",
                      {"Prefabs/AnimationClips/a", "Prefabs/AnimationClips/b", "Prefabs/AnimationClips/c"}},
                     {"playAutomatically", true}}}},
                  {{"type", "RoundAnimation"}, {"fields", {{"rounds", rounds}}}}})}};
        writeResource("UnPack/mover.template", node);
        auto tpl = assets->resources().load<engine::Template>("UnPack/mover");
        engine::GameObject& go = tpl->instantiate(nullptr);
        anim = go.get<engine::Animation>();
        return *go.get<RoundAnimation>();
    }
    bool playing(const char* clip) { return anim->isPlaying(clip); }
    engine::Animation* anim = nullptr;
};

TEST_F(RoundAnimationTest, DelayStandsStillWhilePausedAndAutomaticPlayIsOff) {
    RoundAnimation& r = make(Json::array({entry(1, {"a"}, 1.0f, 2.0f)}));
    // The template asks for automatic play, so a false here means it was switched off after
    // loading.
    EXPECT_FALSE(anim->playAutomatically());
    EXPECT_EQ(r.anim(), anim);
    r.PlayRoundAnim(1);
    stepSeconds(1.0f);
    // Half of the 2 s delay has run by now. The 3 s paused add nothing, the next 0.9 s bring the
    // count to 1.9 s, and the last 0.2 s carry it past 2 s.
    r.IsPause = true;
    stepSeconds(3.0f);
    r.IsPause = false;
    stepSeconds(0.9f);
    EXPECT_FALSE(playing("a"));
    stepSeconds(0.2f);
    EXPECT_TRUE(playing("a")) << "2 s of delay plus 3 s paused";
}

TEST_F(RoundAnimationTest, NoDelayPlaysAtOnceAndClipsQueueInOrder) {
    RoundAnimation& r = make(Json::array({entry(0, {"a", "b", "c"}, 1.0f, 0.0f)}));
    r.PlayRoundAnim(0);
    EXPECT_TRUE(playing("a")) << "no frame waited";
    EXPECT_FALSE(playing("b"));
    stepSeconds(1.1f);
    EXPECT_TRUE(playing("b"));
    EXPECT_FALSE(playing("c"));
    stepSeconds(1.0f);
    EXPECT_TRUE(playing("c"));
}

TEST_F(RoundAnimationTest, ASpeedOfZeroOrLessPlaysFromTheEnd) {
    // Zero belongs with the negative speeds: the clip is placed at its end, normalized time 1,
    // although it then has no speed to move it.
    for (float speed : {-1.0f, 0.0f}) {
        RoundAnimation& r = make(Json::array({entry(3, {"a"}, speed)}));
        r.PlayRoundAnim(3);
        engine::AnimationState* s = anim->state("a");
        ASSERT_TRUE(s);
        EXPECT_FLOAT_EQ(s->speed(), speed);
        EXPECT_FLOAT_EQ(s->normalizedTime(), 1.0f) << speed;
    }
    // The counterpart with a positive speed, which must start at 0.
    RoundAnimation& fwd = make(Json::array({entry(3, {"a"}, 2.0f)}));
    fwd.PlayRoundAnim(3);
    EXPECT_FLOAT_EQ(anim->state("a")->normalizedTime(), 0.0f);
}

TEST_F(RoundAnimationTest, OnlyTheFirstEntryOfARoundAndEarlierRoundsGoOn) {
    // The second entry for round 1 has no delay, so if it were used as well, "b" would be playing
    // straight after the call.
    RoundAnimation& r =
        make(Json::array({entry(1, {"a"}, 1.0f, 1.0f), entry(1, {"b"}), entry(2, {"c"}, 1.0f, 0.2f)}));
    r.PlayRoundAnim(7); // no entry: nothing
    r.PlayRoundAnim(1);
    EXPECT_FALSE(playing("b"));
    stepSeconds(0.5f);
    r.PlayRoundAnim(2);
    // Round 1 has waited 0.5 s of its 1 s when round 2 starts. At 0.8 s round 2's 0.2 s delay is
    // over and "c" plays; at 1.1 s round 1's delay is over too and "a" plays.
    stepSeconds(0.3f);
    EXPECT_TRUE(playing("c"));
    stepSeconds(0.3f);
    EXPECT_TRUE(playing("a")) << "round 1's routine still ran";
    EXPECT_FALSE(playing("b"));
}

} // namespace
} // namespace targettest
