/*
 * Draws a preloaded template field through the camera of the shooting scene and checks a few
 * pixels of the picture. The fixture writes the extra files, reopens the assets and adds a row;
 * the test then preloads, takes one screenshot and reads it back from the PNG. It needs an OpenGL
 * window and skips itself where none opens.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FieldWorld.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/HiddenWindow.h"

namespace fieldtest {
namespace {

// A template field with its own light, a lit ground and a sky material,
// brought into a "Shoot" scene that holds only the shooting camera.
class FieldRenderTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        writeText(res() / "Materials/FieldSky.material", R"({ "shader": "Tarvo/Sky",
          "colors": { "_SkyColor": [0.25, 0.5, 0.9, 1], "_GroundColor": [0.8, 0.85, 0.9, 1] } })");
        writeText(res() / "Materials/Grass.material",
                  R"({ "shader": "Tarvo/Diffuse", "colors": { "_Color": [0.35, 0.6, 0.25, 1] } })");
        writeText(res() / "UnPack/FieldLit.template", R"({ "name": "FieldLit",
          "components": [ { "type": "GaragePlugin" } ],
          "children": [
            { "name": "sun", "rotation": [50, 30, 0], "components": [ { "type": "Light" } ] },
            { "name": "ground", "scale": [40, 1, 60], "components": [
                { "type": "MeshFilter", "fields": { "mesh": "Primitives/Plane" } },
                { "type": "MeshRenderer", "fields": { "materials": ["Materials/Grass"] } } ] } ] })");
        // Replaces the plain "Shoot" scene the base SetUp() wrote, which has no camera, so the
        // base must run first.
        writeText(res() / "Scenes/Shoot.scene", R"({ "settings": { "skybox": "Materials/FieldSky" },
          "children": [ { "name": "Main Camera", "tag": "MainCamera", "position": [0, 1.7, -8],
                          "rotation": [8, 0, 0], "components": [ { "type": "Camera" } ] } ] })");
        assets.reset();
        openAssets(res()); // again, with the files above
        addChallenge(7, 70, 700, "FieldLit", 0);
    }
};

TEST_F(FieldRenderTest, TheShootingCameraShowsTheFieldsGroundSkyAndLight) {
    std::string error;
    auto display = testsupport::openHiddenWindow(320, 240, error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    // The settings are static, so they are reset on entry and again at the end to keep this sky
    // out of other tests.
    engine::RenderSettings::reset();
    engine::RenderPipeline pipeline(*world, *display);
    startPreload(7);
    ASSERT_TRUE(runUntilOut());
    ASSERT_EQ(activeScene(), "Shoot");
    const std::string shot = std::string(GAME_BINARY_DIR) + "/field_in_shoot.png";
    // A picture left by an earlier run would otherwise pass for the new one.
    std::filesystem::remove(shot);
    // Asked for two frames ahead, so the three steps are enough to pass it.
    pipeline.screenshotAt(world->time().frameCount() + 2, shot);
    steps(3);
    ASSERT_TRUE(pipeline.screenshotTaken());
    engine::Image image;
    ASSERT_TRUE(engine::Image::loadPng(shot, image));
    // Of 240 rows, 239 is the top one and 235 lies just under it. The sky colour has blue 0.9 over
    // red 0.25.
    const auto* sky = image.at(160, 235);  // top row (rows count from the bottom): the sky
    const auto* ground = image.at(160, 5); // bottom row: the lit ground
    EXPECT_GT(sky[2], sky[0]) << "blue sky";
    EXPECT_GT(ground[1], ground[2]) << "green ground";
    EXPECT_GT(ground[1], 40) << "lit by the field's own light";
    engine::RenderSettings::reset();
}

} // namespace
} // namespace fieldtest
