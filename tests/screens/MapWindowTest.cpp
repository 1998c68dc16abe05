#include <gtest/gtest.h>

#include <cstdlib>

#include "MapFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/GameView.h"
#include "src/screens/HeartAddView.h"
#include "src/screens/HeartView.h"
#include "src/screens/MapView.h"
#include "src/screens/OpenBoxCard.h"
#include "src/screens/OpenBoxView.h"
#include "src/screens/ScrollableAreaController.h"

namespace screentest {
namespace {

using Tarvo::Data::ShootPhase;

engine::Image load(const std::string& path) {
    engine::Image img;
    EXPECT_TRUE(engine::Image::loadPng(path, img)) << path;
    return img;
}

// The mean colour of a screen rectangle (pixels, origin bottom-left).
glm::vec3 mean(const engine::Image& img, int x0, int y0, int x1, int y1) {
    glm::vec3 sum(0.0f);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = img.at(x, y);
            sum += glm::vec3(p[0], p[1], p[2]);
        }
    return sum / float((x1 - x0) * (y1 - y0));
}

// Where a UI object's centre is drawn, in screen pixels (720 high, origin bottom-left).
glm::ivec2 centre(const engine::GameObject& o) {
    const auto c = o.get<engine::ui::RectTransform>()->worldCorners();
    const glm::vec3 m = (c[0] + c[2]) * 0.5f;
    return {int(m.x), int(m.y)};
}

using MapWindow = MapFixture;

// The map drawn through the real renderer: a new player's, one with medals and
// a crown, one after a drag, the add-heart dialog and the box screen. Pixels are
// sampled inside known widgets; pictures are kept where $ROAD_SCREENSHOTS says.
TEST_F(MapWindow, InAWindowTheLevelMapItsDialogsAndTheBoxScreenAreDrawn) {
    if (!openScene(true))
        GTEST_SKIP() << "no window";
    showMap(rows(30), 10);
    const engine::Image fresh = load(screenshot("map_new_player.png"));
    // The locked item 2 is grey; the current item 1 glows yellow around its grey disc.
    const glm::ivec2 two = centre(item(2)->gameObject());
    const glm::vec3 locked = mean(fresh, two.x - 20, two.y - 20, two.x + 20, two.y + 20);
    EXPECT_NEAR(locked.r, locked.b, 40.0f);
    EXPECT_LT(locked.g, 200.0f);
    const glm::ivec2 one = centre(item(1)->gameObject());
    const glm::vec3 glow = mean(fresh, one.x + 58, one.y - 6, one.x + 68, one.y + 6);
    EXPECT_GT(glow.r, 200.0f);
    EXPECT_GT(glow.g, 200.0f);

    cleared(12, {{10, ShootPhase::Silver}, {11, ShootPhase::Gold}, {12, ShootPhase::Crown}});
    showMap(rows(30), 10);
    const engine::Image medals = load(screenshot("map_medals.png"));
    // A cleared item is a warm gold disc; the crown sits above challenge 12.
    const glm::ivec2 twelve = centre(item(12)->gameObject());
    const glm::vec3 gold = mean(medals, twelve.x - 20, twelve.y - 20, twelve.x + 20, twelve.y + 20);
    EXPECT_GT(gold.r, gold.b + 80.0f);
    const glm::ivec2 crown = centre(*item(12)->Crown);
    const glm::vec3 crownColour = mean(medals, crown.x - 8, crown.y - 8, crown.x + 8, crown.y + 8);
    EXPECT_GT(crownColour.r, crownColour.b + 60.0f);

    // A finger drags the map down towards challenge 1.
    const float before = map()->scroller->getContentAnchoredPosition().y;
    engine::Input::injectTouchDown(1, {200.0f, 150.0f});
    steps(1);
    for (int k = 1; k <= 8; ++k) {
        engine::Input::injectTouchMove(1, {200.0f, 150.0f + 50.0f * float(k)});
        steps(1);
    }
    engine::Input::injectTouchUp(1, {200.0f, 550.0f});
    steps(40);
    EXPECT_GT(map()->scroller->getContentAnchoredPosition().y, before + 300.0f);
    load(screenshot("map_after_drag.png"));

    hearts(2);
    game->view()->heartView->gameObject().setActive(false);
    game->view()->heartView->gameObject().setActive(true);
    steps(15);
    tapOn(game->view()->heartView->btnAdd->gameObject());
    steps(15);
    ASSERT_NE(find<HeartAddView>(), nullptr);
    const engine::Image dialog = load(screenshot("heart_add.png"));
    const glm::vec3 panel = mean(dialog, 600, 470, 680, 490); // the panel's cream
    EXPECT_GT(panel.r, 200.0f);
    tapOn(find<HeartAddView>()->btnAdd->gameObject());
    steps(2);
    EXPECT_EQ(find<HeartAddView>(), nullptr);
    EXPECT_EQ(player->GetHeart(), 5);

    world->random().seed(7);
    OpenBoxView* box = OpenBoxView::Show();
    ASSERT_NE(box, nullptr);
    steps(5);
    load(screenshot("box_closed.png"));
    tapOn(*box->gameObject().findPath("Open"));
    // The box opens, the card flies in and its pieces fill it.
    wait(1.9f);
    load(screenshot("box_cards.png"));
    engine::GameObject* confirm = box->gameObject().findPath("Confirm");
    for (int i = 0; i < 600 && !confirm->activeInHierarchy(); ++i)
        steps(1);
    wait(0.5f);
    const engine::Image done = load(screenshot("box_done.png"));
    ASSERT_TRUE(confirm->activeInHierarchy());
    const glm::ivec2 ok = centre(*confirm);
    const glm::vec3 green = mean(done, ok.x - 60, ok.y - 8, ok.x + 60, ok.y + 8);
    EXPECT_GT(green.g, green.r + 30.0f);
    tapOn(*confirm);
    steps(2);
    EXPECT_EQ(find<OpenBoxView>(), nullptr);
    EXPECT_GE(heard->count(GameMediator::kReady), 1);
}

} // namespace
} // namespace screentest
