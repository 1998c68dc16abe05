#include <gtest/gtest.h>

#include <algorithm>

#include "BetweenFixture.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/Core.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/DataCore.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/GiftBoxView.h"
#include "src/screens/OpenBoxCard.h"
#include "src/screens/OpenBoxView.h"
#include "src/shooting/FieldManager.h"

namespace screentest {
namespace {

// The package's bow table: 100 (a new player's), 1 (price 0), 2 (500), 3 (1200), then the
// shop's bows 200 to 600; the player owns those here, so boxes choose among 1, 2 and 3.
class GiftBoxes : public BetweenFixture {
protected:
    void SetUp() override {
        BetweenFixture::SetUp();
        GameMediator::IsShowRewardBoxAnim = false;
        ASSERT_TRUE(open());
        bows = TarvoCore::Core::DCore->getConfigProxy<Tarvo::Data::BowCfgProxy>(
            Tarvo::Data::DataSource::FromLocal);
        ASSERT_NE(bows, nullptr);
        ASSERT_EQ(bows->getKey(), (std::vector<int32_t>{100, 1, 2, 3, 200, 300, 400, 500, 600}));
        player->curOwnedBow(owning({100}));
        player->maxlevel(10);
    }
    void TearDown() override {
        GameMediator::IsShowRewardBoxAnim = false;
        BetweenFixture::TearDown();
    }
    // `ids` and the shop's bows.
    static std::vector<int32_t> owning(std::vector<int32_t> ids) {
        ids.insert(ids.end(), {200, 300, 400, 500, 600});
        return ids;
    }
    bool owns(int id) const {
        const auto& owned = *player->curOwnedBow();
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    }
    Tarvo::Data::BowCfgProxy* bows = nullptr;
};

TEST_F(GiftBoxes, ABoxCompletesAFreeBowFillsTheNextAndSetsTheNextBox) {
    engine::GameObject& kept = engine::GameObject::create("kept bow");
    StaticObjectManager::goBow.reset(&kept);
    OpenBoxView* box = OpenBoxView::Show();
    ASSERT_NE(box, nullptr);
    world->random().seed(3);
    steps(1); // the decisions are made when the screen starts
    ASSERT_EQ(box->addPieces.size(), 2u);
    // The incomplete bow first, then the completed one.
    const BowPiecesInfo two = box->addPieces[0], one = box->addPieces[1];
    EXPECT_EQ(two.bowId, 2);
    EXPECT_FALSE(two.isGetNewBow);
    EXPECT_TRUE(two.addNum == 5 || two.addNum == 6);
    EXPECT_EQ(two.totalNum, 500);
    EXPECT_EQ(one.bowId, 1);
    EXPECT_TRUE(one.isGetNewBow); // price 0: any box completes it
    EXPECT_EQ(box->showPieces, std::vector<BowPiecesInfo>{two});
    EXPECT_TRUE(owns(1));
    EXPECT_EQ(player->curBow(), 1);
    EXPECT_FALSE(player->curOwnedBowPieces()->contains(1));
    EXPECT_EQ(player->getBowPiecesCount(2), two.addNum);
    EXPECT_FALSE(StaticObjectManager::goBow); // the next preload builds the new bow
    EXPECT_EQ(player->curBoxLevel(), 15);
    EXPECT_TRUE(GameMediator::IsShowRewardBoxAnim);
    // The first collect card shows bow 2's pieces.
    OpenBoxCard* card = box->collectCards[0].get();
    EXPECT_EQ(card->currentNum, two.addNum);
    EXPECT_EQ(card->txtTotal->text(), "/500");

    // The open button, then the clip events: cards fly in, pieces are collected.
    tapOn(*box->gameObject().findPath("Open"));
    wait(0.75f);
    OpenBoxCard* flying = box->animCard.get();
    EXPECT_EQ(box->addPieces.size(), 1u);
    EXPECT_EQ(flying->currentNum, 0);
    EXPECT_EQ(flying->txtTotal->text(), "/500");
    // Each collected piece raises the bar over 0.27 s, frame by frame.
    std::vector<float> fills;
    for (int i = 0; i < 120; ++i) {
        steps(1);
        fills.push_back(flying->imgProgressBar->fillAmount());
    }
    EXPECT_GT(fills.back(), fills.front());
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_GT(std::count_if(fills.begin() + 1, fills.end(), [&](float f) { return f != fills.front(); }), 10);
    engine::GameObject* confirm = box->gameObject().findPath("Confirm");
    for (int i = 0; i < 600 && !confirm->activeInHierarchy(); ++i)
        steps(1);
    EXPECT_TRUE(box->addPieces.empty());
    ASSERT_TRUE(confirm->activeInHierarchy());
    box->OnFlyNewCard(); // nothing left: nothing happens
    tapOn(*confirm);
    EXPECT_EQ(find<OpenBoxView>(), nullptr);
    EXPECT_EQ(heard->count(GameMediator::kReady), 1);
}

TEST_F(GiftBoxes, TheLastBowCompletedEndsTheBoxesAndALeftBowKeepsThemComing) {
    struct Case {
        const char* name;
        std::vector<int32_t> owned;
        int piecesOf3;
        int boxLevel;
        bool reveal;
    } cases[] = {
        {"bow 3 still short", {100, 1, 2}, 0, 15, true},
        {"bow 3 completed, none left", {100, 1, 2}, 1195, -1, false},
        {"nothing left to win", {100, 1, 2, 3}, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMediator::IsShowRewardBoxAnim = false;
        player->curOwnedBow(owning(c.owned));
        player->setBowPiecesCount(3, c.piecesOf3);
        OpenBoxView* box = OpenBoxView::Show();
        steps(1);
        EXPECT_EQ(player->curBoxLevel(), c.boxLevel);
        EXPECT_EQ(GameMediator::IsShowRewardBoxAnim, c.reveal);
        engine::GameObject::destroyImmediate(&box->gameObject());
    }
}

TEST_F(GiftBoxes, BowPicturesAndCardProgress) {
    std::vector<std::shared_ptr<engine::ui::Sprite>> list;
    for (int i = 0; i < 3; ++i)
        list.push_back(std::make_shared<engine::ui::Sprite>());
    struct Case {
        int id;
        int index; // -1: none
    } cases[] = {{100, -1}, {199, -1}, {200, 0}, {299, 0}, {450, 2}, {500, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(OpenBoxView::BowPicture(list, c.id), c.index < 0 ? nullptr : list[size_t(c.index)]) << c.id;

    OpenBoxView* box = OpenBoxView::Show();
    steps(1);
    OpenBoxCard& card = *box->collectCards[1];
    card.gameObject().setActive(true);
    card.SetProgress(3, 0); // a price of 0: a full bar, no division by zero
    EXPECT_EQ(card.imgProgressBar->fillAmount(), 1.0f);
    card.SetProgress(1, 4);
    EXPECT_EQ(card.txtCurrent->text(), "1");
    EXPECT_EQ(card.imgProgressBar->fillAmount(), 0.25f);
    card.UpProgress(1, 0.27f);
    steps(3);
    card.UpProgress(1, 0.27f); // the running rise is stopped first
    EXPECT_EQ(card.currentNum, 3);
    wait(0.4f);
    EXPECT_FALSE(card.rising());
    EXPECT_EQ(card.imgProgressBar->fillAmount(), 0.75f);
    EXPECT_EQ(card.txtCurrent->text(), "3");
    // A bow without a picture draws no icon.
    card.SetBowIcon(nullptr);
    EXPECT_FALSE(card.imgItem->enabled());
}

TEST_F(GiftBoxes, TheCodeGiftBoxByRewardType) {
    using Tarvo::Protobuf::Enum_RewardType;
    GiftBoxView* gift = engine::GameObject::create("gift").add<GiftBoxView>().gameObject().get<GiftBoxView>();
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& slot = engine::GameObject::create("code", &gift->gameObject());
        gift->codes.emplace_back(&slot.add<engine::ui::Image>());
    }
    engine::GameObject& next = engine::GameObject::create("next");
    Tarvo::Data::PlayerShootParam r;
    r.isNewLevel = true;
    // Challenge 2 of the package table is a GiftBox row naming bow 2; challenge 3 is made a Code row.
    Screens::Challenges()->get(3)->RewardType = Enum_RewardType::Code;
    r.level = 2;
    EXPECT_TRUE(gift->Show(r, engine::Ref<engine::GameObject>(&next)));
    EXPECT_EQ(gift->state(), GiftBoxView::BoxState::Get);
    EXPECT_EQ(player->RewardBowId(), 2);
    r.level = 3;
    player->RewardCodeCount(2);
    EXPECT_TRUE(gift->Show(r, engine::Ref<engine::GameObject>(&next)));
    EXPECT_EQ(gift->state(), GiftBoxView::BoxState::Code);
    EXPECT_EQ(player->RewardCodeCount(), 3);
    EXPECT_TRUE(gift->codes[2]->gameObject().activeSelf());
    // The fifth code wins the bow and starts counting again.
    player->RewardCodeCount(4);
    EXPECT_TRUE(gift->Show(r, engine::Ref<engine::GameObject>(&next)));
    EXPECT_EQ(player->RewardCodeCount(), 0);
    EXPECT_EQ(player->RewardBowId(), 0);
    EXPECT_TRUE(owns(2));
    EXPECT_FALSE(next.activeSelf());
    gift->openBox();
    EXPECT_TRUE(next.activeSelf());
    EXPECT_EQ(gift->state(), GiftBoxView::BoxState::Open);
    // Not a new level: the codes are shown, nothing is saved.
    r.isNewLevel = false;
    player->RewardCodeCount(1);
    EXPECT_TRUE(gift->Show(r, engine::Ref<engine::GameObject>(&next)));
    EXPECT_EQ(player->RewardCodeCount(), 1);
    EXPECT_TRUE(gift->codes[0]->gameObject().activeSelf());
    EXPECT_FALSE(gift->codes[1]->gameObject().activeSelf());
    // A challenge not in the table.
    r.level = 99;
    EXPECT_FALSE(gift->Show(r, engine::Ref<engine::GameObject>(&next)));
}

} // namespace
} // namespace screentest
