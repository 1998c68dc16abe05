/*
 * Pins down how a touch is classified against the crosshair by the two forms of detect. An integer
 * third argument is a phase and leads to the ring limits; a float is an aim ratio and leads to the
 * polygon pair. Ring rows stand on their own, but polygon steps depend on call order, because
 * polygonDetect keeps its status between calls. The fixture projects world offsets to screen
 * points, and the distances that come back are checked in world units. The remaining tests cover
 * the polygons' geometry, their debug lines and a detector with no camera.
 */
#include "src/shooting/FingerDetect.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/DebugEx.h"

using Tarvo::Data::Hand;

namespace {

constexpr int32_t kIdle = 0, kDrawing = 1, kAiming = 2;

// An eye camera at the origin looking along +z and the crosshair 2 units in
// front of it; touches are given as world offsets on the crosshair's plane.
class FingerDetectTest : public ::testing::Test {
protected:
    // The world member is already constructed when this body runs, so both objects have a world to
    // be created in.
    FingerDetectTest() {
        engine::Screen::size(1080, 1920);
        camera = &engine::GameObject::create("eye").add<engine::Camera>();
        crosshair = &engine::GameObject::create("crosshair");
        crosshair->transform().position({0.0f, 0.0f, 2.0f});
    }
    // Projecting with the same camera the detector holds lets a test state its offsets and
    // expected distances in world units, whatever the screen size or field of view. The round trip
    // costs some precision, hence the 1e-4 tolerance on distance.
    glm::vec3 screenAt(float dx, float dy) const {
        return camera->worldToScreenPoint(crosshair->transform().position() + glm::vec3(dx, dy, 0.0f));
    }

