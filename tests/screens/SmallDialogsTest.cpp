/*
 * Drives a few small screens and static helpers through the BetweenFixture world and checks what a
 * player would notice: opened tips, changed texts, hits and the quit request. The fixture opens
 * the start state first, then a test either builds bare objects itself or shows a ready resource.
 * Frames are stepped by hand, so what needs a frame to settle is checked after steps(). Network
 * reachability and the event system switch are reached through static calls, so the order of calls
 * inside a test matters.
 */
#include <gtest/gtest.h>

#include "BetweenFixture.h"
#include "engine/device/Network.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/CurrencyView.h"
#include "src/screens/CustomerImage.h"
#include "src/screens/ErrorView.h"
#include "src/screens/EvenySystemHelper.h"
#include "src/screens/NetworkTipView.h"

namespace screentest {
namespace {

using engine::device::Network;
using engine::device::NetworkReachability;

class SmallDialogs : public BetweenFixture {
protected:
    void SetUp() override {
        BetweenFixture::SetUp();
        ASSERT_TRUE(open());
    }
    int tips() const {
        int n = 0;
        for (auto* o : world->allObjects(true))
            n += o->get<NetworkTipView>() != nullptr;
        return n;
    }
};

// The loop leaves one tip open, from the NotReachable case. The override still stands after the
// loop, so the next call opens a second tip beside it, which gives the 2 counted below. Tapping
// the close button of one tip then leaves 1.
TEST_F(SmallDialogs, TheNetworkTipOpensOnlyWithNoNetworkAndClosesWithItsSound) {
    for (auto [reach, opens] : {std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, false},
                                {NetworkReachability::ReachableViaLocalAreaNetwork, false},
                                {NetworkReachability::NotReachable, true}}) {
        Network::OverrideReachability(reach);
        EXPECT_EQ(NetworkTipView::CheckAndShow(), opens);
    }
    EXPECT_TRUE(NetworkTipView::CheckAndShow());
    steps(2);
    EXPECT_EQ(tips(), 2);
    NetworkTipView* tip = find<NetworkTipView>();
    EXPECT_EQ(tip->txtTitle->text(), "No network connection. Connect to the internet and try again.");
    tapOn(tip->btnClose->gameObject());
    EXPECT_EQ(tips(), 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"UI_BUTTON_CLOSE"});
}

TEST_F(SmallDialogs, CurrencyShowsTheGoldOnlyWithPlayerData) {
    auto& obj = engine::GameObject::create("Gold");
    auto& text = obj.add<engine::ui::Text>();
    text.text("-");
    auto& view = obj.add<CurrencyView>();
    view.txtGold.reset(&text);
    // With no player the text must stay as it was, which the "-" set beforehand makes visible; a
    // zero or a blank would fail here.
    view.showCurrency(nullptr);
    EXPECT_EQ(text.text(), "-");
    view.showCurrency(player);
    EXPECT_EQ(text.text(), std::to_string(static_cast<int32_t>(player->curGold())));
}

// A triangle in a 100 x 100 image: the corner of the rectangle outside it is no hit.
TEST_F(SmallDialogs, APolygonImageHitsOnlyInsideItsPolygon) {
    auto& canvas = engine::GameObject::create("Canvas");
    canvas.add<engine::ui::RectTransform>();
    auto& obj = engine::GameObject::create("Poly");
    obj.setParent(&canvas);
    auto& rt = obj.add<engine::ui::RectTransform>();
    rt.sizeDelta({100, 100});
    obj.transform().position({300, 300, 0});
    auto& img = obj.add<CustomerImage>();
    EXPECT_TRUE(img.IsRaycastLocationValid({340, 340}, nullptr)); // no polygon: the rectangle
    auto& poly = obj.add<PolygonCollider2D>();
    // The slanted edge runs from (50,-50) to (-50,50), so a local point is inside when x + y is
    // below 0. With the image at (300,300), screen point (270,270) becomes (-30,-30), sum -60, a
    // hit; (340,340) becomes (40,40), sum 80, a miss although the rectangle holds it.
    poly.points = {{-50, -50}, {50, -50}, {-50, 50}};
    img.polyCollider.reset(&poly);
    EXPECT_TRUE(img.IsRaycastLocationValid({270, 270}, nullptr));
    EXPECT_FALSE(img.IsRaycastLocationValid({340, 340}, nullptr));
    EXPECT_FALSE(img.hitLocal({40, 40}));
    EXPECT_TRUE(img.hitLocal({-30, -30}));
}

TEST_F(SmallDialogs, TheEventSystemSwitchKeepsItsFirstReferenceUntilTheSceneGoes) {
    auto& es = engine::GameObject::create("ES").add<engine::ui::EventSystem>();
    steps(1);
    ASSERT_EQ(engine::ui::EventSystem::current(), &es);
    EvenySystemHelper::Disable();
    EXPECT_FALSE(es.enabled());
    // A repeated Disable must keep the remembered reference, because Enable needs it to switch the
    // same component on again.
    EvenySystemHelper::Disable();
    EXPECT_EQ(EvenySystemHelper::current(), &es);
    EvenySystemHelper::Enable();
    EXPECT_TRUE(es.enabled());
    EvenySystemHelper::Disable(); // the same scene: remembered, nothing happens
    EXPECT_TRUE(es.enabled());
    // Destroying the component ends the remembered reference, so the next Disable has to pick up
    // the new event system.
    engine::GameObject::destroyImmediate(&es.gameObject());
    auto& next = engine::GameObject::create("ES2").add<engine::ui::EventSystem>();
    steps(1);
    EvenySystemHelper::Disable();
    EXPECT_FALSE(next.enabled());
    EvenySystemHelper::Enable();
}

TEST_F(SmallDialogs, TheStorageFullScreenQuitsThroughItsErrorView) {
    engine::GameObject* root = show("UnPack/RoomIsFullRoot");
    ASSERT_NE(root, nullptr);
    auto* error = root->findInChildren<ErrorView>();
    ASSERT_NE(error, nullptr);
    steps(2);
    // Two frames on screen must not request the quit by themselves; it takes the tap on the close
    // button.
    EXPECT_FALSE(world->application().quitRequested());
    tapOn(error->btn_close->gameObject());
    EXPECT_TRUE(world->application().quitRequested());
}

} // namespace
} // namespace screentest
