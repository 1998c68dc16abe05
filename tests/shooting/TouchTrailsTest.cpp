// Finger tracks over the picture: the overlay camera's line of screen points
// and the red immediate-mode segments of GLDrawLines.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/ImmediateLines.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/shooting/GLDrawLines.h"
#include "src/shooting/TouchLineCamera.h"

namespace shootingtest {
namespace {

using engine::vec3;

// Runs at 50 frames a second on an 800 by 600 screen, so the tests can give delays as frame counts
// and points as pixels.
class TouchTrails : public ::testing::Test {
protected:
    TouchTrails() {
        std::string error;
        // An EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(world.layers().readFile(
            std::string(GAME_SOURCE_DIR) + "/content/Resources/Settings/Layers.json", error))
            << error;
        world.time().fixedFrameDelta(0.02);
        engine::Screen::size(800, 600);
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k)
            world.step();
    }
    engine::World world;
};

TEST_F(TouchTrails, TheOverlayLooksDownAndDrawsOnlyTheTrackLayer) {
    auto& trail = engine::GameObject::create("TouchLineCamera").add<TouchLineCamera>();
    // The component gets one frame to start before its overlay camera is read.
    world.step();
    engine::Camera* cam = trail.overlay();
    ASSERT_NE(cam, nullptr);
    // Clearing depth alone keeps the colours an earlier camera has drawn.
    EXPECT_EQ(cam->clearFlags(), engine::ClearFlags::Depth);
    EXPECT_EQ(cam->depth(), 1.0f);
    // The mask has one bit per layer, so layer n alone gives 1 << n.
    EXPECT_EQ(cam->cullingMask(), 1u << world.layers().toLayer("TouchLine"));
    EXPECT_EQ(trail.transform().position(), vec3(0, -10, 0));
    EXPECT_NEAR(glm::dot(trail.transform().forward(), vec3(0, -1, 0)), 1.0f, 1e-5f);

    trail.addPoint({400, 300, 7}); // z is ignored
    // The right edge at half height: same screen row as the first point, half a screen to the
    // side.
    trail.addPoint({800, 300, 0});
    engine::LineRenderer* line = trail.currentLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject().name(), "TouchLine");
    EXPECT_EQ(line->gameObject().layer(), world.layers().toLayer("TouchLine"));
    ASSERT_EQ(line->positionCount(), 2);
    // 15 units in front of the camera: the middle of the screen straight below it.
    EXPECT_NEAR(glm::length(line->getPosition(0) - vec3(0, -25, 0)), 0.0f, 1e-3f);
    // Both points lie at one depth below the camera, -10 - 15 = -25, whatever their pixel. The
    // sideways distance depends on the field of view, so it is only required to exceed one unit,
    // in either direction.
    EXPECT_NEAR(line->getPosition(1).y, -25.0f, 1e-3f);
    EXPECT_GT(std::abs(line->getPosition(1).x), 1.0f);
    EXPECT_EQ(line->startColor(), engine::colors::blue);
    EXPECT_EQ(line->endColor(), engine::colors::red);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.1f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.05f);
}

TEST_F(TouchTrails, TheFirstPointAfterAClearReplacesTheLineEvenAtTheOrigin) {
    auto& trail = engine::GameObject::create("TouchLineCamera").add<TouchLineCamera>();
    world.step();
    trail.addPoint({0, 0, 0}); // starts the line, adds nothing
    EXPECT_EQ(trail.pointCount(), 0);
    trail.addPoint({10, 10, 0});
    trail.addPoint({20, 20, 0});
    // A Ref tests false once its object is destroyed, which lets the test see the old line go. A
    // raw pointer would dangle there.
    engine::Ref<engine::LineRenderer> first = trail.currentLine();
    trail.ClearLine();
    frames(45); // 0.9 s: the old line still takes points
    trail.addPoint({30, 30, 0});
    EXPECT_EQ(trail.currentLine(), first.get());
    EXPECT_EQ(trail.pointCount(), 3);
    // 55 frames since ClearLine make 1.1 s. With the check at 0.9 s this brackets the delay
    // without depending on the exact frame.
    frames(10);
    EXPECT_TRUE(trail.needsNewLine());
    EXPECT_TRUE(first); // shown until the next point
    // Even a point that adds nothing must swap the lines: the old one is destroyed and an empty
    // one takes its place.
    trail.addPoint({0, 0, 0});
    EXPECT_FALSE(first);
    ASSERT_NE(trail.currentLine(), nullptr);
    // The lookup by name must find the new line, not a leftover of the old one.
    EXPECT_EQ(engine::GameObject::findByName("TouchLine"), &trail.currentLine()->gameObject());
    EXPECT_EQ(trail.pointCount(), 0);
    EXPECT_EQ(trail.currentLine()->positionCount(), 0);
}

