/*
 * Compares two aiming curves with ratios worked out by hand and checks that the registry hands out
 * one shared curve per type. The curves are built locally, while the registry is static and
 * outlives a test.
 */
#include "src/shooting/AimParamMgr.h"

#include <gtest/gtest.h>

namespace {

TEST(AimCurves, LinearRatio) {
    const LinearAiming curve;
    struct Case {
        float clamp, radius, distance, expected;
    };
    // minradio 0.2, maxradio 1.
    const Case cases[] = {
        {3, 1, 0.5f, 0.2f},
        {3, 1, 2, 0.6f},
        {3, 1, 4, 1.0f},
        {3, 1, 1, 0.2f},
        {3, 1, 3, 1.0f},
        {3, 2, 4, 0.6f},
        {1, 1, 1, 1.0f},
        {1, 1, 0.5f, 0.2f}, // clamp 1: no span, exactly 1
        {1.0000001f, 1, 1.0f, 1.0f},
    };
    // The ratio climbs from the radius to clamp times radius: clamp 3, radius 2, distance 4 is
    // halfway from 2 to 6, so 0.2 + 0.8 / 2 = 0.6.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(curve.getRadio(0.2f, 1.0f, c.clamp, c.radius, c.distance), c.expected)
            << c.clamp << " " << c.radius << " " << c.distance;
}

TEST(AimCurves, InOutCubicRatio) {
    const InOutCubicAiming curve;
    // minradio 0.2, maxradio 1, clamp 4, radius 0.5: the ease spans distances 0 to 2.
    struct Case {
        float distance, expected;
    };
    const Case cases[] = {
        {0, 0.2f},
        {1, 0.6f},
        {2, 1.0f},
        {5, 1.0f},
        {-1, 0.2f},
        {0.5f, 0.2f + 0.4f * 0.125f},           // d = 0.5: h d^3
        {1.5f, 0.2f + 0.4f * (-0.125f + 2.0f)}, // d = 1.5: h ((d - 2)^3 + 2)
    };
    // Here h is half the ratio range, 0.4, so distance 0.5 gives 0.25 and distance 1.5 gives 0.95.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(curve.getRadio(0.2f, 1.0f, 4.0f, 0.5f, c.distance), c.expected) << c.distance;
}

TEST(AimCurves, RegistryMakesEachCurveOnceAndNoneForAnUnknownType) {
    const IAiming* linear = AimParamMgr::getParam(AimParamType::Linear);
    ASSERT_NE(linear, nullptr);
    EXPECT_NE(dynamic_cast<const LinearAiming*>(linear), nullptr);
    EXPECT_EQ(AimParamMgr::getParam(AimParamType::Linear), linear);
    const IAiming* cubic = AimParamMgr::getParam(AimParamType::InOutCubic);
    EXPECT_NE(dynamic_cast<const InOutCubicAiming*>(cubic), nullptr);
    // Counted after both curves exist, so curves made by earlier tests do not matter.
    const size_t made = AimParamMgr::count();
    EXPECT_EQ(AimParamMgr::getParam(static_cast<AimParamType>(7)), nullptr);
    EXPECT_EQ(AimParamMgr::count(), made);
}

} // namespace