    engine::World world;
    engine::Camera* camera = nullptr;
    engine::GameObject* crosshair = nullptr;
};

TEST_F(FingerDetectTest, RingsScaleWithTheDrawFactor) {
    FingerDetect detector(camera, Hand::RightHand);
    struct Case {
        float dx, dy;
        int32_t phase;
        CoverCrosshair cover;
    };
    // Radius 0.1: limits 0.1 / 0.2 / 0.35 while aiming, 0.15 / 0.3 / 0.525 while drawing.
    const Case cases[] = {
        {0.12f, 0, kDrawing, CoverCrosshair::FullyCover}, {0.12f, 0, kAiming, CoverCrosshair::PartlyCover},
        {0, 0.3f, kAiming, CoverCrosshair::Near},         {0.36f, 0, kAiming, CoverCrosshair::Far},
        {0.34f, 0, kIdle, CoverCrosshair::Near},          {0.53f, 0, kDrawing, CoverCrosshair::Far},
        {0.52f, 0, kDrawing, CoverCrosshair::Near},       {0, -0.29f, kDrawing, CoverCrosshair::PartlyCover},
    };
    // The same offset can change ring with the phase: 0.12 is below 0.15 while drawing, so it
    // covers fully, but lies between 0.1 and 0.2 while aiming, so it covers partly. The idle row
    // at 0.34 is Near under either set of limits.
    for (const Case& c : cases) {
        const FingerCover fc = detector.detect(crosshair, screenAt(c.dx, c.dy), c.phase);
        EXPECT_EQ(fc.cover, c.cover) << c.dx << "," << c.dy << " phase " << c.phase;
        EXPECT_NEAR(fc.distance, std::hypot(c.dx, c.dy), 1e-4f);
        // An angle is proposed only in the two covering rings; Near and Far must leave it exactly
        // zero. The row at -0.29 sits close to the edge of this check: -6 x -0.29 / 0.3 - 6 is
        // about -0.2, and at -0.3 the formula itself would reach zero.
        const bool proposes = c.cover == CoverCrosshair::FullyCover || c.cover == CoverCrosshair::PartlyCover;
        EXPECT_EQ(fc.expect_rotate != glm::vec2(0.0f), proposes) << c.dx << "," << c.dy;
    }
}

TEST_F(FingerDetectTest, ExpectedPitchIsMinusSixLevelWithTheCentre) {
    FingerDetect detector(camera, Hand::RightHand);
    const glm::vec3 c{0.0f, 0.0f, 2.0f};
    // Only the vertical offset counts, so 0.05 to the side still gives the level value of -6. With
    // factor 1 the pitch runs from 0 at 0.2 below the centre to -12 at 0.2 above it.
    EXPECT_EQ(detector.expectAngle(c + glm::vec3(0.05f, 0.0f, 0.0f), c, 1.0f), glm::vec2(-6.0f, 0.0f));
    // -6 x 0.1 / (2 x 1 x 0.1) - 6 = -9; while drawing -6 x 0.1 / 0.3 - 6 = -8.
    EXPECT_FLOAT_EQ(detector.expectAngle(c + glm::vec3(0.0f, 0.1f, 0.0f), c, 1.0f).x, -9.0f);
    EXPECT_FLOAT_EQ(detector.expectAngle(c + glm::vec3(0.0f, 0.1f, 0.0f), c, 1.5f).x, -8.0f);
    // The ring detection proposes it for a covering finger.
    const FingerCover fc = detector.detect(crosshair, screenAt(0.0f, 0.1f), kDrawing);
    EXPECT_EQ(fc.cover, CoverCrosshair::FullyCover);
    EXPECT_NEAR(fc.expect_rotate.x, -8.0f, 1e-3f);
}

TEST_F(FingerDetectTest, PolygonsEnterSmallAndStayWhileInsideLarge) {
    FingerDetect detector(camera, Hand::RightHand);
    // Right hand, radius 0.1: the small polygon reaches (-0.336, 0.16) on the
    // left but only 0.16 to the right; the large one reaches 0.52 each way.
    struct Step {
        float dx, dy, aimRadio;
        PolygonStatus status;
        CoverCrosshair cover;
    };
    const Step steps[] = {
        {0.3f, 0.0f, 1.0f, PolygonStatus::None, CoverCrosshair::Far}, // large only: not entered
        {-0.25f, 0.2f, 1.0f, PolygonStatus::Enter_Small, CoverCrosshair::FullyCover},
        {0.3f, 0.0f, 1.0f, PolygonStatus::Enter_Big, CoverCrosshair::FullyCover}, // stays in the large one
        {0.3f, 0.0f, 3.5f, PolygonStatus::Enter_Big, CoverCrosshair::Far},        // aim 3.5 radii away
        {0.6f, 0.0f, 1.0f, PolygonStatus::None, CoverCrosshair::Far},             // out of the large one
        {0.3f, 0.0f, 1.0f, PolygonStatus::None, CoverCrosshair::Far},             // must enter small again
        {0.25f, 0.2f, 1.0f, PolygonStatus::None, CoverCrosshair::Far}, // the mirror point is outside
    };
    // One detector serves the whole table, so the steps must keep their order. The point (0.3, 0)
    // gives None in the first step but Enter_Big in the third, because the second step entered the
    // small polygon. A large aim ratio turns the cover to Far without ending the status.
    for (const Step& s : steps) {
        const FingerCover fc = detector.detect(crosshair, screenAt(s.dx, s.dy), s.aimRadio);
        EXPECT_EQ(detector.polygonDetect.status, s.status) << s.dx << "," << s.dy;
        EXPECT_EQ(fc.cover, s.cover) << s.dx << "," << s.dy << " ratio " << s.aimRadio;
        EXPECT_NEAR(fc.distance, std::hypot(s.dx, s.dy), 1e-4f);
        EXPECT_EQ(fc.expect_rotate, glm::vec2(0.0f));
    }
    // The left hand's pair is the mirror image.
    detector.polygonDetect.OnHandLikeChanged(Hand::LeftHand);
    EXPECT_EQ(detector.detect(crosshair, screenAt(0.25f, 0.2f), 1.0f).cover, CoverCrosshair::FullyCover);
    // Reset drops the entered state but keeps the chosen hand. With the right-hand pair the point
    // (-0.25, 0.2) entered the small polygon above; here it is Far, so the left-hand pair is still
    // in use.
    detector.polygonDetect.Reset();
    EXPECT_EQ(detector.polygonDetect.status, PolygonStatus::None);
    EXPECT_EQ(detector.detect(crosshair, screenAt(-0.25f, 0.2f), 1.0f).cover, CoverCrosshair::Far);
}

TEST(AimPolygon, VerticesScaledAndMirrored) {
    AimPolygon p(0.1f, Hand::RightHand);
    ASSERT_EQ(p.righthandPolygonIn.Vects().size(), 8u);
    ASSERT_EQ(p.righthandPolygonOut.Vects().size(), 12u);
    EXPECT_NEAR(p.righthandPolygonIn.Vects()[0].x, 0.16f, 1e-6f);   // (r, 0) x 1.6
    EXPECT_NEAR(p.righthandPolygonIn.Vects()[7].y, -0.096f, 1e-6f); // (0, -0.6r) x 1.6
    EXPECT_NEAR(p.righthandPolygonOut.Vects()[1].x, 0.39f, 1e-6f);  // (1.5r, 1.5r) x 2.6
    // Mirroring only changes the sign of x and keeps the vertex order, so the values can be
    // compared exactly, index by index.
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(p.lefthandPolygonOut.Vects()[i].x, -p.righthandPolygonOut.Vects()[i].x);
        EXPECT_EQ(p.lefthandPolygonOut.Vects()[i].y, p.righthandPolygonOut.Vects()[i].y);
    }
    EXPECT_EQ(p.mPolygonIn.Vects(), p.righthandPolygonIn.Vects());
    p.OnHandLikeChanged(Hand::LeftHand);
    EXPECT_EQ(p.mPolygonOut.Vects(), p.lefthandPolygonOut.Vects());
    EXPECT_EQ(AimPolygon::add({1.0f, 2.0f, 3.0f}, {0.5f, -1.0f}), glm::vec3(1.5f, 1.0f, 3.0f));
}

