// The rig drawn through the OpenGL pipeline while aiming, written to
// "shooter_aim.png" in the build tree: the arm, the bow, the crosshair and
// the nocked arrow seen through the eye camera zoomed in to 34 degrees.

#include <gtest/gtest.h>


#include "RigScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "tests/support/HiddenWindow.h"
#include "tests/support/PipelineShot.h"

namespace shootingtest {
namespace {

class RigRender : public RigScene {};

TEST_F(RigRender, TheEyeCameraShowsTheRigWhileAiming) {
    std::string error;
    auto display = testsupport::openHiddenWindow(800, 600, error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    engine::RenderPipeline pipeline(*world, *display);

    engine::GameObject& sun = engine::GameObject::create("sun");
    sun.add<engine::Light>().intensity(1.2f);
    sun.transform().rotation(engine::quatFromEuler(50, -30, 0));
    makeRig();
    ASSERT_TRUE(load(player()));
    shooter->OnInput(engine::vec3(400, 300, 0));
    ASSERT_TRUE(frameUntil([this] { return shooter->Status() == Shooter::Shoot_Status::Aiming; }));
    frame(10);
    EXPECT_FLOAT_EQ(shooter->eyeCamera->fieldOfView(), 34.0f);
    engine::Image out;
    ASSERT_TRUE(testsupport::shootPipeline(
        pipeline, world->time().frameCount(), [this](int n) { frame(n); },
        std::string(GAME_BINARY_DIR) + "/shooter_aim.png", out));
    // Something of the rig covers part of the sky-coloured background.
    int rigPixels = 0;
    for (int y = 0; y < out.height; y += 4)
        for (int x = 0; x < out.width; x += 4) {
            const std::uint8_t* p = out.at(x, y);
            if (std::abs(p[0] - 133) > 20 || std::abs(p[2] - 204) > 20)
                ++rigPixels;
        }
    EXPECT_GT(rigPixels, 200);
    // The crosshair's dot sits in the middle of the view.
    const std::uint8_t* dot = out.at(out.width / 2, out.height / 2);
    EXPECT_GT(dot[1], 150);
    EXPECT_LT(dot[0], 100);
}

} // namespace
} // namespace shootingtest
