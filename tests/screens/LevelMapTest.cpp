/*
 * Drives the challenge map as a player would and checks where the marker stands, how far the map
 * is scrolled, how the items look and which dialog follows. A test first stores what the player
 * has cleared, then sets the static GameMediator flags that choose the opening sequence, and only
 * then shows the map, which acts on them. Frames or seconds are then run to reach the points
 * between the steps of that sequence. Items sit on pages that are recycled while scrolling, so
 * positions come from the map's plan and not from live objects. Most checks assume a screen 720
 * high and pages of 900.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapFixture.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "src/core/UMessage.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/EnterView.h"
#include "src/screens/EvenySystemHelper.h"
#include "src/screens/GameView.h"
#include "src/screens/HeartAddView.h"
#include "src/screens/HeartView.h"
#include "src/screens/MapPage.h"
#include "src/screens/MapView.h"
#include "src/screens/OpenBoxView.h"
#include "src/screens/ScrollableAreaController.h"
#include "src/shooting/PlayerInfo.h"

namespace screentest {
namespace {

using State = ChallengeItem::State;
using Tarvo::Data::ShootPhase;
using Tarvo::Data::WinOrLose;

class LevelMap : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        ASSERT_TRUE(openScene());
        // One event system, the scene's, as in the game: blocking input switches it off.
        engine::GameObject::destroyImmediate(engine::GameObject::findByName("EventSystem"));
        // Tests set these flags after this point and before showing the map.
        GameMediator::IsNewLevel = GameMediator::IsEnterNextLevel = false;
    }
    // The flags are static, so one left set by a test would start a sequence in the next test's
    // map.
    void TearDown() override {
        GameMediator::IsNewLevel = GameMediator::IsEnterNextLevel = GameMediator::IsShowRewardBoxAnim = false;
        MapFixture::TearDown();
    }
    // The offset is 0 at the bottom of the map and falls as the view climbs. To put a point at
    // height 1000 a third up the screen it has to be -(1000 - 240) = -760.
    float contentY() const { return map()->scroller->getContentAnchoredPosition().y; }
    glm::vec2 marker() const { return map()->CurLevelSign->anchoredPosition(); }
    // Where an item stands on the whole map (its page's offset added).
    glm::vec2 onMap(int id) const {
        // The map must already have been shown with a usable layout, because the plan is
        // dereferenced here.
        const auto* plan = &*map()->plan();
        // Planned positions are relative to their page: an item at y = 100 on page 2 stands at 100
        // + 2 * 900 = 1900.
        for (size_t p = 0; p < plan->pages.size(); ++p)
            for (const auto& it : plan->pages[p].ItemsData)
                if (it.Cfg->ID == id)
                    return {it.Pos.x, it.Pos.y + float(p) * MapView::PAGE_HEIGHT};
        // ADD_FAILURE is used because the fatal gtest macros need a function that returns void.
        // The test goes on with a zero position.
        ADD_FAILURE() << "challenge " << id << " is not placed";
        return {};
    }
    // Counted before and after scrolling, this shows whether pages are reused or new ones are
    // made.
    size_t objects() const { return engine::GameObject::all(true).size(); }
};

TEST_F(LevelMap, ANewPlayerSeesChallengeOneCurrentOnTheFirstPageAndStartsItWithATap) {
    MapView* m = showMap(rows(30));
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->plan());
    // Whole pages until challenge 10 is placed: five on the first (slot 0 free), six on the next.
    EXPECT_EQ(m->plan()->built(), 2);
    // Five and six make 11: the page holding challenge 10 is filled to its end, and challenge 12
    // would need a third page.
    EXPECT_EQ(m->items().size(), 11u);
    EXPECT_EQ(m->item(12), nullptr);
    EXPECT_FLOAT_EQ(MapView::PAGE_HEIGHT, 900.0f);
    ChallengeItem* first = item(1);
    ASSERT_NE(first, nullptr);
    // Slot 0 of the first page stays free, so challenge 1 takes slot 1.
    EXPECT_EQ(first->gameObject().get<engine::ui::RectTransform>()->anchoredPosition(), m->itemsPos[0][1]);
    EXPECT_TRUE(first->Current->activeSelf());
    EXPECT_TRUE(first->glowTween.active());
    EXPECT_TRUE(first->btn->interactable());
    EXPECT_EQ(marker(), m->itemsPos[0][1]);
    EXPECT_FLOAT_EQ(contentY(), 0.0f); // the marker is below a third of the screen
    for (int id = 2; id <= 11; ++id) {
        EXPECT_FALSE(item(id)->btn->interactable()) << id;
        EXPECT_TRUE(item(id)->BgLock->activeSelf()) << id;
    }
    // The scroll view holds only enough pages to cover the screen plus one.
    EXPECT_EQ(m->scroller->cellsInUse.size() + m->scroller->localCellsPool.size(), 2u);

    // A leftover count, so that the 0 expected after the tap shows that starting a match drops it.
    PlayerInfo::rewardArrowCnt = 4;
    tapOn(item(2)->btn->gameObject()); // locked: nothing
    EXPECT_EQ(find<EnterView>(), nullptr);
    // FindItem returns the object of the item's button, which is what has to be tapped, not the
    // item's own object.
    ASSERT_EQ(MapView::FindItem(1), &item(1)->btn->gameObject());
    // For a new player challenge 1 goes straight to the pick callback, with no entry dialog in
    // between.
    tapOn(*MapView::FindItem(1));
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(PlayerInfo::rewardArrowCnt, 0);
    EXPECT_EQ(find<EnterView>(), nullptr);

    // After a drag and its ease-back a tap still starts the challenge.
    engine::Input::injectTouchDown(1, {640.0f, 216.0f});
    steps(1);
    // Thirty moves of 7.2 add up to 216, so the last one ends at 432, where the finger is lifted.
    // Moving once per frame makes it a drag and not a tap.
    for (int k = 1; k <= 30; ++k) {
        engine::Input::injectTouchMove(1, {640.0f, 216.0f + 7.2f * float(k)});
        steps(1);
    }
    engine::Input::injectTouchUp(1, {640.0f, 432.0f});
    steps(2);
    tapOn(*MapView::FindItem(1));
    EXPECT_EQ(picked, (std::vector<int>{1, 1}));
}

TEST_F(LevelMap, MedalsCrownAndTheMarkerAThirdUpTheScreen) {
    // Cleared challenges that are not listed get a single star, as challenge 1 shows below.
    cleared(12, {{3, ShootPhase::Silver}, {5, ShootPhase::Gold}, {7, ShootPhase::Crown}});
    MapView* m = showMap(rows(30));
    ASSERT_NE(m, nullptr);
    ASSERT_NE(item(13), nullptr);
    EXPECT_TRUE(item(13)->Current->activeSelf());
    EXPECT_FALSE(item(12)->Current->activeSelf());
    // Challenge 13 rests a third up a screen of height 720.
    const glm::vec2 P = onMap(13);
    EXPECT_EQ(marker(), P);
    EXPECT_NEAR(contentY(), -(P.y - 720.0f / 3.0f), 0.01f);
    // Pages end whole once challenge 22 is placed.
    EXPECT_EQ(m->plan()->built(), 4);
    // Back at the bottom the recycled pages show the first challenges.
    m->scroller->setContentAnchoredPosition({0.0f, 0.0f, 0.0f});
    // Any movement still running would carry the content away from the position just set.
    m->scroller->rect->stopMovement();
    steps(2);
    // After the jump the pages have to be bound again, so the item is looked up anew once the
    // frames have run.
    ASSERT_NE(item(1), nullptr);
    EXPECT_TRUE(item(1)->Star1->activeSelf());
    EXPECT_TRUE(item(3)->Star2->activeSelf());
    EXPECT_FALSE(item(3)->Star1->activeSelf());
    EXPECT_TRUE(item(5)->Star3->activeSelf());
    EXPECT_TRUE(item(7)->Crown->activeSelf());
    // The crown replaces the stars: their whole root is switched off.
    EXPECT_FALSE(item(7)->StarRoot->activeSelf());
    ASSERT_TRUE(item(3)->btn->interactable());
    tapOn(item(3)->btn->gameObject());
    // Printing the size of picked tells a tap that went straight to the pick callback from one
    // that reached nothing.
    ASSERT_NE(find<EnterView>(), nullptr) << picked.size();
    EXPECT_TRUE(picked.empty());
}

TEST_F(LevelMap, TheChallengeLastOpenedIsCentred) {
    cleared(12);
    // The challenge opened last takes precedence over the current one: with 12 cleared the map
    // still goes to challenge 4 and not to 13.
    MapView::curLevel = 4;
    showMap(rows(30));
    // Centred means half of 720 above the lower edge. The maximum with 0 keeps the map from
    // scrolling below its bottom.
    EXPECT_NEAR(contentY(), -std::max(onMap(4).y - 360.0f, 0.0f), 0.01f);
    EXPECT_EQ(item(4)->look.state, State::Star);
}

TEST_F(LevelMap, DragsAndFlingsAcrossEveryPageKeepTheSameObjects) {
    cleared(290);
    MapView* m = showMap(rows(300));
    // Five challenges on the first page and six on each later one give 299 on 50 pages, so the
    // last challenge needs page 51.
    ASSERT_EQ(m->plan()->built(), 51); // every challenge placed
    // The count is taken once the map stands, so it already includes the pages that scrolling will
    // recycle.
    const size_t first = objects();
    const float before = contentY();
    // A finger dragged down the screen pulls the map down (towards challenge 1).
    engine::Input::injectTouchDown(1, {640.0f, 200.0f});
    steps(1);
    for (int k = 1; k <= 10; ++k) {
        engine::Input::injectTouchMove(1, {640.0f, 200.0f + 40.0f * float(k)});
        steps(1);
    }
    engine::Input::injectTouchUp(1, {640.0f, 600.0f});
    steps(30);
    // The finger travels 10 * 40 = 400; the check asks for a little less than that.
    EXPECT_GT(contentY(), before + 300.0f);
    // Bottom to top and back, a page and a half per frame.
    const float top = -(m->contentHeight - 720.0f);
    // The positions are collected first: up to the top offset in steps of 1350, then back. Such
    // jumps pass whole pages within one frame, which is harder on the recycling than a drag.
    std::vector<float> sweep;
    for (float y = 0.0f; y > top; y -= 1350.0f)
        sweep.push_back(y);
    for (float y = top; y < 0.0f; y += 1350.0f)
        sweep.push_back(y);
    // The way back stops short of 0, so the bottom is added by hand; the last check needs page 0
    // to be the first cell.
    sweep.push_back(0.0f);
    for (float y : sweep) {
        m->scroller->rect->stopMovement();
        m->scroller->setContentAnchoredPosition({0.0f, y, 0.0f});
        steps(1);
    }
    EXPECT_EQ(objects(), first);
    EXPECT_EQ(m->scroller->cellsInUse.front()->DataIndex(), 0);
}

TEST_F(LevelMap, ADueBoxHidesTheMarkerAndOpensTheBoxScreenAfterAMoment) {
    cleared(5);
    // A box is due here because its level equals the highest cleared one.
    player->curBoxLevel(5);
    ASSERT_TRUE(player->isGetRewordBox());
    // Showing the map through the scene's mediator would open the box screen
    // as this does; the view is driven directly here.
    showMap(rows(30), 1);
    EXPECT_FALSE(map()->CurLevelSign->gameObject().activeSelf());
    EXPECT_EQ(item(5)->look.state, State::OpenBox);
    EXPECT_TRUE(item(5)->GiftBox->activeSelf());
    // The two waits bracket the delay: the box screen is still absent after 0.5 s and present
    // after 0.65 s.
    wait(0.5f);
    EXPECT_EQ(find<OpenBoxView>(), nullptr);
    wait(0.15f);
    EXPECT_NE(find<OpenBoxView>(), nullptr);
}

// The whole road through the game scene's mediator: the map opens a due box,
// its confirm sends "ready", and the rebuilt map glides to the marker and
// opens the next challenge's entry.
TEST_F(LevelMap, ADueBoxOpensFromTheMapAndItsConfirmRebuildsTheMapThatGoesOn) {
    cleared(2);
    player->curBoxLevel(2);
    GameMediator::IsEnterNextLevel = true;
    Screens::Send(UMessage::GameUI);
    wait(0.8f);
    OpenBoxView* box = find<OpenBoxView>();
    ASSERT_NE(box, nullptr);
    // Kept for comparison with the rebuilt map; it is not dereferenced after the confirm.
    MapView* first = map();
    tapOn(*box->gameObject().findPath("Open"));
    engine::GameObject* confirm = box->gameObject().findPath("Confirm");
    // The limit of 600 frames turns an animation that never ends into a failed assertion instead
    // of an endless loop.
    for (int i = 0; i < 600 && !confirm->activeInHierarchy(); ++i)
        steps(1);
    ASSERT_TRUE(confirm->activeInHierarchy());
    tapOn(*confirm);
    steps(2);
    EXPECT_EQ(find<OpenBoxView>(), nullptr);
    // The next box lies five challenges on: 2 + 5 = 7.
    EXPECT_EQ(player->curBoxLevel(), 7);
    ASSERT_NE(map(), nullptr);
    EXPECT_NE(map(), first); // a fresh map object
    EXPECT_TRUE(GameMediator::IsShowRewardBoxAnim);
    wait(3.0f);
    EXPECT_NE(find<EnterView>(), nullptr);
    // Two challenges are cleared, so the entry that opens by itself is for challenge 3.
    EXPECT_EQ(MapView::curLevel, 3);
    EXPECT_FALSE(GameMediator::IsShowRewardBoxAnim);
    EXPECT_FALSE(GameMediator::IsEnterNextLevel);
}

TEST_F(LevelMap, ANewLevelMovesTheMarkerAndOpensTheNextEntryWithInputBlockedMeanwhile) {
    cleared(12);
    GameMediator::IsNewLevel = GameMediator::IsEnterNextLevel = true;
    showMap(rows(30), 1);
    // The marker starts on the challenge just cleared, 12, and has to travel to the next one, 13.
    const glm::vec2 L = onMap(12), P = onMap(13);
    EXPECT_EQ(marker(), L);
    // Blocked input may show as no current event system or as a disabled one; both are accepted.
    EXPECT_FALSE(engine::ui::EventSystem::current() && engine::ui::EventSystem::current()->enabled());
    tapOn(item(13)->btn->gameObject()); // blocked: reaches nothing
    EXPECT_EQ(find<EnterView>(), nullptr);
    // At 1.05 s the marker has arrived but the entry is not open yet; 0.3 s later it is. This pins
    // the order of the two steps.
    wait(1.05f);
    EXPECT_EQ(marker(), P);
    EXPECT_EQ(find<EnterView>(), nullptr);
    wait(0.3f);
    EnterView* entry = find<EnterView>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(MapView::curLevel, 13);
    EXPECT_FALSE(GameMediator::IsEnterNextLevel);
    // A current event system again means that the block was lifted.
    EXPECT_NE(engine::ui::EventSystem::current(), nullptr);
}

TEST_F(LevelMap, AfterABoxTheNextBoxIsRevealedAndTheMapGlidesToTheMarker) {
    cleared(5);
    player->curBoxLevel(10);
    // With all three flags set the reveal of the next box comes first, before the glide and the
    // entry.
    GameMediator::IsShowRewardBoxAnim = GameMediator::IsEnterNextLevel = GameMediator::IsNewLevel = true;
    showMap(rows(30), 1);
    const glm::vec2 P = onMap(6);
    // The glide ends with the marker a third up the screen, 720 / 3 = 240, but never below the
    // bottom of the map.
    const float S = std::max(P.y - 240.0f, 0.0f);
    EXPECT_NEAR(contentY(), -P.y, 0.01f); // the current challenge at the bottom edge
    EXPECT_EQ(item(10)->look.state, State::ShowBox);
    // During the reveal the box's item shows its open and its locked background together.
    EXPECT_TRUE(item(10)->Bg->activeSelf());
    EXPECT_TRUE(item(10)->BgLock->activeSelf());
    // The highlight waits for the reveal.
    EXPECT_FALSE(item(6)->Current->activeSelf());
    wait(1.6f);
    EXPECT_TRUE(item(6)->Current->activeSelf());
    EXPECT_NEAR(contentY(), -S, 0.01f);
    EXPECT_FALSE(GameMediator::IsNewLevel);
    wait(1.3f);
    EXPECT_NE(find<EnterView>(), nullptr);
    EXPECT_FALSE(GameMediator::IsShowRewardBoxAnim);
    EXPECT_EQ(marker(), P);
}

TEST_F(LevelMap, WithEveryChallengeClearedTheMarkerStandsAboveAndNoEntryOpens) {
    // All 14 rows are cleared, so there is no challenge 15 to move to or to open.
    cleared(14);
    GameMediator::IsNewLevel = GameMediator::IsEnterNextLevel = true;
    MapView* m = showMap(rows(14), 1);
    wait(3.0f);
    EXPECT_EQ(find<EnterView>(), nullptr);
    // The flag is used up even though nothing opened; otherwise it would act on the next map
    // shown.
    EXPECT_FALSE(GameMediator::IsEnterNextLevel);
    // The 14 challenges fill 5 + 6 + 3 slots on three pages, which puts the marker at 3 * 900 =
    // 2700.
    EXPECT_EQ(marker(), glm::vec2(0.0f, float(m->plan()->built()) * MapView::PAGE_HEIGHT));
    // Input must come back on this path too, where no entry opens to end the sequence.
    EXPECT_NE(engine::ui::EventSystem::current(), nullptr);
}

TEST_F(LevelMap, ALayoutThatCannotPlaceChallengesIsRefusedAndTheSceneStaysUsable) {
    std::vector<std::string> errors;
    // The sink refers to the local vector, so it has to be removed before that goes out of scope.
    engine::log::setSink([&](engine::log::Level l, std::string_view s) {
        if (l == engine::log::Level::Error)
            errors.emplace_back(s);
    });
    // The map is instantiated by hand because its layout has to be changed between creation and
    // showChallenge.
    auto tpl = systems->assets().resources().load<engine::Template>(GameView::kMap);
    ASSERT_TRUE(tpl);
    engine::GameObject& obj = tpl->instantiate(game->view()->Plugin.get());
    auto* m = obj.get<MapView>();
    // Without these position objects there is no slot in which a challenge could be placed.
    for (engine::GameObject* t : m->MapItsmsPosRoot->gameObject().children())
        engine::GameObject::destroyImmediate(t);
    m->showChallenge(rows(30), {});
    engine::log::setSink({});
    EXPECT_FALSE(m->plan());
    EXPECT_FALSE(m->CurLevelSign->gameObject().activeSelf());
    // Exactly one error is expected: the refusal is reported once, not for each challenge.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ChallengeMap"), std::string::npos);
    EXPECT_TRUE(m->items().empty());
    // The hearts' add button still opens its dialog.
    hearts(2);
    game->view()->heartView->gameObject().setActive(false);
    game->view()->heartView->gameObject().setActive(true);
    steps(15);
    tapOn(game->view()->heartView->btnAdd->gameObject());
    EXPECT_EQ(HeartAddView::shown, 1);
}

TEST_F(LevelMap, APageKeepsItsItemsAndHidesTheSurplus) {
    showMap(rows(30));
    // Page 1 is taken because it is full with six items, while page 0 holds five.
    MapPage* page = nullptr;
    for (const auto& cell : map()->scroller->cellsInUse)
        if (cell && cell->DataIndex() == 1)
            page = dynamic_cast<MapPage*>(cell.get());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->items.size(), 6u);
    // Rows are numbered from 1, so indexes 20 and 21 are challenges 21 and 22.
    MapPage::PageData two;
    two.ItemsData = {{{10.0f, 20.0f}, rows(30)[20]}, {{30.0f, 40.0f}, rows(30)[21]}};
    // Giving a live page other data is what recycling does. The six item objects stay, two are
    // filled again and the other four are switched off.
    page->DataObject(std::any(two));
    ASSERT_EQ(page->items.size(), 6u);
    int shown = 0;
    for (const auto& it : page->items)
        shown += it->gameObject().activeSelf();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(page->items[1]->challengeCfg->ID, 22);
    EXPECT_EQ(page->items[1]->gameObject().get<engine::ui::RectTransform>()->anchoredPosition(),
              glm::vec2(30, 40));
}

TEST_F(LevelMap, TheCloudFillsTheBandAboveTheMapsTop) {
    MapView* m = showMap(rows(30));
    const float H = 720.0f;
    // At the third offset only 300 of the map is left on the screen, so the band above it is 720 -
    // 300 = 420. At the bottom and exactly at the top there is no gap.
    struct Case {
        float y, gap;
    } cases[] = {{0.0f, 0.0f}, {-(m->contentHeight - H), 0.0f}, {-(m->contentHeight - 300.0f), H - 300.0f}};
    for (const Case& c : cases) {
        m->scroller->setContentAnchoredPosition({0.0f, c.y, 0.0f});
        m->scroller->rect->stopMovement();
        // The update is called directly instead of running a frame, so the scroll view cannot pull
        // the overscrolled content back before it is measured.
        m->onUpdate();
        EXPECT_NEAR(m->Cloud->rect().size.y, c.gap, 0.01f) << c.y;
        // The cloud is moved down by its own height, so that it fills the band from the top edge.
        EXPECT_NEAR(m->Cloud->anchoredPosition().y, -c.gap, 0.01f) << c.y;
    }
}

} // namespace
} // namespace screentest
