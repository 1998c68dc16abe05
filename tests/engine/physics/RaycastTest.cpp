// Ray queries against plain shapes: order, distances, triggers, layers, the
// hit buffer, rays from inside, back faces.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "PlainShapes.h"

namespace engine::physics {
namespace {

using testing::PlainCollider;

constexpr float kTol = 1e-3f;
const glm::vec3 kForward(0, 0, 1);

// GoogleTest builds a new fixture for each test, so each one starts with an empty world and
// nothing it removes, moves or switches reaches the next.
class RaycastTest : public ::testing::Test {
protected:
    // Has to outlive the colliders, because ~PlainCollider calls remove on it. Colliders in a
    // derived fixture or a test body are destroyed before this base member.
    PhysicsWorld world;
};

// A box of half edge 1 at z = 5, a sphere of radius 0.5 at z = 10, a trigger box of half edge 2 at z = 15.
class FieldRaycastTest : public RaycastTest {
protected:
    // Sizes are full extents, so along z the box covers 4..6, the ball 9.5..10.5 and the zone
    // 13..17. The expected distances below are measured to these faces.
    PlainCollider boxA{world, testing::box({2, 2, 2}), {0, 0, 5}};
    PlainCollider ball{world, testing::sphere(0.5f), {0, 0, 10}};
    // The identity rotation (w comes first) is written out only to reach the trigger argument
    // after it.
    PlainCollider zone{world, testing::box({4, 4, 4}), {0, 0, 15}, glm::quat(1, 0, 0, 0), true};
};

TEST_F(FieldRaycastTest, SingleHitIsTheNearestWithPointNormalAndDistance) {
    // The near face is at z = 4. Without normalising, the parameter along a direction of length 3
    // would be 4/3 there, so expecting 4 fixes distance in world units.
    auto hit = world.raycast({0, 0, 0}, {0, 0, 3}, 100.0f);  // direction is normalised inside
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->link, &boxA);
    EXPECT_NEAR(hit->distance, 4.0f, kTol);
    EXPECT_NEAR(hit->point.z, 4.0f, kTol);
    EXPECT_NEAR(hit->normal.z, -1.0f, kTol);
    EXPECT_EQ(hit->collider, nullptr);  // a plain link is no scene collider
}

TEST_F(FieldRaycastTest, MaxDistanceIsInclusiveAndCutsOff) {
    // The box face is 4 away: 3.9 stops short of it and 4.001 just reaches it. An infinite limit
    // must work too, so the end point cannot simply be taken as origin + direction * distance.
    EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, 3.9f));
    EXPECT_TRUE(world.raycast({0, 0, 0}, kForward, 4.001f));
    auto far = world.raycast({0, 0, 0}, kForward, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(far);
    EXPECT_EQ(far->link, &boxA);
}

TEST_F(FieldRaycastTest, DegenerateRaysHitNothing) {
    // A zero direction cannot be normalised, and NaN makes ordered comparisons false, so a plain
    // "distance <= 0" test would let it through. Each of these must give an empty result, and a
    // count of 0 from raycastAll.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
    EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, 0.0f));
    EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, -1.0f));
    EXPECT_FALSE(world.raycast({0, 0, 0}, kForward, std::nanf("")));
    EXPECT_FALSE(world.raycast({std::nanf(""), 0, 0}, kForward, 100.0f));
    std::array<RaycastHit, 4> buf{};
    EXPECT_EQ(world.raycastAll({0, 0, 0}, {0, 0, 0}, 100.0f, buf), 0);
}

TEST_F(FieldRaycastTest, AllHitsComeNearestFirstOncePerCollider) {
    std::array<RaycastHit, 30> buf{};
    // Shot backwards from z = 20, the ray meets faces at 17, 10.5 and 6, giving distances 3, 9.5
    // and 14. That is the reverse of the order in which the colliders were added, so the results
    // must really be sorted.
    const int n = world.raycastAll({0, 0, 20}, {0, 0, -1}, 40.0f, buf);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(buf[0].link, &zone);
    EXPECT_NEAR(buf[0].distance, 3.0f, kTol);
    EXPECT_EQ(buf[1].link, &ball);
    EXPECT_NEAR(buf[1].distance, 9.5f, kTol);
    EXPECT_NEAR(buf[1].point.z, 10.5f, kTol);
    EXPECT_NEAR(buf[1].normal.z, 1.0f, kTol);
    EXPECT_EQ(buf[2].link, &boxA);
    EXPECT_NEAR(buf[2].distance, 14.0f, kTol);
    EXPECT_TRUE(buf[3].empty());  // slots past the count are left alone
}

