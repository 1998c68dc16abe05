#include <gtest/gtest.h>

#include <cstdint>

#include "BetweenFixture.h"
#include "engine/device/Clock.h"
#include "engine/device/Network.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/screens/GameView.h"
#include "src/screens/HeartAddView.h"
#include "src/screens/HeartView.h"
#include "src/screens/NetworkTipView.h"

namespace screentest {
namespace {

using engine::device::Clock;
using engine::device::Network;
using engine::device::NetworkReachability;
constexpr std::int64_t kTicksPerSec = Clock::kTicksPerSecond;

// The hearts widget of the game scene and the add-heart dialog on a clock the test moves.
class Hearts : public BetweenFixture {
protected:
    void SetUp() override {
        BetweenFixture::SetUp();
        Clock::SetUtcNowSource([this] { return now; });
        ASSERT_TRUE(open());
        game = openGameRoot();
        ASSERT_NE(game, nullptr);
        widget = game->view()->heartView.get();
        ASSERT_NE(widget, nullptr);
        ASSERT_EQ(widget->mProxy, player);
    }
    void TearDown() override {
        BetweenFixture::TearDown();
        Clock::SetUtcNowSource({});
    }
    void later(int seconds) {
        now += seconds * kTicksPerSec;
        wait(0.25f);
    }
    // The widget as the game view shows it again with the map.
    void reshow() {
        widget->gameObject().setActive(false);
        widget->gameObject().setActive(true);
        wait(0.25f);
    }
    std::string count() const { return widget->txtHeart->text(); }
    std::string countdown() const { return widget->txtTimmer->text(); }
    bool refilling() const {
        return widget->btnAdd->gameObject().activeSelf() && widget->goTimeBg->activeSelf() &&
               widget->txtTimmer->gameObject().activeSelf();
    }

    std::int64_t now = 63'000'000'000 * kTicksPerSec / 1000; // some moment of this century
    GameMediator* game = nullptr;
    HeartView* widget = nullptr;
};

TEST_F(Hearts, TheWidgetCountsDownAndStopsAtFullHearts) {
    wait(0.25f);
    // A new player: five hearts, no countdown, no add button; the refresh has ended.
    EXPECT_EQ(count(), "5");
    EXPECT_FALSE(refilling());
    EXPECT_FALSE(widget->refreshing());
    // Back from a quit match: four hearts and half an hour to go.
    player->UseHeart();
    reshow();
    EXPECT_EQ(count(), "4");
    EXPECT_EQ(countdown(), "30:00");
    EXPECT_TRUE(refilling());
    later(1735);
    EXPECT_EQ(countdown(), "1:05");
    later(65);
    EXPECT_EQ(count(), "5");
    EXPECT_FALSE(refilling());
    EXPECT_FALSE(widget->refreshing());
    EXPECT_EQ(widget->mHeart, -1);
    EXPECT_EQ(widget->mSeconds, -1);
}

TEST_F(Hearts, UsingHeartsKeepsThePartialIntervalAndAClockBehindShowsNoCountdownAbove30Minutes) {
    hearts(3);
    later(1200); // 3 hearts, 10:00 to go
    player->UseHeart();
    reshow();
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(countdown(), "10:00");
    hearts(0);
    player->UseHeart(); // none left: nothing changes
    EXPECT_EQ(player->GetHeart(), 0);
    // The device clock set back before the saved moment.
    now -= 3600 * kTicksPerSec;
    reshow();
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(countdown(), "30:00");
    later(60);
    EXPECT_EQ(countdown(), "30:00");
}

TEST_F(Hearts, TheDialogRefillsAtOnceClosesAndStaysShutWithoutNetwork) {
    Network::OverrideReachability(NetworkReachability::NotReachable);
    HeartAddView::Show();
    steps(2);
    EXPECT_EQ(find<HeartAddView>(), nullptr);
    ASSERT_NE(find<NetworkTipView>(), nullptr);
    engine::GameObject::destroyImmediate(&find<NetworkTipView>()->gameObject());
    Network::OverrideReachability(NetworkReachability::ReachableViaLocalAreaNetwork);

    hearts(2);
    later(1735);
    HeartAddView::Show();
    wait(0.25f);
    HeartAddView* dialog = find<HeartAddView>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sounds.back(), "UI_TURN_OUT");
    EXPECT_EQ(dialog->txtHeart->text(), "2");
    EXPECT_EQ(dialog->txtTimmer->text(), "1:05");
    tapOn(dialog->btnAdd->gameObject());
    EXPECT_EQ(player->GetHeart(), 5); // without waiting for the advert
    EXPECT_EQ(find<HeartAddView>(), nullptr);

    // Full: the add button only closes; the close button closes with its sound.
    HeartAddView::Show();
    wait(0.25f);
    ASSERT_NE(find<HeartAddView>(), nullptr);
    EXPECT_EQ(find<HeartAddView>()->txtTimmer->text(), "");
    tapOn(find<HeartAddView>()->btnAdd->gameObject());
    EXPECT_EQ(find<HeartAddView>(), nullptr);
    HeartAddView::Show();
    wait(0.25f);
    tapOn(find<HeartAddView>()->btnClose->gameObject());
    EXPECT_EQ(sounds.back(), "UI_BUTTON_CLOSE");
    EXPECT_EQ(find<HeartAddView>(), nullptr);

    // The network gone while it is open: the tip opens, the dialog closes, no hearts.
    hearts(1);
    HeartAddView::Show();
    wait(0.25f);
    Network::OverrideReachability(NetworkReachability::NotReachable);
    tapOn(find<HeartAddView>()->btnAdd->gameObject());
    EXPECT_EQ(find<HeartAddView>(), nullptr);
    EXPECT_NE(find<NetworkTipView>(), nullptr);
    EXPECT_EQ(player->GetHeart(), 1);
}

} // namespace
} // namespace screentest
