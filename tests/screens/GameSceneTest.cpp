#include <gtest/gtest.h>

#include "BetweenFixture.h"
#include "src/core/PrventMultipleCall.h"
#include "src/core/UMessage.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/GameView.h"
#include "src/screens/HeartAddView.h"
#include "src/screens/HeartView.h"
#include "src/screens/MapView.h"
#include "src/screens/SettingView.h"
#include "src/screens/WinOrLoseView.h"
#include "src/shooting/PlayerInfo.h"

namespace screentest {
namespace {

using Tarvo::Data::ShootPhase;
using Tarvo::Data::WinOrLose;

class GameScene : public BetweenFixture {
protected:
    GameMediator* game = nullptr;
    void SetUp() override {
        BetweenFixture::SetUp();
        ASSERT_TRUE(open());
        game = openGameRoot();
        ASSERT_NE(game, nullptr);
    }
    // A match of `challenge` just played, with its result stored.
    void played(int32_t challenge, WinOrLose wl, ShootPhase phase) {
        player->create(0, 0, 0, 0, challenge, Tarvo::Data::Hand::RightHand, 7, Tarvo::Data::GameMode::Play);
        Tarvo::Data::PlayerShootParam r;
        r.level = challenge;
        r.winLose = wl;
        r.phase = phase;
        r.score = 42;
        r.GoldScore = 40;
        r.SilverScore = 30;
        r.CopperScore = 20;
        r.isNewLevel = wl == WinOrLose::Win;
        player->shootParam(r);
    }
    void ready() {
        Screens::Send(UMessage::GameUI);
        steps(30);
    }
    bool mapShown() const { return bool(game->view()->challengeView); }
    bool panelShown() const { return find<WinOrLoseView>() != nullptr; }
};

// What "ready" leads to after a match, and that the result is applied in every case.
TEST_F(GameScene, ReadyDecidesBetweenMapResultPanelAndTheNextMatch) {
    struct Case {
        const char* name;
        WinOrLose wl;
        bool replay, backToMap;
        int hearts;
        int boxLevel;
        bool map, panel;
        int startedChallenge; // 0: none
        int status;
    } cases[] = {
        {"replay after a loss", WinOrLose::Lose, true, false, 5, 0, false, false, 2, 5},
        {"replay without hearts", WinOrLose::Lose, true, false, 0, 0, true, false, 0, 0},
        {"close on the offer", WinOrLose::Lose, false, true, 5, 0, true, false, 0, 0},
        {"a plain result", WinOrLose::Win, false, false, 5, 0, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        starts.clear();
        PrventMultipleCall::reset();
        hearts(c.hearts);
        player->curBoxLevel(c.boxLevel);
        played(2, c.wl, c.wl == WinOrLose::Lose ? ShootPhase::Fail : ShootPhase::Gold);
        GameMediator::IsReplay = c.replay;
        GameMediator::IsBackToMap = c.backToMap;
        ready();
        EXPECT_EQ(mapShown(), c.map);
        EXPECT_EQ(panelShown(), c.panel);
        ASSERT_EQ(starts.size(), c.startedChallenge ? 1u : 0u);
        if (c.startedChallenge) {
            EXPECT_EQ(starts[0].challenge, c.startedChallenge);
            EXPECT_EQ(starts[0].param.mode, Tarvo::Data::GameMode::Play);
        }
        EXPECT_EQ(player->shootParam().phase, ShootPhase::None);
        EXPECT_FALSE(GameMediator::IsReplay);
        EXPECT_FALSE(GameMediator::IsBackToMap);
        if (auto* panel = find<WinOrLoseView>())
            engine::GameObject::destroyImmediate(&panel->gameObject());
        if (game->view()->challengeView)
            engine::GameObject::destroyImmediate(&game->view()->challengeView->gameObject());
    }
}

TEST_F(GameScene, AtStartReadyShowsTheMapWithTheHearts) {
    ready();
    ASSERT_TRUE(mapShown());
    EXPECT_TRUE(game->view()->heartView->gameObject().activeInHierarchy());
    // Nothing cleared yet: whole pages up to challenge 10, so 11 challenges on two pages.
    EXPECT_EQ(game->view()->challengeView->items().size(), 11u);
}

// The retry action: a loss replays the challenge, a win goes on, capped at the
// last row; each start draws a new seed and drops the last match's extra arrows.
TEST_F(GameScene, RetryStartsTheRightChallengeWithAFreshSeed) {
    struct Case {
        int played;
        WinOrLose wl;
        int expected;
    } cases[] = {{2, WinOrLose::Lose, 2}, {1, WinOrLose::Win, 2}, {30, WinOrLose::Win, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        starts.clear();
        PrventMultipleCall::reset();
        played(c.played, c.wl, ShootPhase::Copper);
        PlayerInfo::rewardArrowCnt = 6;
        game->enterLevel();
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].challenge, c.expected);
        EXPECT_EQ(starts[0].param.choosenFieldID, c.expected);
        EXPECT_NE(starts[0].param.seed, 7); // the played match's seed is replaced
        EXPECT_EQ(PlayerInfo::rewardArrowCnt, 0);
    }
}

TEST_F(GameScene, RetryShowsTheMapWhenABoxIsDueOrNoHeartIsLeft) {
    played(2, WinOrLose::Win, ShootPhase::Gold);
    player->maxlevel(2);
    player->curBoxLevel(2); // a box is due
    game->enterLevel();
    EXPECT_TRUE(starts.empty());
    steps(30);
    EXPECT_TRUE(mapShown());
    // No further box (-1): retry still starts a match.
    player->curBoxLevel(-1);
    game->enterLevel();
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(GameScene, TwoFastPicksStartOneMatchAndNoHeartOpensTheAddHeartDialog) {
    ready();
    ASSERT_TRUE(mapShown());
    ASSERT_NE(game->view()->challengeView->item(1), nullptr);
    auto& item = game->view()->challengeView->item(1)->btn->gameObject();
    tapOn(item);
    tapOn(item);
    EXPECT_EQ(starts.size(), 1u);
    PrventMultipleCall::reset();
    hearts(0);
    tapOn(item);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(HeartAddView::shown, 1);
    ASSERT_NE(find<HeartAddView>(), nullptr);
    tapOn(find<HeartAddView>()->btnClose->gameObject());
    // The widget shows its add button once it refreshes below full hearts.
    game->view()->heartView->gameObject().setActive(false);
    game->view()->heartView->gameObject().setActive(true);
    steps(15);
    // The add button of the hearts widget is bound to the view in the layout.
    tapOn(*game->view()->heartView->gameObject().findPath("Add"));
    EXPECT_EQ(HeartAddView::shown, 2);
}

TEST_F(GameScene, APickOutsideTheTableLogsAndShowsTheMap) {
    auto row = std::make_shared<Tarvo::Protobuf::ProChallengeData>();
    row->ID = 99;
    game->onPick(row);
    steps(30);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(mapShown());
    EXPECT_EQ(PrventMultipleCall::status(), RunningStatus::NotEntry);
}

// The settings switches toggle one flag each; an undefined stored value counts as None.
TEST_F(GameScene, MuteSwitchesToggleTheirFlag) {
    player->MuteType(7);
    EXPECT_EQ(game->SwitchBgm(), MuteType::BG);
    EXPECT_EQ(game->SwitchSound(), MuteType::ALL);
    EXPECT_EQ(game->SwitchBgm(), MuteType::SoundEff);
    EXPECT_EQ(player->MuteType(), 2);
    auto* settings = find<SettingView>();
    ASSERT_NE(settings, nullptr);
    tapOn(settings->btnSetting->gameObject()); // folds the panel open
    wait(0.5f);
    tapOn(settings->btnSoundeff->gameObject());
    EXPECT_EQ(settings->soundeff->sprite(), settings->soundOn);
    EXPECT_EQ(settings->bgm->sprite(), settings->bgmOn);
}

} // namespace
} // namespace screentest
