/*
 * Checks the screens that follow a match: the result panel, the continue offer, the quit
 * confirmation, and the success and failure views. Each test opens a screen through the same call
 * or template the game uses, taps its buttons or presses escape, and then looks at three kinds of
 * outcome: static flags on the mediators and views, notifications heard, and the player's hearts.
 * The static flags outlive a screen, so tests set those they depend on before acting. Steps
 * between an action and its check give the screen time to start or close.
 */
#include <gtest/gtest.h>

#include "BetweenFixture.h"
#include "engine/device/Network.h"
#include "engine/ui/Image.h"
#include "src/core/UMessage.h"
#include "src/screens/EnterView.h"
#include "src/screens/GameFailedView.h"
#include "src/screens/GameQuitView.h"
#include "src/screens/GameView.h"
#include "src/screens/HeartView.h"
#include "src/screens/GameRelifeView.h"
#include "src/screens/GameSuccessView.h"
#include "src/screens/NetworkTipView.h"
#include "src/screens/QuitView.h"
#include "src/screens/WinOrLoseView.h"
#include "src/shooting/PlayerInfo.h"

namespace screentest {
namespace {

using Tarvo::Data::ShootPhase;
using Tarvo::Data::WinOrLose;

// Opens the game for every test; panel() adds the game root only for the tests that need it.
class ResultScreens : public BetweenFixture {
protected:
    void SetUp() override {
        BetweenFixture::SetUp();
        ASSERT_TRUE(open());
    }
    // The panel as the game view opens it: under the view, the hearts widget hidden.
    WinOrLoseView* panel(WinOrLose wl, ShootPhase phase, int currency, bool isNew, int* retries) {
        // Opened once and kept, so a test can show several panels on one game view, as the
        // next-level test does.
        if (!game)
            game = openGameRoot();
        Tarvo::Data::PlayerShootParam r;
        r.winLose = wl;
        r.phase = phase;
        // 37 lies between silver at 30 and gold at 40, and all four numbers differ, so a label
        // filled from the wrong field is noticed.
        r.score = 37;
        r.GoldScore = 40;
        r.SilverScore = 30;
        r.CopperScore = 20;
        r.currency = currency;
        r.isNewLevel = isNew;
        // The callback keeps the bare pointer, so the caller's counter has to live as long as the
        // panel can still be tapped.
        game->view()->showWinOrlose(r, [retries] { ++*retries; });
        steps(30);
        EXPECT_FALSE(game->view()->heartView->gameObject().activeSelf());
        return find<WinOrLoseView>();
    }
    GameMediator* game = nullptr;
};

TEST_F(ResultScreens, ThePanelShowsTheResultAndItsButtonsLeadOn) {
    int retries = 0;
    // Both flags start as true although the result says false; only so can the checks below show
    // that a loss does not write them.
    GameMediator::IsNewLevel = EnterView::IsNewLevel = true;
    WinOrLoseView* view = panel(WinOrLose::Lose, ShootPhase::Fail, 0, false, &retries);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtScore->text(), "37");
    EXPECT_EQ(view->txtGold->text(), "40");
    EXPECT_EQ(view->txtSilver->text(), "30");
    EXPECT_EQ(view->txtCopper->text(), "20");
    EXPECT_EQ(view->txtCurrency->text(), "0");
    // The animator receives the phase as a number, and Fail arrives as 1.
    EXPECT_EQ(view->animator->getInteger("ShootPhase"), 1);
    // A loss leaves the new-level flags alone; no variant: no gold group.
    EXPECT_TRUE(GameMediator::IsNewLevel);
    EXPECT_TRUE(EnterView::IsNewLevel);
    EXPECT_FALSE(view->goCurrent->activeSelf());
    // Retry is tapped before Back because the panel stays open after a retry, whereas Back removes
    // it.
    tapOn(view->CurrentLevelBtn->gameObject());
    EXPECT_EQ(retries, 1);
    tapOn(view->BackBtn->gameObject());
    EXPECT_EQ(heard->count(UMessage::GameUI), 1);
    EXPECT_EQ(find<WinOrLoseView>(), nullptr);
}

TEST_F(ResultScreens, NextLevelAsksForTheEntryOnlyAfterANewLevel) {
    for (bool isNew : {false, true}) {
        SCOPED_TRACE(isNew);
        int retries = 0;
        // Reset on each pass, so the check after the tap sees only what this pass did.
        GameMediator::IsEnterNextLevel = false;
        WinOrLoseView* view = panel(WinOrLose::Win, ShootPhase::Crown, 12, isNew, &retries);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(GameMediator::IsNewLevel, isNew);
        EXPECT_EQ(view->txtCurrency->text(), "12");
        tapOn(view->NextLevelBtn->gameObject());
        EXPECT_EQ(GameMediator::IsEnterNextLevel, isNew);
        steps(1);
    }
    // Counted over both passes: each tap on the next-level button returns to the map once, whether
    // or not a new level was reached. Only the request to enter it differs.
    EXPECT_EQ(heard->count(UMessage::GameUI), 2);
}

TEST_F(ResultScreens, EscapeOnThePanelPlaysTheButtonAndGoesToTheMap) {
    int retries = 0;
    ASSERT_NE(panel(WinOrLose::Win, ShootPhase::Gold, 1, false, &retries), nullptr);
    pressEscape();
    EXPECT_TRUE(QuitView::IsBack);
    // Compares the whole list, so a second sound for the same key press would fail too.
    EXPECT_EQ(sounds, std::vector<std::string>{"UI_BUTTON"});
    EXPECT_EQ(heard->count(UMessage::GameUI), 1);
}

// The continue offer: offline it opens a tip and stays; a cancelled video,
// replay and close each end the match once, and the offer then ignores its buttons.
TEST_F(ResultScreens, TheContinueOfferEndsTheMatchOnceByItsChoice) {
    struct Case {
        const char* button;
        bool replay, backToMap;
    } cases[] = {{"Relife", false, false}, {"Replay", true, false}, {"Close", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Clearing the heard names makes the count of 1 below apply to this case alone, and
        // resetting the flags keeps one choice from leaking into the next.
        heard->names.clear();
        GameMediator::IsReplay = GameMediator::IsBackToMap = false;
        engine::GameObject* obj = show(GameRelifeView::kTemplate);
        ASSERT_NE(obj, nullptr);
        steps(2);
        auto* offer = obj->get<GameRelifeView>();
        // The SDK is not started: a video reports a cancel at once.
        tapOn(*obj->findPath(std::string("Panel/") + c.button));
        EXPECT_EQ(heard->count(UMessage::MatchEnd), 1);
        EXPECT_EQ(GameMediator::IsReplay, c.replay);
        EXPECT_EQ(GameMediator::IsBackToMap, c.backToMap);
        EXPECT_TRUE(offer->decided());
        // Taps after the decision must change nothing. In the "Close" case, for example, a Replay
        // tap that still worked would set IsReplay and send a second MatchEnd.
        tapOn(*obj->findPath("Panel/Replay"));
        tapOn(*obj->findPath("Panel/Relife"));
        EXPECT_EQ(heard->count(UMessage::MatchEnd), 1);
        EXPECT_EQ(GameMediator::IsReplay, c.replay);
        // The cancelled video grants no extra arrows.
        EXPECT_EQ(PlayerInfo::rewardArrowCnt, 0);
        // Removed at once, so that the next case does not find this offer still lying over its
        // own.
        engine::GameObject::destroyImmediate(obj);
    }
    // Comes after the loop, because the cases above must get as far as the video.
    engine::device::Network::OverrideReachability(engine::device::NetworkReachability::NotReachable);
    engine::GameObject* obj = show(GameRelifeView::kTemplate);
    steps(2);
    tapOn(*obj->findPath("Panel/Relife"));
    obj->get<GameRelifeView>()->OnRelife(); // the tip covers the button: a second press from code
    int tips = 0;
    // Counts the tips in the whole world; the comparison adds 1 for each object that has one. Two
    // presses give two tips, and the offer stays undecided.
    for (auto* o : world->allObjects(true))
        tips += o->get<NetworkTipView>() != nullptr;
    EXPECT_EQ(tips, 2);
    EXPECT_FALSE(obj->get<GameRelifeView>()->decided());
}

// Hearts by count: the slot of the heart the quit costs is hidden, those beyond dimmed.
TEST_F(ResultScreens, TheQuitConfirmationShowsTheHeartsAndOnlyConfirmUsesOne) {
    // Covers a full row, the last heart and none. With 5, slot 4 is hidden and nothing is dimmed;
    // with 1, slot 0 is hidden and slots 1 to 4 are dimmed; with 0, h - 1 is -1, so no slot is
    // hidden and all five are dimmed.
    for (int h : {5, 1, 0}) {
        SCOPED_TRACE(h);
        hearts(h);
        int quits = 0;
        GameQuitView* view = GameQuitView::Show([&] { ++quits; });
        ASSERT_NE(view, nullptr);
        steps(2);
        ASSERT_EQ(view->imgHearts.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            auto& img = *view->imgHearts[i];
            EXPECT_EQ(img.gameObject().activeSelf(), i != h - 1) << i;
            EXPECT_FLOAT_EQ(img.color().a, i > h - 1 ? GameQuitView::kLostAlpha : 1.0f) << i;
        }
        EXPECT_FALSE(view->txtDesc->text().empty());
        // Escape closes the dialog without cost: the hearts stay and the callback is not run,
        // which is why the count is still 1 after the later confirm. The dialog is gone
        // afterwards, so it has to be shown anew.
        pressEscape();
        EXPECT_TRUE(QuitView::IsBack);
        EXPECT_EQ(player->GetHeart(), h);
        EXPECT_EQ(find<GameQuitView>(), nullptr);
        view = GameQuitView::Show([&] { ++quits; });
        steps(2);
        tapOn(view->btnConfirm->gameObject());
        EXPECT_EQ(quits, 1);
        // Confirming takes one heart but never goes below zero: 5 becomes 4, 1 becomes 0, and 0
        // stays 0.
        EXPECT_EQ(player->GetHeart(), std::max(h - 1, 0));
        steps(1);
    }
}

TEST_F(ResultScreens, SuccessAndFailureScreens) {
    Tarvo::Data::PlayerShootParam r;
    r.phase = ShootPhase::Crown;
    r.score = 88;
    player->shootParam(r);
    GameSuccessView* success = GameSuccessView::Show(player);
    ASSERT_NE(success, nullptr);
    steps(2);
    // A crown is the highest result here and lights all four stars.
    EXPECT_EQ(success->mAnimator->getInteger("Star"), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(success->goStars[i]->activeSelf());
    EXPECT_EQ(success->txtScore->text(), "Score:88");
    engine::GameObject::destroyImmediate(&success->gameObject());

    // Without a level row no failure screen is made. This runs before the hearts are set, so it
    // has no part in the count checked below.
    EXPECT_EQ(GameFailedView::Show(player, nullptr), nullptr);
    steps(1);
    EXPECT_EQ(find<GameFailedView>(), nullptr);
    hearts(3);
    auto row = std::make_shared<Tarvo::Protobuf::ProChallengeData>();
    row->ID = 2;
    GameFailedView* failed = GameFailedView::Show(player, row);
    ASSERT_NE(failed, nullptr);
    // The heart is taken when the screen opens, not when it closes: 3 becomes 2. Slot 2, the one
    // just lost, is hidden, while slot 4, lost earlier, shows the broken picture.
    EXPECT_EQ(player->GetHeart(), 2);
    EXPECT_FALSE(failed->imgHearts[2]->gameObject().activeSelf());
    EXPECT_EQ(failed->imgHearts[4]->sprite(), failed->sprBrokenHeart);
    // The screen closes by itself within this time and leads back to the entry of the same level,
    // so the row's ID 2 reappears as "STAGE 2".
    wait(4.1f);
    EXPECT_EQ(find<GameFailedView>(), nullptr);
    ASSERT_NE(find<EnterView>(), nullptr);
    EXPECT_EQ(find<EnterView>()->StageNum->text(), "STAGE 2");
}

} // namespace
} // namespace screentest
