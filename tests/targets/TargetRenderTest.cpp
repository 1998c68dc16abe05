// A ring target drawn in a window: its rings show, and the ring an arrow hit
// blinks off and on before it goes dark.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "src/targets/TargetObject.h"
#include "tests/support/HiddenWindow.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

// Draws a three-ring target in a hidden window and follows one ring through its blink by counting
// yellow pixels in screenshots. Only the middle ring is yellow, so the count stands for that ring
// alone.
class TargetRenderTest : public TargetWorld {
protected:
    // Rings as flat discs facing the camera: 1 red (centre), 2 yellow, 3 blue.
    void writeRings() {
        Json tpl = ringTarget("board", 3);
        // Each ring starts at the radius where the one inside it ends, 0.3 and then 0.6, so none
        // covers another and the colours can be counted apart.
        const char* meshes[] = {"Primitives/Disc?radius=0.3", "Primitives/Ring?inner=0.3&outer=0.6",
                                "Primitives/Ring?inner=0.6&outer=0.9"};
        const char* colors[] = {"red", "yellow", "blue"};
        const float rgb[3][3] = {{1, 0, 0}, {1, 1, 0}, {0, 0, 1}};
        // A reference into tpl, so the components pushed below reach the template that is written
        // at the end.
        Json& rings = tpl["children"][0]["children"][0]["children"];
        for (int i = 0; i < 3; ++i) {
            writeResource(
                std::string("Materials/") + colors[i] + ".material",
                {{"shader", "Unlit/Color"}, {"colors", {{"_Color", {rgb[i][0], rgb[i][1], rgb[i][2], 1}}}}});
            rings[i]["components"].push_back({{"type", "MeshFilter"}, {"fields", {{"mesh", meshes[i]}}}});
            rings[i]["components"].push_back(
                {{"type", "MeshRenderer"},
                 {"fields", {{"materials", {std::string("Materials/") + colors[i]}}}}});
        }
        tpl["components"].push_back({{"type", "TargetRendererGather"}});
        writeTemplate("board", tpl);
    }
    // Yellow pixels in a screenshot.
    static int yellow(const std::string& png) {
        engine::Image img;
        // An unreadable screenshot gives -1, which cannot pass for the 0 that a dark ring is
        // expected to give.
        if (!engine::Image::loadPng(png, img))
            return -1;
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const auto* p = img.at(x, y);
                // Red fails the green test, blue fails the red test, and the dark background fails
                // both.
                n += p[0] > 200 && p[1] > 200 && p[2] < 60;
            }
        return n;
    }
};

TEST_F(TargetRenderTest, TheHitRingBlinksAndEndsDark) {
    std::string error;
    auto display = testsupport::openHiddenWindow(160, 120, error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    // These settings are shared statics, so they are reset before the pipeline draws with them.
    engine::RenderSettings::reset();
    engine::RenderPipeline pipeline(*world, *display);
    engine::GameObject& cam = engine::GameObject::create("Main Camera");
    cam.transform().position({0, 0, -3});
    auto& camera = cam.add<engine::Camera>();
    camera.clearFlags(engine::ClearFlags::SolidColor);
    camera.backgroundColor({0.1f, 0.1f, 0.15f, 1});

    writeRings();
    addScores(1, {10, 9, 8});
    Row row = addRow(5, "board", 2, 1);
    auto t = TargetObject::GetTarget(&host, row, host.root, "", nullptr, false, false);
    ASSERT_TRUE(t);
    t->Activate();
    const std::string dir = std::string(GAME_BINARY_DIR) + "/target_render";
    std::filesystem::create_directories(dir);
    auto shot = [&](const std::string& name) {
        const std::string path = dir + "/" + name + ".png";
        EXPECT_TRUE(display->screenshot(path));
        return yellow(path);
    };
    step(2);
    const int before = shot("rings");
    // Without a solid count here, the later checks for 0 would also pass on a target that was
    // never drawn.
    EXPECT_GT(before, 500);
    t->sparkleOnCollision(nullptr, 1); // ring index 1: the node "2"
    step(3);
    // The ring is still lit just after the hit. The tolerance is a tenth in integer division, so
    // 1234 pixels allow 123 either way.
    EXPECT_NEAR(shot("blink_on"), before, before / 10);
    stepSeconds(0.1f);
    EXPECT_EQ(shot("blink_off"), 0);
    // Long enough for the blinking to be over, so this 0 is the lasting dark state and not another
    // off phase.
    stepSeconds(1.5f);
    EXPECT_EQ(shot("after"), 0);
}

} // namespace
} // namespace targettest
