// An arrow in flight with its trail, seen from the tracking camera, drawn
// into a real (offscreen) window and saved as a picture.

#include <filesystem>

#include "FlightScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/shooting/ArrowEffectManager.h"
#include "tests/support/HiddenWindow.h"

namespace flighttest {
namespace {

using engine::GameObject;

TEST_F(FlightScene, AnArrowInFlightShowsWithItsTrailFromTheTrackingCamera) {
    std::string error;
    auto display = testsupport::openHiddenWindow(320, 240, error);
    // Without a window the test is skipped, not failed, so it can run on machines that have no
    // OpenGL.
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    // Render settings are static and would otherwise keep what an earlier test in the same process
    // had set.
    engine::RenderSettings::reset();
    engine::RenderPipeline pipeline(*world, *display);

    GameObject& sun = GameObject::create("Sun");
    sun.transform().forward({0.3f, -0.8f, 0.5f});
    sun.add<engine::Light>();
    engine::RenderSettings::ambientLight({0.45f, 0.45f, 0.5f, 1});
    GameObject& ground = GameObject::create("Ground");
    ground.transform().position({0, -1.6f, 30});
    ground.add<engine::MeshFilter>().sharedMesh(engine::primitives::plane(40, 80));
    auto grass = std::make_shared<engine::Material>("Legacy Shaders/Diffuse");
    grass->color({0.35f, 0.55f, 0.3f, 1});
    ground.add<engine::MeshRenderer>().sharedMaterial(grass);

    CameraSpy& track = camera();
    track.curCamera()->backgroundColor({0.52f, 0.66f, 0.8f, 1});
    track.curCamera()->clearFlags(engine::ClearFlags::SolidColor);
    ArrowObject& a = arrow();
    ArrowEffectManager fx;
    fx.preLoadWhenArrowOK();
    auto d = ShootData::GetData({0, 0, 0}, {0, 0, 60}, {0, 0, 60}, {0, 2.5f, 30}, 1.2f, EnvMaterials::wood,
                                HitObjectType::Wall, 0, 0.0f);
    a.playArrowFlight();
    a.Shoot(d, &targets, 50.0f, &track, nullptr);
    // The trail is hung on the arrow's head after Shoot and is given the destination from the same
    // shot data.
    fx.playArrowFx(ArrowState::fly, a.m_transHeader.get(), d->fireDestPos);
    // A still framing from behind the bow, the camera switched on as the shooter does.
    for (int i = 0; i < 64 && track.m_trackMethod != LocalMoveCamera::TrackMethod::Look; ++i) {
        // A reset followed by OnTrackEx chooses the tracking method anew. The loop stops as soon
        // as Look comes up, and after 64 tries it goes on with the last choice.
        track.OnReset();
        track.OnTrackEx(d.get(), a.m_transHeader.get(), &targets);
    }
    track.curCamera()->enabled(true);

    const std::string shot = std::string(GAME_BINARY_DIR) + "/arrow_in_flight.png";
    // A picture left by an earlier run must not be read as the result of this one.
    std::filesystem::remove(shot);
    // The screenshot is set for 8 frames ahead and the loop below steps exactly 8, so the two
    // numbers must change together.
    const auto at = world->time().frameCount() + 8;
    pipeline.screenshotAt(at, shot);
    for (int i = 0; i < 8; ++i)
        world->step();
    ASSERT_TRUE(pipeline.screenshotTaken());
    engine::Image img;
    ASSERT_TRUE(engine::Image::loadPng(shot, img));
    // The trail is drawn white over sky and grass.
    int white = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.at(x, y);
            // Red, green and blue must all be above 200. Taken straight, the sky's blue of 0.8 is
            // 204, but its red of 0.52 is only about 133, so sky does not count as white.
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    // Asking for more than 20 of the 320 by 240 pixels keeps a few stray bright ones from passing
    // as a trail.
    EXPECT_GT(white, 20) << "no trail in " << shot;
}

} // namespace
} // namespace flighttest
