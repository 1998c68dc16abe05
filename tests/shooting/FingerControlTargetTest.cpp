#include "src/shooting/FingerControlTarget.h"

#include <gtest/gtest.h>

#include "AimRig.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace shootingtest {
namespace {

using engine::Input;

// The rig's input pump with a marker of its own.
class FingerControlTargetTest : public AimRig {
protected:
    FingerControlTargetTest() { marker = &engine::GameObject::create("marker").add<FingerControlTarget>(); }
    engine::Transform& t() { return marker->transform(); }
    FingerControlTarget* marker = nullptr;
};

TEST_F(FingerControlTargetTest, OneFingerTurnsAboutTheWorldAxes) {
    down(100.0f, 100.0f);
    EXPECT_TRUE(marker->bTouch);
    EXPECT_EQ(marker->lastMouPos, glm::vec3(100.0f, 100.0f, 0.0f));
    drag(10.0f, 0.0f); // 10 px right: -4 degrees of yaw
    EXPECT_NEAR(AimController::wrap(t().eulerAngles().y), -4.0f, 1e-3f);
    t().rotation(engine::identityRotation);
    drag(0.0f, 5.0f); // 5 px up: +2 degrees of pitch
    EXPECT_NEAR(t().eulerAngles().x, 2.0f, 1e-3f);
    up();
    frames(1);
    EXPECT_FALSE(marker->bTouch);
}

TEST_F(FingerControlTargetTest, TwoFingersPinchTheScaleButNotBelowItsFloor) {
    Input::injectTouchDown(0, {400.0f, 500.0f});
    frames(1);
    Input::injectTouchDown(1, {600.0f, 500.0f}); // the second finger only sets the start
    frames(1);
    EXPECT_EQ(t().localScale(), glm::vec3(1.0f));
    Input::injectTouchMove(1, {650.0f, 500.0f}); // 50 px apart more: +0.5
    frames(1);
    EXPECT_NEAR(t().localScale().x, 1.5f, 1e-5f);
    Input::injectTouchMove(1, {460.0f, 500.0f}); // 190 px closer: 1.5 - 1.9 < 0.05, unchanged
    frames(1);
    EXPECT_NEAR(t().localScale().x, 1.5f, 1e-5f);
    Input::injectTouchMove(1, {560.0f, 500.0f}); // from the stored 460: +1
    frames(1);
    EXPECT_NEAR(t().localScale().z, 2.5f, 1e-5f);
    EXPECT_EQ(t().rotation(), engine::identityRotation) << "two fingers do not turn it";
}

} // namespace
} // namespace shootingtest
