#include <gtest/gtest.h>

#include "ShootRootFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/VexaFacade.h"
#include "src/screens/ScoreAnim.h"
#include "src/screens/ScoreInfo.h"
#include "src/screens/ShootMediator.h"
#include "src/screens/ShootView.h"

namespace screentest {
namespace {

using engine::ui::Image;
using engine::ui::Text;

// Copper 10, silver 20, gold 30 (and a crown at 40, or none: -1).
TEST(ScoreBar, FillByBand) {
    struct Case {
        int score, crown;
        float fill;
    } cases[] =
        {
            {0, 40, 0.0f},   {5, 40, 0.125f},  {10, 40, 0.25f},  {15, 40, 0.375f},
            {20, 40, 0.5f},  {30, 40, 0.75f},  {35, 40, 0.875f}, {40, 40, 1.0f},
            {30, -1, 0.75f}, {29, -1, 0.725f}, {30, 30, 1.0f}, // a crown band of no width maps to its upper
                                                               // edge
        };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScoreInfo::fillFor(c.score, 10, 20, 30, c.crown), c.fill)
            << c.score << " " << c.crown;
    // Equal thresholds skip their empty bands; zero thresholds are reached at once.
    EXPECT_FLOAT_EQ(ScoreInfo::fillFor(10, 10, 10, 30, -1), 0.5f);
    EXPECT_FLOAT_EQ(ScoreInfo::fillFor(0, 0, 0, 0, -1), 0.75f);
    // A missing threshold (a short condition) is never reached: the bar holds before it.
    EXPECT_FLOAT_EQ(ScoreInfo::fillFor(25, 10, 20, -1, -1), 0.5f);
    EXPECT_FLOAT_EQ(ScoreInfo::fillFor(25, 10, -1, -1, -1), 0.25f);
}

class ScoreBarTest : public ShootRootFixture {
protected:
    ScoreInfo& bar() { return get<ScoreInfo>("View/ScoreBar"); }
    std::string label(const char* name) { return get<Text>(std::string("View/ScoreBar/") + name).text(); }
    float alpha(const char* medal) { return get<Image>(std::string("View/ScoreBar/") + medal).color().a; }
};

TEST_F(ScoreBarTest, InitShowsTheThresholdsAndTheCrownOnlyWhenThereIsOne) {
    ASSERT_TRUE(open());
    bar().init(10, 30, 10, 20, 30, -1, 7);
    EXPECT_EQ(label("Score"), "0");
    EXPECT_EQ(label("Low"), "10");
    EXPECT_EQ(label("Top"), "30");
    EXPECT_EQ(label("Level"), "7");
    EXPECT_FALSE(at("View/ScoreBar/Crown").activeSelf());
    bar().init(10, 40, 10, 20, 30, 40, 8);
    EXPECT_TRUE(at("View/ScoreBar/Crown").activeSelf());
    // Missing thresholds leave their labels empty.
    bar().init(-1, -1, -1, -1, -1, -1, 9);
    EXPECT_EQ(label("Low"), "");
    EXPECT_EQ(label("Top"), "");
}

// The fill runs for half a second from where the last round left it and ends
// on the previous frame's value; a score past the top shows in full.
TEST_F(ScoreBarTest, ProgressMovesForHalfASecondAndTheLabelIsUncapped) {
    ASSERT_TRUE(open());
    bar().init(10, 30, 10, 20, 30, -1, 1);
    auto& fill = get<Image>("View/ScoreBar/Fill");
    bar().showCurrentScore(20); // 0.5
    wait(0.25f);
    EXPECT_NEAR(fill.fillAmount(), 0.25f, 0.02f);
    wait(0.3f);
    EXPECT_GT(fill.fillAmount(), 0.48f);
    EXPECT_LT(fill.fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar().curProgress, 0.5f);
    bar().showCurrentScore(99); // capped at gold: 0.75
    EXPECT_EQ(label("Score"), "99");
    wait(0.6f);
    EXPECT_FLOAT_EQ(bar().curProgress, 0.75f);
    EXPECT_GT(fill.fillAmount(), 0.74f);
}

// Passing three thresholds in one round lights all three medals, each once,
// with its sound 0.2 s later: a spin and a swell to 2, then back to 1.
TEST_F(ScoreBarTest, MedalsLightOnceWithTheirSoundAndTheCrownShows) {
    ASSERT_TRUE(open());
    bar().init(10, 40, 10, 20, 30, 40, 1);
    bar().showCurrentScore(9);
    wait(0.5f);
    EXPECT_TRUE(sounds.empty());
    EXPECT_LT(alpha("Copper"), 0.9f);

    bar().showCurrentScore(30);
    wait(0.15f);
    EXPECT_TRUE(sounds.empty());
    wait(0.1f);
    EXPECT_EQ(sounds, (std::vector<std::string>(3, ScoreInfo::kStarSound)));
    wait(1.0f);
    for (const char* medal : {"Copper", "Silver", "Gold"}) {
        EXPECT_FLOAT_EQ(alpha(medal), 1.0f) << medal;
        EXPECT_NEAR(at(std::string("View/ScoreBar/") + medal).transform().localScale().x, 2.0f, 0.01f);
    }
    wait(0.8f);
    EXPECT_NEAR(at("View/ScoreBar/Gold").transform().localScale().x, 1.0f, 0.01f);
    EXPECT_LT(alpha("Crown"), 0.9f);

    bar().showCurrentScore(45);
    wait(1.0f);
    EXPECT_EQ(sounds.size(), 3u); // lit medals stay lit, silently
    EXPECT_TRUE(get<engine::Animator>("View/ScoreBar").isInState(ScoreInfo::kShowCrown));
    EXPECT_GT(alpha("Crown"), 0.9f);
}

TEST_F(ShootRootFixture, ScorePopUpShowsAHitAtItsPoint) {
    ASSERT_TRUE(open());
    auto tpl = systems->assets().resources().load<engine::Template>("UnPack/score_anim");
    ASSERT_TRUE(tpl);
    engine::GameObject& popup = tpl->instantiate();
    steps(1);
    auto& anim = *popup.get<ScoreAnim>();
    auto& label = *popup.findPath("Label")->get<Text>();
    auto& badge = *popup.findPath("Label/HeadShot")->get<Image>();

    anim.showScore(0, true, {1, 2, 3});
    EXPECT_EQ(popup.transform().position(), glm::vec3(1, 2, 2));
    EXPECT_EQ(label.text(), "");
    EXPECT_FALSE(anim.anim->isPlaying());

    anim.showScore(8, false, {0, 0, 10});
    EXPECT_EQ(label.text(), "8");
    EXPECT_EQ(glm::vec3(label.color()), glm::vec3(anim.Color_Body));
    EXPECT_FALSE(badge.enabled());
    EXPECT_TRUE(anim.anim->isPlaying());
    anim.showScore(12, true, {0, 0, 10});
    EXPECT_EQ(glm::vec3(label.color()), glm::vec3(anim.Color_Head));
    EXPECT_TRUE(badge.enabled());
    steps(30);
    EXPECT_GT(label.gameObject().transform().localPosition().y, 10.0f); // rising
}

} // namespace
} // namespace screentest

namespace screentest {
namespace {

// Every reference, picture, clip and controller of the screen's template
// resolves, and its plug makes the match's mediator on the screen's root
// (which, with no player data here, says it has no player).
TEST_F(ShootRootFixture, TheTemplateLoadsWithoutAComplaint) {
    engine::log::Capture logs;
    ASSERT_TRUE(open());
    steps(2);
    for (const auto& e : logs.entries()) {
        if (e.text.rfind("PlayerInfo: no data core", 0) != 0) {
            EXPECT_LT(int(e.level), int(engine::log::Level::Warning)) << e.text;
        }
    }
    auto mediator = VexaFacade::Instance()->RetrieveMediatorAs<ShootMediator>("ShootMediator");
    ASSERT_TRUE(mediator);
    EXPECT_EQ(mediator->view(), root->get<ShootView>());
    EXPECT_TRUE(get<ScoreInfo>("View/ScoreBar").progress);
    EXPECT_EQ(get<engine::ui::Image>("View/ScoreBar/Gold").sprite()->rect().size, glm::vec2(64, 64));
}

} // namespace
} // namespace screentest
