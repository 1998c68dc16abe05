#include <gtest/gtest.h>

#include "engine/scene/Math.h"

namespace engine {
namespace {

void expectNear(const vec3& a, const vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerOrderAgainstHandValues) {
    // Positive x pitches forward down.
    expectNear(quatFromEuler(30, 0, 0) * axis::forward, {0.0f, -0.5f, 0.8660254f});
    // Positive y yaws forward towards +x.
    expectNear(quatFromEuler(0, 90, 0) * axis::forward, {1.0f, 0.0f, 0.0f});
    // z first, then x, then y: (0,0,90) maps +x to +y; adding x=90 then sends +y to -z... (Ry·Rx·Rz).
    expectNear(quatFromEuler(0, 0, 90) * axis::right, {0.0f, 1.0f, 0.0f});
    expectNear(quatFromEuler(90, 0, 90) * axis::right, {0.0f, 0.0f, 1.0f});
    expectNear(quatFromEuler(90, 90, 90) * axis::right, {1.0f, 0.0f, 0.0f});
    // Angle-axis 90 degrees about +z maps +x to +y.
    expectNear(angleAxis(90, axis::forward) * axis::right, axis::up);
}

TEST(Math, EulerRoundTripInZeroTo360) {
    const vec3 cases[] = {{30, 45, 60}, {-10, 190, 370}, {0, 0, 0}, {89, 270, 5}, {300, 10, 200}};
    for (const vec3& e : cases) {
        const vec3 back = eulerFromQuat(quatFromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Same rotation (angles may differ by an equivalent triple).
        EXPECT_NEAR(angleBetween(quatFromEuler(back), quatFromEuler(e)), 0.0f, 1e-2f)
            << e.x << "," << e.y << "," << e.z;
    }
    expectNear(eulerFromQuat(quatFromEuler(-10, 190, 370)), {350.0f, 190.0f, 10.0f}, 1e-3f);
}

TEST(Math, LookRotation) {
    expectNear(lookRotation({1, 0, 0}) * axis::forward, {1, 0, 0});
    expectNear(lookRotation({1, 0, 0}) * axis::up, {0, 1, 0});
    const quat down = lookRotation({0, -1, 1});
    expectNear(down * axis::forward, normalized(vec3(0, -1, 1)));
    expectNear(eulerFromQuat(down), {45.0f, 0.0f, 0.0f}, 1e-3f);
    EXPECT_EQ(lookRotation(vec3(0.0f)), identityRotation);
    // Forward parallel to up still gives a valid rotation with that forward.
    expectNear(lookRotation(axis::up) * axis::forward, axis::up);
}

TEST(Math, FromToRotation) {
    expectNear(fromToRotation(axis::forward, axis::right) * axis::forward, axis::right);
    expectNear(fromToRotation(axis::up, axis::down) * axis::up, axis::down);
    EXPECT_EQ(fromToRotation(vec3(0.0f), axis::up), identityRotation);
}

TEST(Math, ScalarHelpers) {
    EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(inverseLerp(34.0f, 34.0f, 50.0f), 0.0f);
    EXPECT_FLOAT_EQ(inverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    EXPECT_FLOAT_EQ(inverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_TRUE(approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(approximately(1.0f, 1.0001f));
    EXPECT_TRUE(approximately(0.0f, 0.0f));
    EXPECT_FALSE(approximately(0.0f, 1e-30f));
    EXPECT_EQ(normalized(vec3(1e-6f, 0, 0)), vec3(0.0f));
    expectNear(clampLength({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0.0f});
}

} // namespace
} // namespace engine