TEST_F(FieldRaycastTest, TriggersFollowTheGlobalSwitchUnlessTheQueryChooses) {
    // From this side the trigger zone is the first thing on the ray, so a single-hit query shows
    // at once whether triggers count.
    const glm::vec3 from(0, 0, 20), back(0, 0, -1);
    EXPECT_TRUE(world.queriesHitTriggers());
    EXPECT_EQ(world.raycast(from, back, 40.0f)->link, &zone);

    // The switch is state of the world, while the argument of a query overrides it for that call
    // alone. Both directions are tried: Collide with the switch off, Ignore with it on.
    world.queriesHitTriggers(false);
    EXPECT_EQ(world.raycast(from, back, 40.0f)->link, &ball);
    std::array<RaycastHit, 30> buf{};
    EXPECT_EQ(world.raycastAll(from, back, 40.0f, buf), 2);
    EXPECT_EQ(world.raycast(from, back, 40.0f, kAllLayers, QueryTriggers::Collide)->link, &zone);

    world.queriesHitTriggers(true);
    EXPECT_EQ(world.raycast(from, back, 40.0f, kAllLayers, QueryTriggers::Ignore)->link, &ball);
}

TEST_F(FieldRaycastTest, LayerMasksSelectColliders) {
    // layer() only stores the number and does not add the entry again, so queries must pick up the
    // change through the link's physicsLayer().
    boxA.layer(kIgnoreRaycastLayer);
    ball.layer(8);
    const glm::vec3 o(0, 0, 0);
    // The default mask skips "Ignore Raycast"; the trigger at z 13..17 is hit after the ball.
    EXPECT_EQ(world.raycast(o, kForward, 100.0f)->link, &ball);
    EXPECT_EQ(world.raycast(o, kForward, 100.0f, kAllLayers)->link, &boxA);
    // Box and ball have left layer 0, so only the zone, still on the default layer, matches this
    // mask.
    EXPECT_EQ(world.raycast(o, kForward, 100.0f, layerBit(0))->link, &zone);
    EXPECT_FALSE(world.raycast(o, kForward, 100.0f, layerBit(9)));
}

TEST_F(FieldRaycastTest, RemovedCollidersAreNotHit) {
    world.remove(boxA.entry());
    EXPECT_EQ(world.raycast({0, 0, 0}, kForward, 100.0f)->link, &ball);
    // Adding the entry again must restore it fully, and it also means ~PlainCollider finds it
    // registered when it removes it.
    world.add(boxA.entry());
    EXPECT_EQ(world.raycast({0, 0, 0}, kForward, 100.0f)->link, &boxA);
}

TEST_F(RaycastTest, RayStartingInsideAColliderDoesNotReportIt) {
    // The origin lies inside four shapes of different kinds: the box covers z -1..1, the ball
    // -0.5..1.5 and the hull -0.7..0.3. Neither the start nor the way out through the far side may
    // count as a hit.
    PlainCollider around{world, testing::box({2, 2, 2}), {0, 0, 0}};
    PlainCollider ball{world, testing::sphere(1.0f), {0, 0, 0.5f}};
    ShapeDesc pill;
    pill.kind = ShapeKind::Capsule;
    pill.radius = 0.5f;
    pill.height = 3.0f;
    // This lays the capsule along z, so it covers the origin. Lying across the ray, with radius
    // 0.5 about z = 1, it would begin at z = 0.5 and be hit.
    pill.direction = 2;
    PlainCollider capsule{world, pill, {0, 0, 1}};
    PlainCollider hull{world, testing::mesh(testing::cubeMesh(0.5f), true), {0, 0, -0.2f}};
    PlainCollider ahead{world, testing::sphere(0.5f), {0, 0, 6}};
    auto hit = world.raycast({0, 0, 0}, kForward, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->link, &ahead);
    std::array<RaycastHit, 30> buf{};
    ASSERT_EQ(world.raycastAll({0, 0, 0}, kForward, 100.0f, buf), 1);
    EXPECT_EQ(buf[0].link, &ahead);
    EXPECT_NEAR(buf[0].distance, 5.5f, kTol);
}

