#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

int brightPixels(const engine::Image& img, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (img.at(x, y)[0] > 200 && img.at(x, y)[1] > 200 && img.at(x, y)[2] > 200)
                ++n;
    return n;
}

// A hidden 200 x 150 window with the render pipeline and the UI on it.
class UiRender : public ::testing::Test {
protected:
    void SetUp() override {
        DisplayOptions o;
        o.window.width = 200;
        o.window.height = 150;
        o.window.hidden = true;
        o.window.vsync = false;
        std::string error;
        display = Display::open(o, &error);
        if (!display)
            GTEST_SKIP() << "no OpenGL window: " << error;
        Input::reset();
        world.time().fixedFrameDelta(0.02);
        pipeline.emplace(world, *display);
        uiSystem.emplace(world, ui::UiSystem::Options{false});
        uiSystem->listenTo(*display);
    }

    // Steps `frames` frames and reads the screenshot taken on the last one.
    engine::Image shoot(const std::string& name, int frames) {
        const std::string shot = std::string(GAME_BINARY_DIR) + "/" + name;
        std::filesystem::remove(shot);
        pipeline->screenshotAt(frames, shot);
        for (int i = 0; i < frames; ++i)
            world.step();
        engine::Image out;
        EXPECT_TRUE(pipeline->screenshotTaken());
        EXPECT_TRUE(engine::Image::loadPng(shot, out));
        return out;
    }

    std::unique_ptr<Display> display;
    World world;
    std::optional<RenderPipeline> pipeline;
    std::optional<ui::UiSystem> uiSystem;
};

} // namespace

// Draws a canvas through the OpenGL pipeline: a red bar filled to half and a
// white "T" in the top half of the screen. Reads the screen back.
TEST_F(UiRender, CanvasDrawsThroughTheRenderPipeline) {

    GameObject& root = GameObject::create("Canvas");
    root.add<ui::Canvas>();
    GameObject& bar = GameObject::create("bar", &root);
    auto& barRect = bar.add<ui::RectTransform>();
    barRect.sizeDelta({100, 20});
    barRect.anchoredPosition({0, -40}); // lower half, centred: x 50..150, y 15..35
    auto& img = bar.add<ui::Image>();
    img.color({1, 0, 0, 1});
    img.type(ui::Image::Type::Filled);
    img.fillAmount(0.5f); // x 50..100

    GameObject& label = GameObject::create("label", &root);
    auto& labelRect = label.add<ui::RectTransform>();
    labelRect.sizeDelta({200, 60});
    labelRect.anchoredPosition({0, 40}); // upper half: y 85..145
    auto& text = label.add<ui::Text>();
    text.text("T");
    text.fontSize(48);
    text.alignment(ui::TextAnchor::MiddleCenter);

    const engine::Image out = shoot("ui_render.png", 3);
    ASSERT_EQ(out.width, 200);

    const uint8_t* filled = out.at(75, 25);
    EXPECT_GT(filled[0], 200);
    EXPECT_LT(filled[1], 50);
    EXPECT_LT(out.at(125, 25)[0], 100); // beyond the fill
    // The "T": its bar is wide at the top, its stem narrow below, so the top
    // rows of the glyph hold more white than the bottom rows (the atlas is the right way up).
    const int top = brightPixels(out, 70, 125, 130, 135);
    const int bottom = brightPixels(out, 70, 95, 130, 105);
    EXPECT_GT(top, 2 * bottom) << "top " << top << " bottom " << bottom;
    EXPECT_GT(bottom, 0);

    // Input arrives through the display's event stream.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = 0.375f;
    e.tfinger.y = 1.0f - 25.0f / 150.0f;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    world.step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::touch(0).position.x, 75.0f, 1e-3);
    EXPECT_NEAR(Input::touch(0).position.y, 25.0f, 1e-3);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    world.step();
    EXPECT_TRUE(world.application().quitRequested());
}

// A widget turned about z draws turned: a white square at 45 degrees fills
// its centre and its tips, and leaves its bounding box's corners empty.
TEST_F(UiRender, TurnedWidgetDrawsWithItsFourCorners) {

    GameObject& root = GameObject::create("Canvas");
    root.add<ui::Canvas>();
    GameObject& square = GameObject::create("square", &root);
    square.add<ui::RectTransform>().sizeDelta({80, 80}); // centred at (100, 75)
    square.add<ui::Image>();
    square.transform().localEulerAngles({0, 0, 45}); // tips 56.6 px from the centre

    const engine::Image out = shoot("ui_turned.png", 2);
    ASSERT_EQ(out.width, 200);
    const auto white = [&](int x, int y) { return brightPixels(out, x, y, x + 1, y + 1) == 1; };
    EXPECT_TRUE(white(100, 75));
    EXPECT_TRUE(white(100, 128)); // the upper tip
    EXPECT_TRUE(white(47, 75));   // the left tip
    for (auto [x, y] : {std::pair{50, 25}, {150, 25}, {50, 125}, {150, 125}})
        EXPECT_FALSE(white(x, y)) << x << "," << y;
}

// A world-space canvas seen through the main camera meets the scene's depth:
// a white card behind an opaque box is hidden, in front of it it shows.
TEST_F(UiRender, WorldSpaceCanvasIsHiddenBehindNearerGeometry) {
    GameObject& cam = GameObject::create("Main Camera");
    cam.tag("MainCamera");
    cam.transform().position({0, 0, -5});
    auto& camera = cam.add<Camera>();
    camera.clearFlags(ClearFlags::SolidColor);
    camera.backgroundColor({0, 0, 0, 1});
    GameObject& wall = GameObject::create("wall");
    wall.add<MeshFilter>().sharedMesh(primitives::box({3, 3, 0.2f}));
    auto wallMat = std::make_shared<Material>("Unlit/Color");
    wallMat->color({0.8f, 0.1f, 0.1f, 1});
    wall.add<MeshRenderer>().sharedMaterial(wallMat);

    GameObject& root = GameObject::create("card");
    root.add<ui::Canvas>().renderMode(ui::Canvas::RenderMode::WorldSpace);
    root.add<ui::RectTransform>().sizeDelta({50, 50});
    root.transform().localScale(glm::vec3(0.02f)); // 1 x 1 in the world
    GameObject& face = GameObject::create("face", &root);
    auto& rt = face.add<ui::RectTransform>();
    rt.anchorMin({0, 0});
    rt.anchorMax({1, 1});
    rt.sizeDelta({0, 0});
    face.add<ui::Image>();

    root.transform().position({0, 0, 2});
    const engine::Image behind = shoot("ui_world_behind.png", 2);
    EXPECT_EQ(brightPixels(behind, 0, 0, behind.width, behind.height), 0);
    root.transform().position({0, 0, -1});
    const engine::Image before = shoot("ui_world_before.png", world.time().frameCount() + 2);
    EXPECT_GT(brightPixels(before, 0, 0, before.width, before.height), 300);
}
