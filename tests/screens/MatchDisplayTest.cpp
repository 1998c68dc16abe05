#include <gtest/gtest.h>

#include "ShootRootFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/UMessage.h"
#include "src/screens/ArrowCountInfo.h"
#include "src/screens/TimeRoundInfo.h"
#include "src/screens/TouchTipsManager.h"
#include "src/screens/UIShootResult.h"
#include "src/screens/UIWind_Indicator.h"
#include "src/shooting/PlayerInfo.h"

namespace screentest {
namespace {

using engine::ui::Image;
using engine::ui::Text;

class Displays : public ShootRootFixture {
protected:
    void SetUp() override {
        ShootRootFixture::SetUp();
        PlayerInfo::rewardArrowCnt = 0;
        ASSERT_TRUE(open());
    }
    void TearDown() override {
        PlayerInfo::rewardArrowCnt = 0;
        ShootRootFixture::TearDown();
    }
    std::string text(const std::string& path) { return get<Text>(path).text(); }
    float now() const { return world->time().time(); }
};

// ---- arrows ----

// Entered with 2 reward arrows out of 12: "x10", the pop-up "X 2", and 1.3 s
// later "x12"; icons show up to the arrows left, all of them when there are more.
TEST_F(Displays, ArrowCounterAnnouncesRewardArrowsThenPulsesToThem) {
    auto& arrows = get<ArrowCountInfo>("View/Arrows");
    arrows.Init(0, 12, 2);
    EXPECT_EQ(text("View/Arrows/Count"), "x10");
    EXPECT_TRUE(at("View/Arrows/Reward").activeSelf());
    EXPECT_EQ(text("View/Arrows/Reward/Content/Label"), "X 2");
    wait(1.25f);
    EXPECT_EQ(text("View/Arrows/Count"), "x10");
    wait(0.1f);
    EXPECT_EQ(text("View/Arrows/Count"), "x12");
    wait(1.0f);
    EXPECT_NEAR(at("View/Arrows/Count").transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(at("View/Arrows/Reward").activeSelf()); // its clip ends hidden
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(at("View/Arrows/Icons/Arrow" + std::to_string(i)).activeSelf()) << i;

    // Two shot, then a continue adds 3: the old count first, then the pop-up.
    arrows.showCurrentArrow(11, 12);
    EXPECT_EQ(text("View/Arrows/Count"), "x1");
    EXPECT_TRUE(at("View/Arrows/Icons/Arrow0").activeSelf());
    EXPECT_FALSE(at("View/Arrows/Icons/Arrow1").activeSelf());
    arrows.showCurrentArrow(11, 15);
    EXPECT_EQ(text("View/Arrows/Reward/Content/Label"), "X 3");
    EXPECT_EQ(text("View/Arrows/Count"), "x1");
    wait(1.4f);
    EXPECT_EQ(text("View/Arrows/Count"), "x4");
}

// ---- lives and clock ----

class TimedDisplay : public Displays {
protected:
    void SetUp() override {
        Displays::SetUp();
        player = std::make_shared<PlayerInfo>();
        player->initedLife = 3;
        player->roundIntervals = {10.0f, 0.0f};
        timed().Init(player);
    }
    TimeRoundInfo& timed() { return get<TimeRoundInfo>("View/TimeRound"); }
    float barWidth() { return get<engine::ui::RectTransform>("View/TimeRound/TimeBar/Fill").sizeDelta().x; }
    std::shared_ptr<PlayerInfo> player;
};

TEST_F(TimedDisplay, LivesCountDownAndRewardedLivesPopUpFirst) {
    EXPECT_EQ(text("View/TimeRound/Lives"), "3");
    player->curLife = 4; // the label may go to 0 and below
    timed().ShowLife();
    EXPECT_EQ(text("View/TimeRound/Lives"), "-1");
    PlayerInfo::rewardArrowCnt = 2;
    player->curLife = 1;
    timed().ShowLife();
    EXPECT_EQ(text("View/TimeRound/Lives"), "2"); // the old total until the pop-up calls back
    EXPECT_EQ(text("View/TimeRound/Reward/Content/Label"), "X 2");
    wait(1.2f);
    EXPECT_EQ(text("View/TimeRound/Lives"), "4");
}

// The clock runs only while a round's clock is started; it shows whole seconds
// left and a shrinking bar, sends one "RoundTimeUp" once the time is below zero
// (the mediator then stops the clock), and stands still while paused.
TEST_F(TimedDisplay, RoundClockCountsDownAndTimesOutOnce) {
    const float full = barWidth();
    EXPECT_EQ(full, timed().progressMaxWidth);
    wait(0.5f);
    EXPECT_EQ(barWidth(), full); // no clock before the round's start
    player->startTime = now();
    wait(2.5f);
    EXPECT_EQ(text("View/TimeRound/Clock"), "7");
    EXPECT_NEAR(barWidth(), full * 0.75f, full * 0.01f);

    timed().IsPause = true;
    wait(2.0f);
    timed().IsPause = false;
    steps(1);
    EXPECT_EQ(text("View/TimeRound/Clock"), "7");

    wait(7.45f);
    EXPECT_EQ(heard->count(UMessage::RoundTimeUp), 0);
    EXPECT_EQ(text("View/TimeRound/Clock"), "0");
    int frames = 0;
    while (heard->count(UMessage::RoundTimeUp) == 0 && frames++ < 10)
        steps(1);
    EXPECT_EQ(heard->count(UMessage::RoundTimeUp), 1);
    EXPECT_EQ(text("View/TimeRound/Clock"), "0");
    EXPECT_EQ(barWidth(), 0.0f);
    player->startTime = 0.0f; // as the mediator answers
    wait(0.5f);
    EXPECT_EQ(heard->count(UMessage::RoundTimeUp), 1);

    // A round without a positive interval has no clock, said once.
    engine::log::Capture logs;
    player->curRound = 1;
    player->startTime = now();
    wait(1.0f);
    EXPECT_EQ(logs.count(engine::log::Level::Error), 1);
    EXPECT_EQ(heard->count(UMessage::RoundTimeUp), 1);
}

// A second heart break within the clip keeps the heart up until its own clip ends.
TEST_F(TimedDisplay, OverlappingHeartBreaksHideAfterTheLastClip) {
    engine::GameObject& heart = at("View/TimeRound/HeartBreak");
    EXPECT_FALSE(heart.activeSelf());
    timed().ShowHeartBreak();
    EXPECT_TRUE(heart.activeSelf());
    wait(0.5f);
    timed().ShowHeartBreak();
    wait(0.5f);
    EXPECT_TRUE(heart.activeSelf());
    wait(0.4f);
    EXPECT_FALSE(heart.activeSelf());
}

// ---- shot result ----

TEST_F(Displays, ShotResultPicksItsBadgeByScoreAndCallsBackAfterTheClip) {
    auto& result = get<UIShootResult>("View/Result");
    auto& badge = get<Image>("View/Result/Score/Badge");
    const std::pair<int, int> badges[] = {{8, 2}, {9, 1}, {11, 1}, {12, 0}};
    for (auto [score, which] : badges) {
        EXPECT_EQ(UIShootResult::badgeFor(score), which);
        at("View/Result").setActive(true);
        result.showRingNum(score, {});
        EXPECT_EQ(badge.sprite(), result.sprPerfects[std::size_t(which)]) << score;
        EXPECT_EQ(text("View/Result/Score/Num"), std::to_string(score));
    }
    EXPECT_EQ(get<engine::ui::RectTransform>("View/Result/Score/Badge").sizeDelta(), glm::vec2(144, 60));

    int done = 0;
    at("View/Result").setActive(true);
    result.showRingNum(10, [&] { ++done; });
    wait(1.1f);
    EXPECT_EQ(done, 0);
    wait(0.2f);
    EXPECT_EQ(done, 1);

    at("View/Result").setActive(true);
    result.showMiss([&] { ++done; });
    EXPECT_TRUE(at("View/Result/Score/Miss").activeSelf());
    EXPECT_FALSE(at("View/Result/Score/Num").activeSelf());
    EXPECT_FALSE(at("View/Result/Score/Badge").activeSelf());
    at("View/Result").setActive(true);
    result.showTreasure(1, [&] { ++done; });
    EXPECT_TRUE(at("View/Result/Treasure").activeSelf());
    EXPECT_FALSE(at("View/Result/Score").activeSelf());
    wait(1.3f);
    EXPECT_EQ(done, 3);

    // A negative score, or a template without the label or the treasure: the callback still runs.
    result.showRingNum(-1, [&] { ++done; });
    EXPECT_EQ(done, 4);
    engine::log::Capture logs;
    result.txt_BM_Result.reset();
    result.goTreasure.reset();
    result.showRingNum(5, [&] { ++done; });
    EXPECT_EQ(done, 5);
    result.showTreasure(2, [&] { ++done; });
    wait(1.3f);
    EXPECT_EQ(done, 6);
    EXPECT_TRUE(logs.contains("txt_BM_Result"));
    EXPECT_TRUE(logs.contains("goTreasure"));
}

// ---- wind ----

TEST(WindIndicator, StrengthAndVaneAngle) {
    const std::pair<float, const char*> strengths[] = {
        {0.04f, "0.1"}, {0.125f, "0.1"}, {0.25f, "0.3"},  {0.35f, "0.4"},
        {1.0f, "1.0"},  {2.444f, "2.4"}, {2.449f, "2.5"}, {12.96f, "13.0"},
    };
    for (auto [len, shown] : strengths)
        EXPECT_EQ(UIWind_Indicator::getWindNum({0, len, 0}), shown) << len;
    const std::pair<glm::vec3, float> angles[] = {
        {{-1, 0, 0}, -180.0f}, {{0, -1, 0}, -90.0f}, {{0, 1, 0}, 90.0f},
        {{1, 0, 0}, 0.0f},     {{1, 1, 0}, 45.0f},
    };
    for (auto [wind, angle] : angles)
        EXPECT_NEAR(UIWind_Indicator::vaneAngle(wind * 3.0f), angle, 1e-3f);
}

// The vane flies in, slides its arrow home, and comes to rest at the second
// anchor at half size; a calm wind shows nothing and is finished at once.
TEST_F(Displays, WindVaneFliesInAndRestsAtItsAnchor) {
    auto& wind = get<UIWind_Indicator>("View/Wind");
    wind.OnInit();
    EXPECT_FALSE(at("View/Wind").activeSelf());
    wind.showWindUI({0.005f, 0, 0});
    EXPECT_TRUE(wind.bIndicatorFinished);
    EXPECT_FALSE(at("View/Wind").activeSelf());

    wind.showWindUI({0, 2.5f, 0});
    EXPECT_FALSE(wind.bIndicatorFinished);
    EXPECT_TRUE(at("View/Wind").activeSelf());
    EXPECT_EQ(text("View/Wind/Num"), "2.5");
    EXPECT_NEAR(at("View/Wind/Vane").transform().localEulerAngles().z, 90.0f, 1e-3f);
    const glm::vec3 home = wind.pos_Indi;
    wait(0.35f);
    EXPECT_LT(at("View/Wind/Vane/indicator").transform().localPosition().x, home.x - 100.0f);
    wait(1.0f);
    EXPECT_NEAR(at("View/Wind/Vane/indicator").transform().localPosition().x, home.x, 1e-3f);
    EXPECT_FLOAT_EQ(get<Image>("View/Wind/Vane/indicator").color().a, 1.0f);
    wait(0.2f);
    EXPECT_FALSE(wind.bIndicatorFinished);
    wait(0.15f);
    EXPECT_TRUE(wind.bIndicatorFinished);
    const glm::vec3 rest = at("View/WindAnchor2").transform().position();
    EXPECT_NEAR(glm::length(at("View/Wind").transform().position() - rest), 0.0f, 1e-3f);
    EXPECT_NEAR(at("View/Wind").transform().localScale().x, 0.5f, 1e-3f);
}

// ---- touch tip and pause ----

TEST_F(Displays, TouchTipBlinksFourTimesForADrawInTheUpperHalf) {
    auto& tips = get<TouchTipsManager>("View");
    engine::GameObject& tip = at("View/TouchTip");
    EXPECT_FALSE(get<Text>("View/TouchTip/Label").raycastTarget());
    tips.tryShowTips({640, 359});
    EXPECT_FALSE(tip.activeSelf());
    tips.tryShowTips({640, 360}); // exactly half way up
    EXPECT_TRUE(tip.activeSelf());
    EXPECT_TRUE(tips.isAnimated);
    wait(0.25f);
    const float alpha = get<Image>("View/TouchTip/Image").color().a; // fading up from half
    EXPECT_GT(alpha, 0.55f);
    EXPECT_LT(alpha, 0.99f);
    wait(3.7f);
    EXPECT_TRUE(tip.activeSelf());
    wait(0.1f);
    EXPECT_FALSE(tip.activeSelf());
    EXPECT_FALSE(tips.isAnimated);

    // Interrupted: every blinking ends within one fade and 0.1 s, and so do later ones.
    tips.tryShowTips({640, 700});
    wait(1.2f);
    tips.tryShowTips({640, 700});
    tips.interrupt();
    wait(0.65f);
    EXPECT_FALSE(tip.activeSelf());
    tips.tryShowTips({640, 700});
    wait(0.65f);
    EXPECT_FALSE(tip.activeSelf());
}

TEST_F(Displays, PauseButtonAsksForTheQuitDialog) {
    tap(60, 720 - 56);
    EXPECT_EQ(heard->count(UMessage::QuitView), 1);
    tap(640, 360);
    EXPECT_EQ(heard->count(UMessage::QuitView), 1);
}

} // namespace
} // namespace screentest
