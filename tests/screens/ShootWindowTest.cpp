#include <gtest/gtest.h>

#include <memory>

#include "ShootRootFixture.h"
#include "engine/render/Image.h"
#include "src/screens/ArrowCountInfo.h"
#include "src/screens/ScoreInfo.h"
#include "src/screens/TimeRoundInfo.h"
#include "src/screens/UIShootResult.h"
#include "src/screens/UIWind_Indicator.h"
#include "src/shooting/PlayerInfo.h"

namespace screentest {
namespace {

// How much of a screen rectangle (pixels, origin bottom-left) differs from the clear colour.
int drawnPixels(const engine::Image& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    const std::uint8_t* clear = img.at(640, 360);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = img.at(x, y);
            n += std::abs(p[0] - clear[0]) + std::abs(p[1] - clear[1]) + std::abs(p[2] - clear[2]) > 60;
        }
    return n;
}

// The display of an arrow-limited match and of a timed-round match, drawn
// through the real renderer; screenshots are kept where $ROAD_SCREENSHOTS says.
TEST_F(ShootRootFixture, InAWindowTheMatchDisplayIsDrawn) {
    if (!open(true))
        GTEST_SKIP() << "no window";
    PlayerInfo::rewardArrowCnt = 0;
    at("View/TimeRound").setActive(false);
    get<ScoreInfo>("View/ScoreBar").init(10, 40, 10, 20, 30, 40, 3);
    get<ArrowCountInfo>("View/Arrows").Init(2, 12, 0);
    auto& wind = get<UIWind_Indicator>("View/Wind");
    wind.OnInit();
    wind.showWindUI({-1.5f, 1.0f, 0});
    wait(0.6f);
    const engine::Image flying = [&] {
        engine::Image img;
        EXPECT_TRUE(engine::Image::loadPng(screenshot("shoot_wind.png"), img));
        return img;
    }();
    wait(1.5f);
    ASSERT_TRUE(wind.bIndicatorFinished);
    engine::Image resting;
    ASSERT_TRUE(engine::Image::loadPng(screenshot("shoot_wind_rest.png"), resting));
    get<ScoreInfo>("View/ScoreBar").showCurrentScore(24);
    at("View/Result").setActive(true);
    get<UIShootResult>("View/Result").showRingNum(12, {});
    wait(1.0f);
    engine::Image arrows;
    ASSERT_TRUE(engine::Image::loadPng(screenshot("shoot_arrows.png"), arrows));
    // The bar (top centre) and the arrow icons (top left) are drawn; the vane
    // has left the middle for its corner.
    EXPECT_GT(drawnPixels(arrows, 400, 650, 880, 690), 2000);
    EXPECT_GT(drawnPixels(arrows, 110, 580, 290, 640), 200);
    EXPECT_GT(drawnPixels(flying, 580, 430, 700, 550), 500);
    EXPECT_LT(drawnPixels(resting, 580, 430, 700, 550), 10);
    EXPECT_GT(drawnPixels(resting, 1130, 480, 1210, 560), 300);

    at("View/Arrows").setActive(false);
    at("View/TimeRound").setActive(true);
    auto player = std::make_shared<PlayerInfo>();
    player->initedLife = 3;
    player->curLife = 1;
    player->roundIntervals = {10.0f};
    steps(1);
    get<TimeRoundInfo>("View/TimeRound").Init(player);
    player->startTime = world->time().time();
    get<TimeRoundInfo>("View/TimeRound").ShowHeartBreak();
    wait(4.0f);
    engine::Image timed;
    ASSERT_TRUE(engine::Image::loadPng(screenshot("shoot_timed.png"), timed));
    EXPECT_GT(drawnPixels(timed, 80, 590, 160, 640), 200); // the heart and the lives
    PlayerInfo::rewardArrowCnt = 0;
}

} // namespace
} // namespace screentest