TEST_F(RaycastTest, BackFacesOfMeshesAreNotHit) {
    PlainCollider front{world, testing::mesh(testing::quadFacingMinusZ()), {0, 0, 3}};
    auto hit = world.raycast({0, 0, 0}, kForward, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.0f, kTol);
    EXPECT_NEAR(hit->normal.z, -1.0f, kTol);
    // The quad is only 3 away, well within the limit of 10, so the miss comes from its winding and
    // not from range.
    EXPECT_FALSE(world.raycast({0, 0, 6}, {0, 0, -1}, 10.0f));  // from behind
}

TEST_F(RaycastTest, ClosedMeshGivesOneHitAtItsEntryAndNoneFromInside) {
    PlainCollider cube{world, testing::mesh(testing::cubeMesh(1.0f)), {0, 0, 5}};
    std::array<RaycastHit, 30> buf{};
    // Along a diagonal the ray crosses several triangles and edges: still one hit.
    const glm::vec3 from(0.3f, 0.2f, 0.0f);
    // The ray enters at z = 4 and leaves at z = 6, where it meets the back of an outward-facing
    // triangle. This relies on cubeMesh winding its faces outwards.
    ASSERT_EQ(world.raycastAll(from, kForward, 20.0f, buf), 1);
    EXPECT_NEAR(buf[0].distance, 4.0f, kTol);
    EXPECT_FALSE(world.raycast({0, 0, 5}, kForward, 20.0f));
}

TEST_F(RaycastTest, ConvexMeshIsHitLikeItsHull) {
    // The same cube as in the closed mesh test, but built with convex set. Both forms must agree
    // on the entry distance and on a start from inside.
    PlainCollider hull{world, testing::mesh(testing::cubeMesh(1.0f), true), {0, 0, 5}};
    auto hit = world.raycast({0, 0, 0}, kForward, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.0f, kTol);
    EXPECT_FALSE(world.raycast({0, 0, 5}, kForward, 20.0f));  // from inside
}

TEST_F(RaycastTest, FullBufferKeepsTheNearest) {
    std::vector<std::unique_ptr<PlainCollider>> row;
    // 40 thin boxes at z = 2, 4, ..., 80, created farthest first.
    for (int i = 40; i >= 1; --i)
        row.push_back(std::make_unique<PlainCollider>(world, testing::box({1, 1, 0.2f}), glm::vec3(0, 0, 2.0f * i)));
    std::array<RaycastHit, 30> buf{};
    // All 40 boxes lie on the ray, but the count stops at the buffer size. Keeping the first 30 in
    // creation order would leave z = 80 down to 22; the nearest 30 end at z = 60, whose face is at
    // 59.9.
    ASSERT_EQ(world.raycastAll({0, 0, 0}, kForward, 300.0f, buf), 30);
    for (int i = 0; i < 30; ++i) EXPECT_NEAR(buf[i].distance, 2.0f * (i + 1) - 0.1f, kTol) << i;
}

TEST_F(RaycastTest, MovedCollidersAreFoundWhereTheyAre) {
    PlainCollider b{world, testing::box({2, 2, 2}), {0, 0, 5}};
    // The near face moves from z = 4 to z = 8, so a query still using the old place would report
    // 4.
    world.setPose(b.entry(), toBt(glm::vec3(0, 0, 9), glm::quat(1, 0, 0, 0)));
    auto hit = world.raycast({0, 0, 0}, kForward, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.0f, kTol);
}

TEST_F(RaycastTest, RotatedBoxReportsRotatedNormal) {
    // A box turned 45° about y: the ray along +x meets its corner edge, at x = 5 − √2.
    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    PlainCollider b{world, testing::box({2, 2, 2}), {5, 0, 0}, turn};
    // On this side the surface satisfies (5 - x) + |z| = √2, so z = 0.2 gives x = 5 - √2 + 0.2,
    // about 3.786. The offset in z keeps the ray off the edge itself, where two faces meet and the
    // normal would be ambiguous.
    auto hit = world.raycast({0, 0.5f, 0.2f}, {1, 0, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 5.0f - std::sqrt(2.0f) + 0.2f, kTol);
    EXPECT_NEAR(std::abs(hit->normal.x), std::sqrt(0.5f), kTol);
}

}  // namespace
}  // namespace engine::physics
