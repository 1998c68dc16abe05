// The in-match shop panel of "UnPack/ShootRoot", headless on the built
// content (bow table 100, 1, 2, 3, 200 ... 600).

#include <gtest/gtest.h>

#include <algorithm>

#include "BetweenFixture.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "src/core/Core.h"
#include "src/core/VexaUtils.h"
#include "src/screens/CurrencyView.h"
#include "src/screens/ModelPresentation.h"
#include "src/screens/QuitView.h"
#include "src/screens/Shop.h"
#include "src/screens/ShopView.h"
#include "src/services/DetectHardware.h"
#include "src/shooting/FieldManager.h"

namespace screentest {
namespace {

using Tarvo::EquipType;

// Drives the shop panel through its own methods and compares the page, the buttons, the loaded
// models and the player data. Every test starts with bow 100 owned and equipped; tests that need
// more bows replace the owned list before opening the shop.
class ShopTest : public BetweenFixture {
protected:
    void SetUp() override {
        BetweenFixture::SetUp();
        ASSERT_TRUE(open());
        engine::GameObject* root = show("UnPack/ShootRoot");
        ASSERT_NE(root, nullptr);
        steps(1);
        engine::GameObject* panel = root->findPath("View/ShopView");
        shop = panel ? panel->get<ShopView>() : nullptr;
        ASSERT_NE(shop, nullptr);
        // A copy of the queue the pages follow: bowPage is an index into it, so bows[2] is the bow
        // on page 2.
        bows = *ShopView::equipQueue(EquipType::Bow);
        player->curOwnedBow(std::vector<int32_t>{100});
        player->curBow(100);
    }
    // The kept models sit in static references that outlive a test, so they are forgotten before
    // the base fixture tears down.
    void TearDown() override {
        ::StaticObjectManager::forgetAll();
        BetweenFixture::TearDown();
    }
    // Equips the bow first, since the shop opens on the page of the equipped one. The callback
    // counts closings in quits.
    void openShop(int32_t bow) {
        player->curBow(bow);
        shop->show([this](Tarvo::Data::PlayerProxy&) { ++quits; });
        settle();
    }
    // Until every model load has arrived and the slide is over.
    void settle() {
        // The cap of 120 frames ends the wait when a load never arrives; the checks that follow
        // then fail instead of the test hanging.
        for (int i = 0; i < 120 && !shop->pendingLoads().empty(); ++i)
            steps(1);
        wait(0.5f);
    }
    // Counts exact name matches in the world, which tells whether a cached model still exists
    // without touching a pointer that may be dead.
    int objectsNamed(const std::string& name) const {
        const auto all = world->allObjects(true);
        return int(std::count_if(all.begin(), all.end(), [&](auto* o) { return o->name() == name; }));
    }
    bool shown(const engine::Ref<engine::ui::Button>& b) const { return b->gameObject().activeSelf(); }

