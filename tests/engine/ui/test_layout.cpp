#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasScaling.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollPhysics.h"

using namespace engine::ui;

TEST(RectLayout, AnchorsPivotAndOffsets) {
    const Rect parent{{-400, -300}, {800, 600}}; // a parent with a centred pivot
    RectLayout stretch;
    stretch.anchorMin = {0, 0};
    stretch.anchorMax = {1, 1};
    stretch.sizeDelta = {-20, -40};
    EXPECT_EQ(stretch.rectInParent(parent), (Rect{{-390, -280}, {780, 560}}));

    RectLayout corner; // anchored at the top-left corner, pivot at its own top-left
    corner.anchorMin = corner.anchorMax = {0, 1};
    corner.pivot = {0, 1};
    corner.sizeDelta = {100, 50};
    corner.anchoredPosition = {10, -10};
    EXPECT_EQ(corner.pivotPosition(parent), glm::vec2(-390, 290));
    EXPECT_EQ(corner.rectInParent(parent), (Rect{{-390, 240}, {100, 50}}));

    // Moving the upper-right offset keeps the lower-left corner where it was.
    const glm::vec2 lowerLeft = corner.rectInParent(parent).min;
    corner.offsetMax({corner.offsetMax().x, -20});
    EXPECT_EQ(corner.rectInParent(parent).min, lowerLeft);
    EXPECT_EQ(corner.offsetMax().y, -20);
    corner.offsetMin({corner.offsetMin().x, -100});
    EXPECT_EQ(corner.offsetMin().y, -100);
    EXPECT_EQ(corner.rectInParent(parent).max().y, parent.max().y - 20);

    // Setting one dimension keeps the other, whatever the anchors.
    stretch.setSize(0, 300, parent.size);
    EXPECT_EQ(stretch.size(parent.size), glm::vec2(300, 560));
}

TEST(CanvasScaling, MatchesWidthHeightOrABlend) {
    const glm::vec2 ref{720, 1280};
    EXPECT_FLOAT_EQ(scaleWithScreen({1440, 1280}, ref, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(scaleWithScreen({1440, 1280}, ref, 1.0f), 1.0f);
    EXPECT_NEAR(scaleWithScreen({1440, 640}, ref, 0.5f), 1.0f, 1e-6);
    EXPECT_FLOAT_EQ(scaleWithScreen({1440, 1280}, {0, 0}, 0.5f), 1.0f);
}

TEST(Geometry, PolygonHitAreaAndIntersection) {
    const std::vector<glm::vec2> triangle{{0, 0}, {10, 0}, {0, 10}};
    EXPECT_TRUE(pointInPolygon({2, 2}, triangle));
    EXPECT_FALSE(pointInPolygon({8, 8}, triangle));
    EXPECT_FALSE(pointInPolygon({1, 1}, std::vector<glm::vec2>{{0, 0}, {5, 5}}));
    EXPECT_EQ((Rect{{0, 0}, {10, 10}}).intersect({{5, 5}, {10, 10}}), (Rect{{5, 5}, {5, 5}}));
    EXPECT_EQ((Rect{{0, 0}, {1, 1}}).intersect({{5, 5}, {1, 1}}).size, glm::vec2(0, 0));
}

namespace {

// A horizontal strip: viewport 300 wide, content 1000 wide whose position is
// the x of its left edge in viewport space.
struct Strip {
    ScrollPhysics physics;
    glm::vec2 position{0, 0};
    Rect view{{0, 0}, {300, 100}};
    Rect content() const { return {position, {1000, 100}}; }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i)
            position = physics.step(dt, view, content(), position);
    }
};

} // namespace

TEST(ScrollPhysics, DragFollowsThePointerAndStretchesPastTheEnds) {
    Strip s;
    s.physics.settings.vertical = false;
    s.physics.beginDrag({200, 50}, s.position);
    s.position = s.physics.drag({100, 80}, s.view, s.content(), s.position);
    EXPECT_EQ(s.position, glm::vec2(-100, 0)); // vertical ignored
    s.position = s.physics.drag({300, 50}, s.view, s.content(), s.position);
    EXPECT_GT(s.position.x, 0.0f); // pulled past the left end, but less than the pointer
    EXPECT_LT(s.position.x, 100.0f);
    s.physics.endDrag();
    s.frames(60); // released out of range: eases back within a second
    EXPECT_NEAR(s.position.x, 0.0f, 0.5f);
    EXPECT_EQ(s.physics.velocity(), glm::vec2(0, 0));
}

TEST(ScrollPhysics, FlingCarriesOnAndSlowsToAStopInRange) {
    Strip s;
    s.physics.beginDrag({250, 50}, s.position);
    for (int i = 1; i <= 5; ++i) { // 40 px per frame to the left
        s.position =
            s.physics.drag({250.0f - 40.0f * static_cast<float>(i), 50}, s.view, s.content(), s.position);
        s.frames(1);
    }
    s.physics.endDrag();
    const float released = s.position.x;
    EXPECT_LT(s.physics.velocity().x, -1000.0f);
    s.frames(1);
    EXPECT_LT(s.position.x, released - 20.0f); // one frame of inertia can cross a whole row
    s.frames(600);
    EXPECT_EQ(s.physics.velocity().x, 0.0f);
    EXPECT_GE(s.position.x, -700.5f); // settled in range: content right edge at the viewport's
    EXPECT_LE(s.position.x, 0.0f);
}

TEST(ScrollPhysics, NormalizedPositionAndClampedMode) {
    Strip s;
    s.position = {-350, 0};
    EXPECT_FLOAT_EQ(normalizedPosition(s.view, s.content(), 0), 0.5f);
    s.position.x += moveForNormalized(s.view, s.content(), 0, 1.0f);
    EXPECT_FLOAT_EQ(s.position.x, -700.0f);

    s.physics.settings.elastic = false;
    s.physics.beginDrag({0, 0}, s.position);
    s.position = s.physics.drag({-500, 0}, s.view, s.content(), s.position);
    EXPECT_FLOAT_EQ(s.position.x, -700.0f); // clamped at the end
}