class LineDrawing : public TouchTrails {
protected:
    engine::Camera& mainCamera() {
        engine::GameObject& o = engine::GameObject::create("Main Camera");
        // The tag is what makes this the main camera; the name alone would not.
        o.tag("MainCamera");
        o.transform().position({0, 1, -5});
        return o.add<engine::Camera>();
    }
    // What the after-render hook records.
    std::vector<engine::ImmediateLines::Batch> drawn(GLDrawLines& lines) {
        // Calls the hook directly between open and close, so the vertices are captured without a
        // window or a pipeline.
        engine::ImmediateLines::open();
        lines.onAfterRender();
        return engine::ImmediateLines::close();
    }
};

TEST_F(LineDrawing, PointsNeedAMainCameraAndALengthAboveAHundredth) {
    auto& lines = engine::GameObject::create("drawer").add<GLDrawLines>();
    ASSERT_NE(lines.lineMat, nullptr);
    // The point is dropped, not kept for later: once a camera exists, the list still holds only
    // the point added after it.
    lines.addPoint({100, 100, 0}); // no main camera yet
    EXPECT_TRUE(lines.worldPoints().empty());
    engine::Camera& cam = mainCamera();
    // Its length is about 0.007, under the limit of 0.01, so it is skipped although a camera now
    // exists.
    lines.addPoint({0.005f, 0.005f, 0}); // the lower-left corner
    lines.addPoint({400, 300, 0});
    ASSERT_EQ(lines.worldPoints().size(), 1u);
    EXPECT_EQ(lines.screenPoints()[0], vec3(400, 300, 0));
    // On the near plane, straight ahead of the camera.
    EXPECT_NEAR(glm::length(lines.worldPoints()[0] - vec3(0, 1, -5 + cam.nearClipPlane())), 0.0f, 1e-4f);
}

TEST_F(LineDrawing, RedSegmentsBetweenConsecutivePointsAndAClearThreeSecondsLater) {
    mainCamera();
    auto& lines = engine::GameObject::create("drawer").add<GLDrawLines>();
    lines.addPoint({100, 100, 0});
    EXPECT_TRUE(drawn(lines).empty()); // one point draws nothing
    lines.addPoint({200, 100, 0});
    lines.addPoint({200, 200, 0});
    auto batches = drawn(lines);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].material, lines.lineMat);
    // Segments are separate vertex pairs: three points make two segments and so four vertices, not
    // three.
    ASSERT_EQ(batches[0].vertices.size(), 4u);
    // Vertex 1 ends the first segment and vertex 2 starts the second, both at the middle point
    // (200, 100).
    EXPECT_EQ(batches[0].vertices[1].position, batches[0].vertices[2].position);
    for (const auto& v : batches[0].vertices)
        EXPECT_EQ(v.color, engine::colors::red);

    lines.clearPoint();
    // 140 frames are 2.8 s, so all three points must still be there.
    frames(140);
    EXPECT_EQ(lines.worldPoints().size(), 3u);
    // 152 frames in all are 3.04 s, just past the delay; world and screen points must go together.
    frames(12);
    EXPECT_TRUE(lines.worldPoints().empty());
    EXPECT_TRUE(lines.screenPoints().empty());
}

} // namespace
} // namespace shootingtest
