// The shatter gauge on a linear curve and the fixed frame clock: full at
// first, the red bar's ease, the grey one's after a pause, damage beyond what
// is left, hiding at zero, and a hit during an ease.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "src/targets/ShatterMeshView.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

using engine::ui::RectTransform;

// Builds a small gauge by hand and drives it through init() and hurt() on the stepped clock,
// comparing the bars' edges with values worked out from a linear curve. The bars' top inset runs
// from 5 when full to 74 when empty, a span of 69, so losing 5 of 10 moves it 34.5 to 39.5. Red
// eases for animTime at once; grey stands still for that long and then makes the same move, so a
// hit settles after twice animTime.
class ShatterMeshViewTest : public TargetWorld {
protected:
    // Each node gets its RectTransform here because top() and bottom() dereference it without a
    // null check.
    static engine::GameObject& node(const char* name, engine::GameObject* parent) {
        engine::GameObject& o = engine::GameObject::create(name, parent);
        o.add<RectTransform>();
        return o;
    }
    ShatterMeshView& gauge(float animTime = 1.0f, bool hideIfZero = false, bool withCurve = true) {
        engine::GameObject& root = node("gauge", nullptr);
        auto& v = root.add<ShatterMeshView>();
        v.imgFull.reset(&node("full", &root).add<engine::ui::Image>());
        engine::GameObject& part = node("hurt", &root);
        v.goHurtPart.reset(&part);
        v.imgRed.reset(&node("red", &part).add<engine::ui::Image>());
        v.imgGrey.reset(&node("grey", &part).add<engine::ui::Image>());
        v.txtCur.reset(&node("txt", &root).add<engine::ui::Text>());
        // A linear curve makes eased progress equal elapsed time over animTime, which lets the
        // tests calculate positions in mid-ease. Without it the curve stays null for the
        // missing-parts test.
        if (withCurve)
            v.curve = std::make_shared<engine::CurveAsset>(engine::AnimationCurve::linear(0, 0, 1, 1));
        v.animTime = animTime;
        v.hideIfZero = hideIfZero;
        return v;
    }
    // offsetMax().y is negative for an edge inset from the top, so the sign is turned to compare
    // directly with curRedTop and curGreyTop.
    static float top(engine::ui::Image* img) {
        return -img->gameObject().get<RectTransform>()->offsetMax().y;
    }
    static float bottom(engine::ui::Image* img) {
        return img->gameObject().get<RectTransform>()->offsetMin().y;
    }
};

TEST_F(ShatterMeshViewTest, FullUntilTheFirstHitThenRedEasesAndGreyTrails) {
    ShatterMeshView& v = gauge();
    v.init(10);
    EXPECT_TRUE(v.imgFull->gameObject().activeSelf());
    EXPECT_FALSE(v.goHurtPart->activeSelf());
    EXPECT_EQ(v.txtCur->text(), "10");
    EXPECT_FLOAT_EQ(v.curRedTop, 5.0f);

    v.hurt(5);
    EXPECT_EQ(v.txtCur->text(), "5");
    EXPECT_FALSE(v.imgFull->gameObject().activeSelf());
    EXPECT_TRUE(v.goHurtPart->activeSelf());
    EXPECT_FLOAT_EQ(bottom(v.imgRed.get()), 6.0f);
    EXPECT_FLOAT_EQ(bottom(v.imgGrey.get()), 6.0f);
    // Halfway through the red ease the expected top is 5 + 17.25 = 22.25; the tolerance of 1
    // absorbs the frame steps.
    stepSeconds(0.5f);
    EXPECT_NEAR(top(v.imgRed.get()), 5.0f + 0.5f * 34.5f, 1.0f);
    EXPECT_FLOAT_EQ(top(v.imgGrey.get()), 5.0f) << "grey waits animTime";
    EXPECT_FLOAT_EQ(v.curRedTop, 5.0f) << "moves only when the ease ends";
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(v.curRedTop, 39.5f);
    EXPECT_FLOAT_EQ(top(v.imgRed.get()), 39.5f);
    // 1.6 s have now passed since the hit: 1 s of waiting and 0.6 s of easing, so grey is near
    // 25.7.
    stepSeconds(0.5f);
    EXPECT_NEAR(top(v.imgGrey.get()), 5.0f + 0.6f * 34.5f, 1.5f) << "0.6 s into its ease";
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(v.curGreyTop, 39.5f);
    EXPECT_FLOAT_EQ(top(v.imgGrey.get()), 39.5f);
}

