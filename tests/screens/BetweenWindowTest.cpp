/*
 * Walks through the between-match screens in one long test with a real window, taking a screenshot
 * of each and tapping its buttons at their drawn positions. The screens share one world, so each
 * is closed or destroyed before the next is opened. Beyond the medals on the winning result, the
 * pictures are not compared with anything; loading them back proves that a readable PNG was
 * written. Without a window the test is skipped.
 */
#include <gtest/gtest.h>

#include "BetweenFixture.h"
#include "engine/device/Network.h"
#include "engine/render/Image.h"
#include "src/screens/EnterView.h"
#include "src/screens/GameQuitView.h"
#include "src/screens/GameRelifeView.h"
#include "src/screens/GameView.h"
#include "src/screens/NetworkTipView.h"
#include "src/screens/WinOrLoseView.h"

namespace screentest {
namespace {

using Tarvo::Data::ShootPhase;
using Tarvo::Data::WinOrLose;

// How many pixels of a screen rectangle (origin bottom-left) differ from `rgb`.
int differing(const engine::Image& img, int x0, int y0, int x1, int y1, const std::uint8_t* rgb) {
    // The upper bounds are exclusive. A pixel counts when its three channel differences add up to
    // more than 60: against black, (20, 20, 20) gives 60 and does not count, while (30, 30, 10)
    // gives 70 and does.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = img.at(x, y);
            n += std::abs(p[0] - rgb[0]) + std::abs(p[1] - rgb[1]) + std::abs(p[2] - rgb[2]) > 60;
        }
    return n;
}

engine::Image load(const std::string& path) {
    engine::Image img;
    EXPECT_TRUE(engine::Image::loadPng(path, img)) << path;
    return img;
}

// Every between-match screen drawn through the real renderer; screenshots are
// kept where $ROAD_SCREENSHOTS says, and each screen's buttons are tapped where they are drawn.
TEST_F(BetweenFixture, InAWindowTheBetweenMatchScreensAreDrawn) {
    if (!open(true))
        GTEST_SKIP() << "no window";
    GameMediator* game = openGameRoot();
    ASSERT_NE(game, nullptr);
    Tarvo::Data::PlayerShootParam win;
    win.winLose = WinOrLose::Win;
    win.phase = ShootPhase::Gold;
    win.score = 46;
    win.GoldScore = 40;
    win.SilverScore = 30;
    win.CopperScore = 20;
    win.currency = 25;
    int retries = 0;
    game->view()->showWinOrlose(win, [&] { ++retries; });
    // 48 frames, to give the result time to appear before it is captured.
    wait(0.8f);
    const engine::Image winShot = load(screenshot("result_win.png"));
    const std::uint8_t bg[3] = {0, 0, 0};
    // The rectangle holds 400 x 100 = 40000 pixels, so a little over one percent that isn't black
    // is enough. The check tells drawn from empty, not right from wrong.
    EXPECT_GT(differing(winShot, 440, 500, 840, 600, bg), 500); // the medals
    tapOn(find<WinOrLoseView>()->CurrentLevelBtn->gameObject());
    // The retry button runs the callback and leaves the view open, which is why the back button
    // can be looked up on it next.
    EXPECT_EQ(retries, 1);
    tapOn(find<WinOrLoseView>()->BackBtn->gameObject());
    steps(30);

    Tarvo::Data::PlayerShootParam fail = win;
    fail.winLose = WinOrLose::Lose;
    fail.phase = ShootPhase::Fail;
    fail.score = 8;
    fail.currency = 0;
    game->view()->showWinOrlose(fail, [] {});
    wait(0.8f);
    load(screenshot("result_fail.png"));
    tapOn(find<WinOrLoseView>()->NextLevelBtn->gameObject());
    EXPECT_EQ(find<WinOrLoseView>(), nullptr);
    steps(30);

    show(GameRelifeView::kTemplate);
    steps(2);
    load(screenshot("continue_offer.png"));
    tapOn(find<GameRelifeView>()->btnClose->gameObject());
    EXPECT_TRUE(GameMediator::IsBackToMap);
    // The tap is checked by the flag it sets. The dialog is then removed at once by the test
    // itself, so it can't lie over the next screens.
    engine::GameObject::destroyImmediate(&find<GameRelifeView>()->gameObject());

    // A known count makes it visible that cancelling neither runs the quit callback nor spends a
    // heart.
    hearts(3);
    int quits = 0;
    GameQuitView::Show([&] { ++quits; });
    wait(0.3f);
    load(screenshot("quit_confirm.png"));
    tapOn(find<GameQuitView>()->btnCancel->gameObject());
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(player->GetHeart(), 3);

    auto row = std::make_shared<Tarvo::Protobuf::ProChallengeData>();
    row->ID = 5;
    struct Gift {
        const char* shot;
        // The three players stand at levels 4, 9 and 14 while the row stays at ID 5, and the first
        // round alone is flagged as a new level.
        int maxlevel, luckOut;
    } gifts[] = {{"entry_locked.png", 4, 0}, {"entry_free.png", 9, 1}, {"entry_normal.png", 14, 2}};
    for (const Gift& g : gifts) {
        player->maxlevel(g.maxlevel);
        player->LuckOutLevel(g.luckOut);
        EnterView::IsNewLevel = g.maxlevel == 4;
        int plays = 0;
        EnterView* v = EnterView::Show(row, [&](const EnterView::Row&) { ++plays; }, {});
        ASSERT_NE(v, nullptr);
        wait(0.3f);
        load(screenshot(g.shot));
        tapOn(v->btnClose->gameObject());
        steps(1);
    }

    // Comes last because the override stays in force until TearDown clears it; the screens before
    // it run as if on a local network.
    engine::device::Network::OverrideReachability(engine::device::NetworkReachability::NotReachable);
    EXPECT_TRUE(NetworkTipView::CheckAndShow());
    steps(2);
    load(screenshot("network_tip.png"));
    tapOn(find<NetworkTipView>()->btnClose->gameObject());
    steps(1);
    EXPECT_EQ(find<NetworkTipView>(), nullptr);
}

} // namespace
} // namespace screentest