TEST(AimPolygon, DrawsBothPolygonsInRed) {
    // The line list is shared by the whole process, so it is emptied first for the count to be
    // exact and again at the end for later tests.
    engine::DebugLines::clear();
    AimPolygon p(0.1f, Hand::RightHand);
    p.drawPolygon({1.0f, 2.0f, 5.0f});
#if TARVO_DEBUGEX_ENABLED
    EXPECT_EQ(engine::DebugLines::count(), 20u); // 8 + 12 edges, the last vertex back to the first
    std::vector<engine::LineVertex> tested, onTop;
    engine::DebugLines::collect(tested, onTop);
    ASSERT_FALSE(tested.empty());
    EXPECT_EQ(tested[0].color, engine::colors::red);
    // The first line starts at vertex 0 of the small polygon, moved by the centre: 1 + 0.16. The
    // depth is taken from the centre unchanged.
    EXPECT_NEAR(tested[0].position.x, 1.16f, 1e-6f);
    EXPECT_EQ(tested[0].position.z, 5.0f);
#else
    EXPECT_EQ(engine::DebugLines::count(), 0u);
#endif
    engine::DebugLines::clear();
}

TEST(FingerDetect, WithoutAnEyeCameraTheFingerIsFarLoggedOnce) {
    engine::World world;
    engine::GameObject& crosshair = engine::GameObject::create("crosshair");
    FingerDetect detector(nullptr, Hand::RightHand);
    engine::log::Capture log;
    // Both forms of detect run twice, four calls in all, yet the single error expected below means
    // that they share one logged-once state.
    for (int i = 0; i < 2; ++i) {
        const FingerCover fc = detector.detect(&crosshair, glm::vec3(540, 960, 0), kAiming);
        EXPECT_EQ(fc.cover, CoverCrosshair::Far);
        EXPECT_EQ(fc.distance, 0.0f);
        EXPECT_EQ(fc.expect_rotate, glm::vec2(0.0f));
        EXPECT_EQ(detector.detect(&crosshair, glm::vec3(540, 960, 0), 0.0f).cover, CoverCrosshair::Far);
    }
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
}

TEST(Polygon2D, EvenOddTestAndMirror) {
    const Polygon2D square({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    struct Case {
        glm::vec2 p;
        bool inside;
    };
    // Points on the border are not treated alike: the top edge at y = 1 counts as inside and the
    // bottom edge at y = 0 as outside. A change to the comparisons in the crossing test would show
    // up in these last two rows.
    const Case cases[] = {{{0.5f, 0.5f}, true},   {{1.5f, 0.5f}, false}, {{0.5f, -0.1f}, false},
                          {{-0.5f, 0.5f}, false}, {{0.5f, 1.0f}, true},  {{0.5f, 0.0f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(square.PointInPolygon(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(Polygon2D().PointInPolygon({0, 0}));
    // Negating x reverses the winding of the square, which does not matter to an even-odd test.
    const Polygon2D mirror = Inverse_Polygon2D::create(square.Vects());
    EXPECT_EQ(mirror.Vects()[1], glm::vec2(-1, 0));
    EXPECT_TRUE(mirror.PointInPolygon({-0.5f, 0.5f}));
}

} // namespace