    ShopView* shop = nullptr;
    std::vector<int32_t> bows;
    int quits = 0;
};

TEST_F(ShopTest, OpensOnTheEquippedBowWithThePageButtonsAtBothEnds) {
    ASSERT_GE(bows.size(), 9u);
    EXPECT_EQ(bows.front(), 100);
    EXPECT_EQ(bows.back(), 600);
    openShop(100);
    EXPECT_EQ(shop->bowPage, 0);
    EXPECT_FALSE(shown(shop->btnLeft));
    EXPECT_TRUE(shown(shop->btnRight));
    EXPECT_FALSE(shown(shop->btnDecision)); // equipped
    EXPECT_FALSE(shop->goCardPieces->activeSelf());
    ASSERT_TRUE(shop->curGo);
    EXPECT_EQ(shop->curGo->name(), Shop::templateName(100, EquipType::Bow));
    EXPECT_EQ(shop->curGo->parent(), shop->viewParam()->transCamera.get());
    EXPECT_TRUE(shop->gModelView->activeSelf());
    auto* pres = shop->curGo->get<ModelPresentation>();
    ASSERT_NE(pres, nullptr);
    EXPECT_TRUE(pres->autoRoate); // slid in, now turning
    // A turning model shows as a changed rotation after five frames, which proves more than the
    // flag alone.
    const glm::quat before = shop->curGo->transform().localRotation();
    steps(5);
    EXPECT_NE(shop->curGo->transform().localRotation(), before);

    shop->left(); // page 0: nothing, not even a pause
    EXPECT_TRUE(pres->autoRoate);
    shop->back();
    openShop(600);
    EXPECT_EQ(shop->bowPage, int(bows.size()) - 1);
    EXPECT_TRUE(shown(shop->btnLeft));
    EXPECT_FALSE(shown(shop->btnRight));
    shop->right(); // last page: nothing
    EXPECT_EQ(shop->bowPage, int(bows.size()) - 1);
}

TEST_F(ShopTest, DecisionStatesEquipAndBuy) {
    player->curOwnedBow(std::vector<int32_t>{100, 200});
    openShop(100);
    const int page200 = ShopView::foundId(bows, 200);
    // Pages on without waiting for models in between; one settle afterwards covers all the loads
    // started.
    while (shop->bowPage < page200)
        shop->right();
    settle();
    EXPECT_TRUE(shown(shop->btnDecision)); // owned
    EXPECT_FALSE(shop->goCardPieces->activeSelf());
    // Kept to show that equipping reuses the model on display instead of loading it again.
    engine::GameObject* model = shop->curGo.get();
    shop->decide();
    EXPECT_EQ(player->curBow(), 200);
    EXPECT_FALSE(shown(shop->btnDecision)); // now equipped; the model turns on where it is
    EXPECT_EQ(shop->curGo.get(), model);
    EXPECT_TRUE(model->get<ModelPresentation>()->autoRoate);

    shop->right(); // 300: not owned, no pieces
    settle();
    EXPECT_EQ(shop->parameter()->visionState, VisionState::CanBuy);
    EXPECT_FALSE(shown(shop->btnDecision));
    EXPECT_TRUE(shop->goCardPieces->activeSelf());
    EXPECT_EQ(shop->txtCurrentPieces->text(), "0");
    EXPECT_EQ(shop->txtTotalPieces->text(), "/" + std::to_string(Shop::hasEnoughGold(300, EquipType::Bow)));
    const int32_t price = shop->parameter()->currency;
    // With a price of zero the refusal on an empty purse below would prove nothing.
    ASSERT_GT(price, 0);
    // Emptying the purse makes the sums exact: price + 5 comes in, the purchase takes the price,
    // and 5 is left both in the player data and on the label.
    player->spendGold(int32_t(player->curGold()));
    shop->decide(); // too little gold: nothing
    EXPECT_EQ(player->curBow(), 200);
    player->addGold(price + 5);
    shop->decide();
    EXPECT_EQ(player->curBow(), 300);
    EXPECT_EQ(int32_t(player->curGold()), 5);
    EXPECT_EQ(shop->currencyView->txtGold->text(), "5");
}

// Pages 200, 300, 200, 300, 400 with room for two models. The step to 400 finds 200 unused the
// longest, so that model goes while 300 and 400 stay.
TEST_F(ShopTest, CacheKeepsTheRecentModelsAndPagingBackLoadsNothing) {
    ASSERT_EQ(ShopView::MAX_CACHE_NUMBER(), 2); // headless: the low grade
    openShop(200);
    engine::GameObject* first = shop->curGo.get();
    shop->right();
    settle();
    EXPECT_EQ(first->transform().localPosition(), ModelPresentation::kParked);
    EXPECT_FALSE(first->get<ModelPresentation>()->autoRoate);
    shop->left(); // back to a cached bow: no load
    // Checked before settle, which would drain the queue and hide a load that had been started.
    // From here on first must not be used once 400 has loaded, hence the checks by name below.
    EXPECT_TRUE(shop->pendingLoads().empty());
    EXPECT_EQ(shop->curGo.get(), first);
    settle();
    EXPECT_EQ(first->transform().localPosition(), glm::vec3(0.0f));
    shop->right();
    settle();
    shop->right();
    settle(); // a third model: the least recently used (Bow_2) went
    EXPECT_EQ(objectsNamed("Bow_2/Bow_2"), 0);
    EXPECT_EQ(objectsNamed("Bow_3/Bow_3"), 1);
    EXPECT_EQ(objectsNamed("Bow_4/Bow_4"), 1);
}

TEST_F(ShopTest, ABowFrom500CarriesItsArrowDrawsAndRestsWhenPagedAway) {
    openShop(500);
    engine::GameObject* bow = shop->curGo.get();
    ASSERT_NE(bow, nullptr);
    EXPECT_FLOAT_EQ(bow->transform().localScale().x, 1.3f); // "bow_5/bow_5"
    engine::GameObject* node = VexaUtils::FindChild(bow, "arrow");
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->childCount(), 1u);
    // rfind from position 0 is a prefix test, so any ending after "Arrow_5" passes.
    EXPECT_EQ(node->child(0)->name().rfind("Arrow_5", 0), 0u) << node->child(0)->name();
    engine::Animation* anim = VexaUtils::FindChild(bow, "anim_node")->get<engine::Animation>();
    shop->bowPage = ShopView::foundId(bows, 500);
    shop->right();
    // Checked without settling, so the bow must rest as soon as it is paged away, not when the
    // next model arrives.
    EXPECT_TRUE(anim->isPlaying("idle"));
}

// Two page turns run with no frame between them, so the model of page 1 is still loading when page
// 2 becomes current. Its late arrival must not replace the page shown.
TEST_F(ShopTest, ALateModelIsParkedAndThePageShownStaysCurrent) {
    openShop(100);
    shop->right();
    shop->right(); // before the first load arrives
    settle();
    ASSERT_TRUE(shop->curGo);
    EXPECT_EQ(shop->curGo->name(), Shop::templateName(bows[2], EquipType::Bow));
    int inFront = 0;
    // Looks at every model under the camera, not just curGo, because a late one left in front
    // would overlap the current bow.
    for (auto* o : shop->viewParam()->transCamera->children())
        inFront += o->transform().localPosition() != ModelPresentation::kParked;
    EXPECT_EQ(inFront, 1);
}

TEST_F(ShopTest, BackDropsOnlyTheChangedKindsAndTheBackKeyClosesOnlyTheShop) {
    // Owning 200 makes the later decide an equip rather than a purchase, so gold plays no part
    // here.
    player->curOwnedBow(std::vector<int32_t>{100, 200});
    auto keep = [](const std::string& name) {
        return engine::Ref<engine::GameObject>(&engine::GameObject::create(name));
    };
    ::StaticObjectManager::goBow = keep("keptBow");
    ::StaticObjectManager::goArm = keep("keptArm");
    ::StaticObjectManager::goCrossHair = keep("keptCrosshair");
    // An arrow hanging on the kept bow at half scale: closing the shop after a bow change must
    // free it and restore scale 1 before the bow is destroyed.
    engine::GameObject& stuck = engine::GameObject::create("Arrow", ::StaticObjectManager::goBow.get());
    stuck.transform().localScale(glm::vec3(0.5f));
    if (engine::GameObject* q = show("UnPack/QuitRoot"))
        q->keepAcrossLoads();
    steps(2);
    auto* quit = find<QuitView>();
    ASSERT_NE(quit, nullptr);

    openShop(100);
    // The first visit changes a kind that none of the three kept models stands for, so all of them
    // must survive closing.
    player->curArrow(101); // an arrow change drops nothing
    pressEscape();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_EQ(quit->Status, QuitStatus::None); // the same press did not open the quit dialog
    EXPECT_TRUE(::StaticObjectManager::goBow && ::StaticObjectManager::goArm);
    EXPECT_EQ(objectsNamed("Bow100/Bow100"), 0); // the cache was emptied

    openShop(100);
    // The second visit changes the bow alone: its kept model goes, the arm and the crosshair stay.
    shop->right();
    settle();
    shop->decide(); // equips 200
    shop->back();
    steps(1);
    EXPECT_FALSE(::StaticObjectManager::goBow);
    EXPECT_TRUE(::StaticObjectManager::goArm && ::StaticObjectManager::goCrossHair);
    EXPECT_EQ(objectsNamed("Arrow"), 1); // detached from the bow before it went
    EXPECT_EQ(stuck.parent(), nullptr);
    EXPECT_FLOAT_EQ(stuck.transform().localScale().x, 1.0f);
    EXPECT_EQ(quits, 2);
    // The callback must not run a second time for one visit, so quits stays at 2.
    shop->back(); // inactive: nothing
    EXPECT_EQ(quits, 2);
}

// Uses the rules without the panel. Despite its name, hasEnoughGold returns a price: -1 for an id
// outside the bow table, 0 for an unknown equipment type.
TEST_F(ShopTest, ShopRulesRefuseAPurchaseTheBalanceCannotPay) {
    Shop rules(*player);
    player->spendGold(int32_t(player->curGold()));
    player->addGold(100);
    EXPECT_EQ(Shop::hasEnoughGold(99999, EquipType::Bow), -1);
    EXPECT_EQ(Shop::hasEnoughGold(100, EquipType(7)), 0);
    EXPECT_EQ(rules.ownedItem(EquipType(7)), nullptr);
    const int32_t price = Shop::hasEnoughGold(200, EquipType::Bow);
    // The purse holds 100 here, so the refusal relies on bow 200 costing more than that. A refused
    // purchase must leave the owned list unchanged.
    EXPECT_FALSE(rules.buy(200, EquipType::Bow));
    EXPECT_FALSE(std::count(rules.ownedItem(EquipType::Bow)->value().begin(),
                            rules.ownedItem(EquipType::Bow)->value().end(), 200));
    // The purse now holds 100 + price; paying the price leaves the 100 it had before.
    player->addGold(price);
    EXPECT_TRUE(rules.buy(200, EquipType::Bow));
    EXPECT_EQ(int32_t(player->curGold()), 100);
    EXPECT_TRUE(rules.switchItem(200, EquipType::Bow));
    EXPECT_EQ(player->curBow(), 200);
}

} // namespace
} // namespace screentest
