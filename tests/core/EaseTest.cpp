/*
 * Checks the easing functions against a table of expected values at the start, middle and end of a
 * unit curve. Tests loop over the table and scale its values by a change and an offset, so a new
 * curve needs one row to be covered. Out-of-range times, zero or negative durations and the
 * progress helpers are checked as well. The Expo curves are a special case: some of them stop
 * slightly short of their ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "src/core/Ease.h"

namespace {

using Curve = float (*)(float, float, float, float);
// The arguments of fn are the total change v, the elapsed time, the duration and the start value
// o.
struct CurveCase {
    const char* name;
    Curve fn;
    float atStartUnit;  // value at elapsed 0 with v = 1, o = 0
    float atEndUnit;    // value at elapsed = duration with v = 1, o = 0
    float atMidUnit;    // value at half the duration
};

// This is 2 to the power -10, the gap that ExpoIn leaves at its start and ExpoOut at its end. The
// InOut form halves the curve and so halves the gap.
const float kExpo = 1.0f / 1024.0f;
const float kSqrtHalf = 0.70710677f;

const CurveCase kCurves[] = {
    {"Linear", Ease::Linear, 0, 1, 0.5f},
    {"Swing", Ease::Swing, 0, 1, 0.75f},
    {"QuadIn", Ease::QuadIn, 0, 1, 0.25f},
    {"QuadOut", Ease::QuadOut, 0, 1, 0.75f},
    {"QuadInOut", Ease::QuadInOut, 0, 1, 0.5f},
    {"QuadOutIn", Ease::QuadOutIn, 0, 1, 0.5f},
    {"SineIn", Ease::SineIn, 0, 1, 1.0f - kSqrtHalf},
    {"SineOut", Ease::SineOut, 0, 1, kSqrtHalf},
    {"SineInOut", Ease::SineInOut, 0, 1, 0.5f},
    {"SineOutIn", Ease::SineOutIn, 0, 1, 0.5f},
    {"CubicIn", Ease::CubicIn, 0, 1, 0.125f},
    {"CubicOut", Ease::CubicOut, 0, 1, 0.875f},
    {"CubicInOut", Ease::CubicInOut, 0, 1, 0.5f},
    {"CubicOutIn", Ease::CubicOutIn, 0, 1, 0.5f},
    {"QuartIn", Ease::QuartIn, 0, 1, 0.0625f},
    {"QuartOut", Ease::QuartOut, 0, 1, 0.9375f},
    {"QuartInOut", Ease::QuartInOut, 0, 1, 0.5f},
    {"QuartOutIn", Ease::QuartOutIn, 0, 1, 0.5f},
    {"QuintIn", Ease::QuintIn, 0, 1, 0.03125f},
    {"QuintOut", Ease::QuintOut, 0, 1, 0.96875f},
    {"QuintInOut", Ease::QuintInOut, 0, 1, 0.5f},
    {"QuintOutIn", Ease::QuintOutIn, 0, 1, 0.5f},
    {"ExpoIn", Ease::ExpoIn, kExpo, 1, 0.03125f},
    {"ExpoOut", Ease::ExpoOut, 0, 1 - kExpo, 0.96875f},
    {"ExpoInOut", Ease::ExpoInOut, kExpo / 2, 1 - kExpo / 2, 0.5f},
    {"ExpoOutIn", Ease::ExpoOutIn, 0, 1, 0.5f + kExpo / 2},
    {"CircIn", Ease::CircIn, 0, 1, 1.0f - std::sqrt(0.75f)},
    {"CircOut", Ease::CircOut, 0, 1, std::sqrt(0.75f)},
    {"CircInOut", Ease::CircInOut, 0, 1, 0.5f},
    {"CircOutIn", Ease::CircOutIn, 0, 1, 0.5f},
};

TEST(Ease, EveryCurveAtStartMiddleEndAndBeyond) {
    // With these numbers QuadIn at half time must give 2 + 8 * 0.25 = 4.
    const float v = 8.0f, o = 2.0f, d = 4.0f;
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.fn(v, 0.0f, d, o), o + v * c.atStartUnit, 1e-5f);
        EXPECT_NEAR(c.fn(v, d / 2, d, o), o + v * c.atMidUnit, 1e-5f);
        EXPECT_NEAR(c.fn(v, d, d, o), o + v * c.atEndUnit, 1e-5f);
        EXPECT_EQ(c.fn(v, d * 3, d, o), c.fn(v, d, d, o));  // beyond the duration: the end value
        // A negative elapsed time counts as 0.
        EXPECT_EQ(c.fn(v, -1.0f, d, o), c.fn(v, 0.0f, d, o));
    }
}

TEST(Ease, CurvesThatMustHitTheEndsExactly) {
    for (const auto& c : kCurves) {
        const std::string n = c.name;
        // By its gap ExpoOut ends at 2 + 8 * (1 - 1/1024) = 9.9921875 and not at 10, so the whole
        // family is left out of the exact comparison.
        if (n.rfind("Expo", 0) == 0) continue;
        SCOPED_TRACE(n);
        EXPECT_EQ(c.fn(8.0f, 0.0f, 4.0f, 2.0f), 2.0f);
        EXPECT_EQ(c.fn(8.0f, 4.0f, 4.0f, 2.0f), 10.0f);
    }
}

TEST(Ease, ZeroDurationGivesTheEndValue) {
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fn(8.0f, 0.0f, 0.0f, 2.0f), 10.0f);
        // A duration of zero or less means finished: the result is 2 + 8 = 10 exactly, for the
        // Expo curves too.
        EXPECT_EQ(c.fn(8.0f, 1.0f, -1.0f, 2.0f), 10.0f);
        EXPECT_FALSE(std::isnan(c.fn(8.0f, 0.0f, 0.0f, 2.0f)));
    }
}

TEST(Ease, ProgressClamps) {
    EXPECT_EQ(Ease::CalcProgress(3, 2), 1.0f);
    EXPECT_EQ(Ease::CalcProgress(1, 4), 0.25f);
    // This progress is measured in halves and runs from 0 to 2: 1 of 4 gives 0.5, and 3 of 2 is
    // held at 2.
    EXPECT_EQ(Ease::CalcProgressInHalf(3, 2), 2.0f);
    EXPECT_EQ(Ease::CalcProgressInHalf(1, 4), 0.5f);
}

}  // namespace
