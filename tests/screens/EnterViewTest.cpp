/*
 * Checks the dialog shown before a challenge, first through its static state functions over a
 * table of levels, then as a live dialog opened with EnterView::Show and worked by taps. The
 * player's highest cleared level, the luck-out level and the static new-level flag decide what the
 * dialog offers, so they are written before it is shown. Results come back through the two
 * callbacks, which fill picked and closed, and through the statics PlayerInfo::rewardArrowCnt and
 * MapView::curLevel. Those statics outlive a dialog, so tests that open several in a row must
 * reckon with what the last one left.
 */
#include <gtest/gtest.h>

#include "BetweenFixture.h"
#include "engine/device/Network.h"
#include "src/core/ResLoaderMgr.h"
#include "src/screens/EnterView.h"
#include "src/screens/MapView.h"
#include "src/screens/NetworkTipView.h"
#include "src/screens/QuitView.h"
#include "src/shooting/PlayerInfo.h"

namespace screentest {
namespace {

using Gift = EnterView::GiftState;
using Anim = EnterView::ShowAnimState;

// The early levels, over n = highest cleared + 1 and the new-level flag.
TEST(EnterViewStates, FollowTheEarlyLevels) {
    // At n = 9 the flag alone decides: a new level keeps the gift Locked and plays ShowHitTarget,
    // an old one gives Free and ShowLock. The finish column is true at n = 9 whatever the flag is.
    struct Case {
        int n;
        bool isNew;
        Gift gift;
        Anim anim;
        bool finish;
    } cases[] = {
        {1, true, Gift::Locked, Anim::ShowNone, false},     {2, true, Gift::Locked, Anim::ShowTargets, false},
        {2, false, Gift::Locked, Anim::ShowLock, false},    {5, true, Gift::Locked, Anim::ShowHitTarget, false},
        {9, true, Gift::Locked, Anim::ShowHitTarget, true}, {9, false, Gift::Free, Anim::ShowLock, true},
        {10, true, Gift::Free, Anim::ShowLock, false},      {11, false, Gift::Free, Anim::ShowLock, false},
        {12, true, Gift::Normal, Anim::ShowLock, false},    {40, false, Gift::Normal, Anim::ShowLock, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The functions take the highest cleared level, one below n: the row with n = 10 calls
        // giftState(9, true) and expects Free.
        EXPECT_EQ(EnterView::giftState(c.n - 1, c.isNew), c.gift);
        EXPECT_EQ(EnterView::showAnimState(c.n - 1, c.isNew), c.anim);
        EXPECT_EQ(EnterView::IsFinishTargets(c.n - 1), c.finish);
    }
    // The reward is one arrow more than the luck-out level, held between 1 and 3: -4 gives 1, 1
    // gives 2 and 9 gives 3.
    for (auto [level, arrows] : {std::pair{-4, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 3}, {9, 3}})
        EXPECT_EQ(EnterView::rewardArrowCnt(level), arrows) << level;
}

class EnterDialog : public BetweenFixture {
protected:
    void SetUp() override {
        BetweenFixture::SetUp();
        ASSERT_TRUE(open());
        // The row is made by hand with just the two fields these tests depend on. It is shared, so
        // a test can change its constraint type and open the dialog again.
        row = std::make_shared<Tarvo::Protobuf::ProChallengeData>();
        row->ID = 4;
        row->ConstraintType = Tarvo::Protobuf::Enum_ConstraintType::Count;
    }
    // The three values must be set before Show, because the dialog takes its state from them.
    // Opening also uses up the new-level flag, so it is written anew on each call. The callbacks
    // capture the fixture, which therefore has to outlive the dialog.
    EnterView* openDialog(int maxlevel, int luckOut, bool isNew) {
        player->maxlevel(maxlevel);
        player->LuckOutLevel(luckOut);
        EnterView::IsNewLevel = isNew;
        EnterView* v = EnterView::Show(
            row, [this](const EnterView::Row& r) { picked.push_back(r->ID); }, [this] { ++closed; });
        steps(2);
        return v;
    }
    std::shared_ptr<Tarvo::Protobuf::ProChallengeData> row;
    // The ids are kept in order with repeats, so a test sees how often the pick callback ran as
    // well as for what.
    std::vector<int> picked;
    int closed = 0;
};

TEST_F(EnterDialog, TheTemplateFollowsTheConstraintAndIsLoadedOnce) {
    // A leftover of 5 makes the later check for 0 meaningful: opening the dialog drops the arrows
    // of an earlier gift.
    PlayerInfo::rewardArrowCnt = 5;
    EnterView* v = openDialog(3, 0, true);
    ASSERT_NE(v, nullptr);
    // Searching with rfind from position 0 is a prefix test, so a suffix on the instance's name
    // does no harm.
    EXPECT_EQ(v->gameObject().name().rfind("EnterLevelView", 0), 0u);
    EXPECT_EQ(v->StageNum->text(), "STAGE 4");
    EXPECT_EQ(MapView::curLevel, 4);
    EXPECT_EQ(PlayerInfo::rewardArrowCnt, 0);
    // The target of the level just cleared is hit; the flag is used up.
    EXPECT_FALSE(v->imgTargets[0]->gameObject().activeSelf());
    // With three levels cleared two targets are down: indexes 0 and 1 are hidden, index 2 still
    // stands.
    EXPECT_FALSE(v->imgTargets[1]->gameObject().activeSelf());
    EXPECT_TRUE(v->imgTargets[2]->gameObject().activeSelf());
    EXPECT_TRUE(v->transTargetAni->activeSelf());
    EXPECT_FALSE(EnterView::IsNewLevel);
    auto* loader = Tarvo::Loader::ResLoaderMgr::Instance();
    const auto first = loader->Load(EnterView::kTemplate, "", Tarvo::Loader::ResCacheMode::Cache);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(loader->Load(EnterView::kTemplate, "", Tarvo::Loader::ResCacheMode::Cache), first);
    pressEscape();
    EXPECT_TRUE(QuitView::IsBack);
    EXPECT_EQ(closed, 1);

    row->ConstraintType = Tarvo::Protobuf::Enum_ConstraintType::TimeRound;
    EnterView* hearts = openDialog(3, 0, false);
    ASSERT_NE(hearts, nullptr);
    // The longer prefix tells the two templates apart, since "EnterLevelView" begins both names.
    EXPECT_EQ(hearts->gameObject().name().rfind("EnterLevelViewHeart", 0), 0u);
}

// The ad button: locked does nothing, free opens the gift at once, normal
// through the "LuckOut" page; offline only a tip opens.
TEST_F(EnterDialog, TheGiftOpensByItsState) {
    EnterView* locked = openDialog(3, 2, false);
    tapOn(locked->btnAd->gameObject());
    EXPECT_FALSE(locked->isAdClicked());
    // The dialog is destroyed at once so that it cannot lie over the next one when that is tapped.
    engine::GameObject::destroyImmediate(&locked->gameObject());

    EnterView* free = openDialog(9, 2, false);
    // While a free gift is waiting the play button is hidden; opening the gift brings it back.
    EXPECT_FALSE(free->btnPlay->gameObject().activeSelf());
    EXPECT_TRUE(free->goBoxAndGift->activeSelf());
    tapOn(free->btnAd->gameObject());
    EXPECT_TRUE(free->isAdClicked());
    // Luck-out level 2 is worth 2 + 1 = 3 arrows.
    EXPECT_EQ(PlayerInfo::rewardArrowCnt, 3);
    EXPECT_TRUE(free->btnPlay->gameObject().activeSelf());
    engine::GameObject::destroyImmediate(&free->gameObject());

    // Unlocked by the finished targets at n = 9 while the level is new.
    EnterView* finish = openDialog(8, 0, true);
    // For these values giftState(8, true) is Locked, yet the gift is offered because
    // IsFinishTargets(8) holds.
    EXPECT_FALSE(finish->btnPlay->gameObject().activeSelf());
    tapOn(finish->btnAd->gameObject());
    EXPECT_EQ(PlayerInfo::rewardArrowCnt, 1);
    EXPECT_TRUE(finish->btnPlay->gameObject().activeSelf());
    engine::GameObject::destroyImmediate(&finish->gameObject());

    EnterView* normal = openDialog(20, 1, false);
    // The override stays in force until the next call, so it has to be replaced before the second
    // tap.
    engine::device::Network::OverrideReachability(engine::device::NetworkReachability::NotReachable);
    tapOn(normal->btnAd->gameObject());
    EXPECT_FALSE(normal->isAdClicked());
    ASSERT_NE(find<NetworkTipView>(), nullptr);
    // The tip is closed first, otherwise it could take the tap meant for the ad button.
    tapOn(find<NetworkTipView>()->btnClose->gameObject());
    engine::device::Network::OverrideReachability(engine::device::NetworkReachability::ReachableViaCarrierDataNetwork);
    tapOn(normal->btnAd->gameObject());
    EXPECT_TRUE(normal->isAdClicked());
    EXPECT_EQ(PlayerInfo::rewardArrowCnt, 2);
    // Closing after the gift keeps its arrows until the next dialog.
    tapOn(normal->btnClose->gameObject());
    EXPECT_EQ(PlayerInfo::rewardArrowCnt, 2);
}

TEST_F(EnterDialog, ProgressShowsTheLuckOutLevel) {
    for (int L : {0, 1, 3, 7}) {
        SCOPED_TRACE(L);
        EnterView* v = openDialog(20, L, false);
        // Levels above 3 look like 3, so L = 7 is checked as l = 3.
        const int l = std::min(L, 3);
        // Two steps of one half fill the bar: levels 0 and 1 give 0, level 2 would give 0.5 and
        // level 3 gives 1. The clamp catches level 0, where the formula yields -0.5.
        EXPECT_FLOAT_EQ(v->imgProgress->fillAmount(), std::clamp((l - 1) * 0.5f, 0.0f, 1.0f));
        EXPECT_EQ(v->imgArrowAni->gameObject().activeSelf(), l < 3);
        EXPECT_EQ(v->progressAni->activeSelf(), l == 1 || l == 2);
        // There is no fourth icon: level 3 uses the one at index 2.
        EXPECT_EQ(v->imgGift->sprite(), v->sprGiftIcons[std::min(l, 2)]);
        // The first l arrows carry their lit sprite. Comparing both sides also proves that the
        // rest are unlit.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(v->imgArrows[i]->sprite() == v->sprArrowOnIcons[i], i < l) << i;
        engine::GameObject::destroyImmediate(&v->gameObject());
    }
}

// Play moves the luck-out level once, and only with a heart; the callback runs either way.
TEST_F(EnterDialog, PlayEntersOnceAndWithoutAHeartOnlyCallsBack) {
    EnterView* v = openDialog(20, 1, false);
    tapOn(v->btnPlay->gameObject());
    // A second entry would show in picked as another 4. The luck-out level could not reveal it,
    // being held at 0 after the first.
    tapOn(v->btnPlay->gameObject());
    EXPECT_EQ(player->LuckOutLevel(), 0); // entered without the gift: falls by 2, kept at 0
    EXPECT_EQ(picked, (std::vector<int>{4}));
    engine::GameObject::destroyImmediate(&v->gameObject());
    hearts(0);
    v = openDialog(20, 3, false);
    tapOn(v->btnPlay->gameObject());
    // With a heart the level would have fallen from 3 to 1; staying at 3 shows that no match was
    // entered.
    EXPECT_EQ(player->LuckOutLevel(), 3);
    EXPECT_EQ(picked, (std::vector<int>{4, 4}));
}

} // namespace
} // namespace screentest
