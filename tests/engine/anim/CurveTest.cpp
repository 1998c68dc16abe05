/*
 * Checks how AnimationCurve evaluates its keys and survives a trip through JSON, and how
 * CurveAsset wraps the same key list as a loadable file. A key is time, value, incoming tangent
 * and outgoing tangent, in that order in C++ and in JSON. AnimationCurve hands errors back to the
 * caller, while CurveAsset logs them with the file name.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/CurveAsset.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

TEST(AnimationCurve, HermiteSegmentsClampedOutsideTheKeys) {
    AnimationCurve c({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {3.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(c.evaluate(0.5f), 0.75f, 1e-6f);  // 0.125·1·2 + 0.5·1
    EXPECT_NEAR(c.evaluate(2.0f), 3.0f, 1e-6f);   // flat tangents: smoothstep midpoint
    EXPECT_EQ(c.evaluate(-4.0f), 0.0f);
    EXPECT_EQ(c.evaluate(1.0f), 1.0f);
    EXPECT_EQ(c.evaluate(9.0f), 5.0f);
    EXPECT_EQ(c.endTime(), 3.0f);
}

TEST(AnimationCurve, LinearConstantStepAndDegenerateCurves) {
    const auto line = AnimationCurve::linear(0.0f, 2.0f, 2.0f, 6.0f);
    EXPECT_NEAR(line.evaluate(0.5f), 3.0f, 1e-6f);
    EXPECT_EQ(AnimationCurve().evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve::constant(4.0f).evaluate(-1.0f), 4.0f);
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: it holds the left value, 1 at 0.99, and
    // changes on the next key itself.
    AnimationCurve step({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 0.0f, inf, 0.0f}});
    EXPECT_EQ(step.evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.evaluate(1.0f), 0.0f);
    // Keys are sorted on construction, and of two at the same time the later in the list wins, so
    // 7 replaces 1.
    AnimationCurve dup({{1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 7.0f}});  // unsorted, time 1 twice
    ASSERT_EQ(dup.keys().size(), 2u);
    EXPECT_EQ(dup.evaluate(1.0f), 7.0f);
}

TEST(AnimationCurve, JsonRoundTripAndErrors) {
    AnimationCurve c;
    std::string error;
    // Tangents left out count as 0, while null means infinite. The null on the last key's incoming
    // side is enough to make the segment from 1 to 2 a step.
    ASSERT_TRUE(AnimationCurve::fromJson(nlohmann::json::parse("[[0, 0, 0, 2], [1, 1], [2, 0, null, null]]"), c, error));
    EXPECT_NEAR(c.evaluate(0.5f), 0.75f, 1e-6f);
    EXPECT_EQ(c.evaluate(1.5f), 1.0f);  // stepped into the last key
    AnimationCurve back;
    // JSON has no infinity, so toJson() must write the step in a form that fromJson() reads back
    // as one.
    ASSERT_TRUE(AnimationCurve::fromJson(c.toJson(), back, error));
    EXPECT_EQ(back.evaluate(1.5f), 1.0f);
    EXPECT_EQ(back.keys().size(), 3u);

    for (const char* bad : {R"({"keys": []})", "[[0]]", "[[0, 1, 2]]", R"([["0", 1]])", "[[0, null]]"}) {
        // Starts with a known value to show that a failed parse leaves the output curve as it was.
        AnimationCurve untouched = AnimationCurve::constant(3.0f);
        error.clear();
        EXPECT_FALSE(AnimationCurve::fromJson(nlohmann::json::parse(bad), untouched, error)) << bad;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(untouched.evaluate(0.0f), 3.0f);
    }
    // This conversion has no error string to fill, so it throws instead.
    EXPECT_THROW(nlohmann::json::parse("[[0]]").get<AnimationCurve>(), std::invalid_argument);
}

TEST(CurveAsset, ParsesAFileOrSaysWhatIsWrong) {
    auto asset = CurveAsset::parse("[[0, 0], [1, 1]]", "Curves/explode.json");
    ASSERT_TRUE(asset);
    EXPECT_NEAR(asset->evaluate(0.5f), 0.5f, 1e-6f);
    log::Capture cap;
    EXPECT_EQ(CurveAsset::parse("[[0, 0], [1]]", "Curves/bad.json"), nullptr);
    EXPECT_EQ(CurveAsset::parse("[[0", "Curves/cut.json"), nullptr);
    EXPECT_TRUE(cap.contains("Curves/bad.json: key 1"));
    EXPECT_TRUE(cap.contains("Curves/cut.json: not valid JSON"));
}

}  // namespace
}  // namespace engine