TEST_F(ShatterMeshViewTest, DamageBeyondWhatIsLeftEndsAtZeroAndHidesOnlyWhenAsked) {
    struct Case {
        int first, second;
        bool hide;
        float wantTop;
        bool visible;
    } cases[] = {
        {10, 0, false, 74.0f, true},  // a single hit of the whole value
        {4, 100, false, 74.0f, true}, // the second hit only moves by what was left
        {4, 100, true, 74.0f, false},
        {4, 0, true, 5.0f + 0.4f * 69.0f, true},
    };
    for (const Case& c : cases) {
        ShatterMeshView& v = gauge(0.5f, c.hide);
        v.init(10);
        v.hurt(c.first);
        // Red and grey need 0.5 s each, so 1.1 s lets the first hit settle before the second. For
        // 4 then 100 the top goes from 5 to 32.6, and the remaining 6 points bring it to 74.
        stepSeconds(1.1f);
        if (c.second)
            v.hurt(c.second);
        stepSeconds(1.1f);
        EXPECT_EQ(v.curValue, c.second ? 0 : 10 - c.first);
        EXPECT_NEAR(v.curGreyTop, c.wantTop, 1e-4f) << c.first << "+" << c.second;
        EXPECT_NEAR(top(v.imgRed.get()), c.wantTop, 1e-4f);
        EXPECT_EQ(v.gameObject().activeSelf(), c.visible) << c.first << "+" << c.second << " hide " << c.hide;
    }
}

// The second hit lands while curRedTop is still 5, so its ease is measured from there and ends at
// 18.8, although the value has gone from 10 through 8 to 6.
TEST_F(ShatterMeshViewTest, AHitDuringAnEaseMeasuresFromTheLastFinishedOne) {
    ShatterMeshView& v = gauge();
    v.init(10);
    v.hurt(2);
    stepSeconds(0.5f);
    v.hurt(2);
    stepSeconds(3.0f);
    EXPECT_EQ(v.curValue, 6);
    EXPECT_NEAR(v.curRedTop, 5.0f + 0.2f * 69.0f, 1e-4f);
    EXPECT_NEAR(v.curGreyTop, 5.0f + 0.2f * 69.0f, 1e-4f);
}

TEST_F(ShatterMeshViewTest, NoTotalOrMissingPartsChangeNothingElse) {
    ShatterMeshView& v = gauge();
    v.init(0);
    v.hurt(3);
    stepSeconds(2.5f);
    EXPECT_EQ(v.curValue, 0);
    EXPECT_FLOAT_EQ(top(v.imgRed.get()), 5.0f);
    EXPECT_FLOAT_EQ(v.curGreyTop, 5.0f);

    // Capturing starts only now, so the count of two warnings covers the bare gauge alone.
    engine::log::Capture log;
    ShatterMeshView& bare = gauge(0.5f, false, false);
    engine::GameObject::destroyImmediate(&bare.imgGrey->gameObject());
    bare.init(4);
    bare.hurt(2);
    stepSeconds(1.5f);
    EXPECT_EQ(bare.curValue, 2);
    EXPECT_NEAR(bare.curRedTop, 5.0f + 0.5f * 69.0f, 1e-4f);
    EXPECT_EQ(log.count(engine::log::Level::Warning), 2) << "one line for the image, one for the curve";
}

} // namespace
} // namespace targettest
