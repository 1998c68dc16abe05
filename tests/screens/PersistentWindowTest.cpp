// The splash, the quit dialog, the settings, the rating prompt, the loading
// overlay, the shop and the recorded-match list drawn through the real
// renderer; each picture is checked by sampling pixels inside its widgets.
// Pictures are kept where $ROAD_SCREENSHOTS says.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BetweenFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/UMessage.h"
#include "src/core/VexaFacade.h"
#include "src/data/proto/VexaProtobuf.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/LoadingView.h"
#include "src/screens/QuitView.h"
#include "src/screens/RateMgr.h"
#include "src/screens/RateView.h"
#include "src/screens/SettingView.h"
#include "src/screens/ShopView.h"
#include "src/screens/SplashView.h"
#include "src/services/DeviceInfo.h"
#include "src/services/WatchMatchImporter.h"

namespace screentest {
namespace {

namespace fs = std::filesystem;

class PersistentWindow : public BetweenFixture {
protected:
    // The screen pixel (origin bottom-left) at the centre of a UI object.
    static glm::ivec2 centre(engine::GameObject& obj) {
        auto* rt = obj.get<engine::ui::RectTransform>();
        engine::ui::Canvas* canvas = nullptr;
        for (engine::GameObject* o = &obj; o; o = o->parent())
            if (auto* c = o->get<engine::ui::Canvas>())
                canvas = c;
        const glm::vec3 w = rt->transform().localToWorld(glm::vec3(rt->rect().center(), 0.0f));
        const glm::vec4 p = *canvas->canvasToScreen() * glm::vec4(w, 1.0f);
        return {int(p.x / p.w), int(p.y / p.w)};
    }
    // Reads the first three bytes and leaves out a fourth channel. The position must lie inside
    // the picture.
    static glm::ivec3 pixel(const engine::Image& img, glm::ivec2 at) {
        const std::uint8_t* p = img.at(at.x, at.y);
        return {p[0], p[1], p[2]};
    }
    // Adds up the differences of the three channels, so the tolerance is a total. Against {217,
    // 115, 38} the colour {200, 125, 45} is 17 + 10 + 7 = 34 away and passes the default 40.
    static bool near(glm::ivec3 a, glm::ivec3 b, int tolerance = 40) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) <= tolerance;
    }
    // Pixels of a square around `at` that differ from `rgb`.
    static int differing(const engine::Image& img, glm::ivec2 at, int half, glm::ivec3 rgb) {
        // The upper bounds are left out, so the square has a side of 2 * half: a half of 20 looks
        // at 40 x 40 = 1600 pixels. A pixel counts when it is more than 60 away in total.
        int n = 0;
        for (int y = at.y - half; y < at.y + half; ++y)
            for (int x = at.x - half; x < at.x + half; ++x)
                n += !near(pixel(img, {x, y}), rgb, 60);
        return n;
    }
    engine::Image shot(const std::string& name) {
        engine::Image img;
        EXPECT_TRUE(engine::Image::loadPng(screenshot(name), img)) << name;
        return img;
    }
    // Runs no frame by itself, so each caller follows it with a wait long enough for the screen to
    // settle before the picture.
    void send(const std::string& name, std::any body = {}, const std::string& type = {}) {
        VexaFacade::Instance()->SendNotification(name, std::move(body), type);
    }
};

const glm::ivec3 kOrange{217, 115, 38};

