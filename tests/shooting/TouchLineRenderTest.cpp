// The finger track drawn through the OpenGL pipeline, written to
// "touch_line.png" in the build tree: a green field seen by the main camera,
// and over it the overlay's blue-to-red line. A magenta block right in front
// of the overlay camera, on the default layer, must not show: the overlay
// draws the track's layer alone and keeps the field's colours.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/shooting/TouchLineCamera.h"

namespace shootingtest {
namespace {

engine::GameObject& unlitMesh(const char* name, std::shared_ptr<engine::Mesh> mesh, const engine::Color& c) {
    engine::GameObject& o = engine::GameObject::create(name);
    o.add<engine::MeshFilter>().sharedMesh(std::move(mesh));
    auto m = std::make_shared<engine::Material>("Unlit/Color");
    m->color(c);
    o.add<engine::MeshRenderer>().sharedMaterial(m);
    return o;
}

TEST(TouchLineRender, TheTrackShowsOverTheFieldAndNothingElseOfTheOverlay) {
    engine::World world;
    std::string error;
    ASSERT_TRUE(world.layers().readFile(
        std::string(GAME_SOURCE_DIR) + "/content/Resources/Settings/Layers.json", error))
        << error;
    engine::DisplayOptions o;
    o.window.width = 800;
    o.window.height = 600;
    o.window.hidden = true;
    o.window.vsync = false;
    auto display = engine::Display::open(o, &error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    engine::RenderPipeline pipeline(world, *display);

    engine::GameObject& eye = engine::GameObject::create("Main Camera");
    eye.tag("MainCamera");
    eye.transform().position({0, 3, -40});
    eye.transform().eulerAngles({10, 0, 0});
    auto& main = eye.add<engine::Camera>();
    main.clearFlags(engine::ClearFlags::SolidColor);
    main.backgroundColor({0.5f, 0.7f, 0.9f, 1});
    unlitMesh("Field", engine::primitives::plane(400, 400), {0.2f, 0.6f, 0.2f, 1});
    unlitMesh("Block", engine::primitives::box(engine::vec3(30, 4, 30)), {1, 0, 1, 1})
        .transform()
        .position({0, -20, 0});

    auto& trail = engine::GameObject::create("TouchLineCamera").add<TouchLineCamera>();
    world.step();
    for (int k = 0; k <= 30; ++k)
        trail.addPoint(engine::vec3(100 + 20 * k, 450 - 6 * k, 0));

    const std::string shot = std::string(GAME_BINARY_DIR) + "/touch_line.png";
    std::filesystem::remove(shot);
    pipeline.screenshotAt(world.time().frameCount() + 2, shot);
    for (int k = 0; k < 3; ++k)
        world.step();
    ASSERT_TRUE(pipeline.screenshotTaken());
    engine::Image out;
    ASSERT_TRUE(engine::Image::loadPng(shot, out));

    // Both the image rows and the line's screen points count from the bottom.
    auto pixel = [&](int x, int y) { return out.at(x, y); };
    auto near = [](const std::uint8_t* p, int r, int g, int b) {
        return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
    };
    auto lineAt = [&](int x, int y) {
        for (int dy = -3; dy <= 3; ++dy)
            if (const std::uint8_t* p = pixel(x, y + dy); p[0] + p[2] > 200 && p[1] < 80)
                return p;
        return static_cast<const std::uint8_t*>(nullptr);
    };
    const std::uint8_t* start = lineAt(110, 447);
    const std::uint8_t* end = lineAt(690, 273);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_GT(start[2], start[0]);                     // blue at the start
    EXPECT_GT(end[0], end[2]);                         // red at the end
    EXPECT_TRUE(near(pixel(400, 100), 51, 153, 51));   // the field, untouched
    EXPECT_TRUE(near(pixel(400, 550), 128, 178, 230)); // the sky
    int magenta = 0;
    for (int y = 0; y < out.height; y += 5)
        for (int x = 0; x < out.width; x += 5)
            magenta += near(out.at(x, y), 255, 0, 255);
    EXPECT_EQ(magenta, 0);
}

} // namespace
} // namespace shootingtest