TEST_F(PersistentWindow, InAWindowThePersistentScreensTheShopAndTheListAreDrawn) {
    // Without a window there is nothing to draw into, so the test is skipped and does not count as
    // failed.
    if (!open(true))
        GTEST_SKIP() << "no window";
    keptGlobalRoot(true);

    // The splash after "cred": the login button.
    engine::GameObject* splashRoot = show("UnPack/SplashRoot");
    steps(1);
    send(UMessage::ConfigReaded);
    wait(0.3f);
    auto* splash = find<SplashView>();
    engine::Image img = shot("splash.png");
    // Sampled 100 pixels left of the centre, on the plain face of the button and away from the
    // label.
    EXPECT_TRUE(near(pixel(img, centre(splash->btn->gameObject()) + glm::ivec2(-100, 0)), kOrange))
        << glm::ivec3(pixel(img, centre(splash->btn->gameObject()))).x;
    // The splash must not cover the later pictures. The quit dialog and the loading overlay it
    // made on "cred" are kept and used further down, so this step cannot come before that message.
    engine::GameObject::destroyImmediate(splashRoot);

    // The quit dialog over the map.
    openGameRoot();
    wait(0.5f);
    send(UMessage::QuitView);
    wait(0.5f);
    auto* quit = find<QuitView>();
    ASSERT_NE(quit, nullptr);
    img = shot("quit_dialog.png");
    EXPECT_TRUE(near(pixel(img, centre(quit->btnQuit->gameObject()) + glm::ivec2(0, -25)), kOrange));
    // The dialog's dimmer takes taps, so it has to be gone before the settings button is pressed.
    quit->Cancel();
    wait(0.5f);

    // The settings folded open.
    auto* settings = find<SettingView>();
    tapOn(settings->btnSetting->gameObject());
    wait(0.5f);
    img = shot("settings.png");
    // More than 100 of the 1600 pixels have to differ from black, which shows that something is
    // drawn; the next check then asks for the star's own colour at its centre.
    EXPECT_GT(differing(img, centre(settings->btnRate->gameObject()), 20, {0, 0, 0}), 100); // the star
    EXPECT_TRUE(near(pixel(img, centre(settings->btnRate->gameObject())), {255, 213, 74}, 60));

    // The rating prompt.
    RateMgr::Instance()->ShowRateView();
    wait(0.3f);
    auto* rate = find<RateView>();
    ASSERT_NE(rate, nullptr);
    img = shot("rating.png");
    EXPECT_TRUE(near(pixel(img, centre(rate->btnLike->gameObject()) + glm::ivec2(0, -25)), {64, 158, 77}));
    // Closed so that the prompt does not lie over the loading picture.
    tapOn(rate->btnClose->gameObject());

    // The loading overlay during a preload: its panel and its sliding bar.
    auto* overlay = find<LoadingView>();
    ASSERT_NE(overlay, nullptr);
    send(UMessage::LoadingView, std::string(UMessage::MUTE), UMessage::Show);
    wait(0.6f);
    img = shot("loading.png");
    // A point near the bottom-left corner, far from the bar, shows that the panel reaches the edge
    // of the window.
    EXPECT_TRUE(near(pixel(img, {60, 60}), {20, 26, 36}));
    // The bar moves from frame to frame, so its centre is worked out right after the picture,
    // before another frame can shift it.
    EXPECT_TRUE(near(pixel(img, centre(overlay->slide->gameObject())), {242, 178, 64}, 60));
    send(UMessage::LoadingView, std::string(UMessage::MUTE), UMessage::Hide);
    wait(0.6f);

    // The shop with a bow model.
    engine::GameObject* shootRoot = show("UnPack/ShootRoot");
    steps(1);
    auto* shop = shootRoot->findPath("View/ShopView")->get<ShopView>();
    player->curBow(300);
    shop->show([](Tarvo::Data::PlayerProxy&) {});
    // The model loads over several frames. The limit of 120 keeps a load that does not finish from
    // hanging the test; the pixel count below would then fail.
    for (int i = 0; i < 120 && !shop->pendingLoads().empty(); ++i)
        steps(1);
    wait(1.0f);
    img = shot("shop.png");
    engine::GameObject* screenObj = shootRoot->findPath("View/ShopView/Screen");
    // A half of 120 covers 240 x 240 = 57600 pixels, of which more than 400 must stand out from
    // the backdrop colour.
    EXPECT_GT(differing(img, centre(*screenObj), 120, {33, 41, 56}),
              400); // the model in front of its backdrop
    shop->right();  // a bow still to collect: its pieces against the number needed
    for (int i = 0; i < 120 && !shop->pendingLoads().empty(); ++i)
        steps(1);
    wait(1.0f);
    img = shot("shop_collect.png");
    EXPECT_TRUE(shop->goCardPieces->activeSelf());
    EXPECT_GT(differing(img, centre(*screenObj), 120, {33, 41, 56}), 400);
    shop->back();
    engine::GameObject::destroyImmediate(shootRoot);

    // The recorded-match list with two recordings of level 1.
    const fs::path folder = DeviceInfo::PersisitFullPath(Tarvo::Record::WatchMatchImporter::LoadFolder);
    fs::create_directories(folder);
    for (const char* name : {"638000000000000000#1.so", "638000000000000001#1.so"}) {
        auto begin = std::make_shared<Tarvo::Protobuf::ProMatchBegin>();
        begin->aid = 1;
        begin->bid = begin->cid = begin->arid = 100;
        begin->fid = 1;
        Tarvo::Protobuf::ProMatch m;
        // Both lists are optional and both are made present: rec with the single begin record,
        // trec empty.
        m.rec.emplace().push_back(begin);
        m.trec.emplace();
        const auto bytes = Tarvo::Protobuf::VexaProtobuf::serialize(m);
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The two files are written before this load, so that they are in the folder when the list is
    // built.
    world->scenes().load("Rec");
    std::vector<ChallengeItem*> items;
    for (int i = 0; i < 200 && items.size() < 2; ++i) {
        steps(1);
        // The list is gathered anew after each frame, so it holds no item from an earlier one and
        // none twice. Items without a challengeCfg or inside an inactive parent are passed over.
        items.clear();
        for (auto* o : world->allObjects(false))
            if (auto* item = o->get<ChallengeItem>(); item && item->challengeCfg && o->activeInHierarchy())
                items.push_back(item);
    }
    // The loop ends at two or more, or after 200 frames, so this check catches too few items as
    // well as too many.
    ASSERT_EQ(items.size(), 2u);
    wait(0.5f);
    img = shot("rec.png");
    for (ChallengeItem* item : items)
        EXPECT_GT(differing(img, centre(item->gameObject()), 40, {26, 33, 51}), 300);
}

} // namespace
} // namespace screentest
