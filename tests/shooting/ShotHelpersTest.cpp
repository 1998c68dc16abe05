// The small pieces of the shot: Bezier path, line-plane intersection,
// slow motion, the tuning constants and the flight time of a bow.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/World.h"
#include "src/shooting/Bezier.h"
#include "src/shooting/Bow.h"
#include "src/shooting/BulletTime.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/Math3d.h"

namespace shootingtest {
namespace {

using glm::vec3;
using Tarvo::Util::Bezier;
using Tarvo::Util::BulletTime;

// Compares each component on its own, so a failure names the axis. The reported line lies in this
// helper, so looping callers add a trace to tell their cases apart.
void expectNear(const vec3& a, const vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(BezierPath, ClampsTheParameterAndBlendsTheThreePoints) {
    const vec3 p0(0, 0, 0), p1(4, 8, 20), p2(10, 0, 40);
    const Bezier path(p0, p1, p2);
    // The weights are (1-t)^2, 2t(1-t) and t^2, which at 0.25 give 0.5625, 0.375 and 0.0625. At
    // 0.5 the point is (4.5, 4, 20). Values outside 0 to 1 land on the nearer end point.
    const struct {
        float t;
        vec3 expected;
    } cases[] = {
        {-0.5f, p0}, {0.0f, p0}, {0.5f, 0.25f * p0 + 0.5f * p1 + 0.25f * p2},
        {1.0f, p2},  {1.5f, p2}, {0.25f, 0.5625f * p0 + 0.375f * p1 + 0.0625f * p2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        expectNear(path.GetPointAtTime(c.t), c.expected);
    }
    // A path built without points has all three at the origin, so any parameter gives zero.
    expectNear(Bezier().GetPointAtTime(0.7f), vec3(0));
}

TEST(LinePlane, MeetsAPlaneAlongAUnitDirectionAndNotAParallelOne) {
    // Starts at a value no case expects, so a result that was never written cannot pass.
    vec3 at(9, 9, 9);
    // The plane is z = 30. Its point (5, 5, 30) lies off the line and its normal faces the start,
    // yet neither matters: the distance is -30 / -1 = 30.
    EXPECT_TRUE(Math3d::LinePlaneIntersection(at, {1, 2, 0}, {0, 0, 1}, {0, 0, -1}, {5, 5, 30}));
    expectNear(at, {1, 2, 30});
    // From behind the plane the distance is negative.
    EXPECT_TRUE(Math3d::LinePlaneIntersection(at, {0, 0, 50}, {0, 0, 1}, {0, 0, 1}, {0, 0, 30}));
    expectNear(at, {0, 0, 30});

    at = vec3(9, 9, 9);
    // The direction lies within the plane, so no point is found. The output is set to zero rather
    // than keeping its old value.
    EXPECT_FALSE(Math3d::LinePlaneIntersection(at, {1, 2, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 30}));
    EXPECT_EQ(at, vec3(0));

    // (3, 0, 4) has length 5, so reaching length 10 doubles it. A zero vector has no direction to
    // scale and comes back as zero.
    expectNear(Math3d::SetVectorLength({3, 0, 4}, 10.0f), {6, 0, 8});
    EXPECT_EQ(Math3d::SetVectorLength(vec3(0), 10.0f), vec3(0));
}

TEST(FlightTime, IsDistanceOverSpeedAndInfiniteWithoutSpeed) {
    Bow bow;
    EXPECT_NEAR(bow.GetTotalFlightTime({0, 0, 0}, {0, 0, 60}, 180.0f), 1.0f / 3.0f, 1e-6f);
    // The offset (3, 4, 0) is 5 long, and 5 / 2.5 = 2.
    EXPECT_NEAR(bow.GetTotalFlightTime({1, 2, 3}, {4, 6, 3}, 2.5f), 2.0f, 1e-6f);
    EXPECT_EQ(bow.GetTotalFlightTime({0, 0, 0}, {0, 0, 60}, 0.0f), std::numeric_limits<float>::infinity());
    // The smallest positive float is not zero, but dividing 60 by it overflows to infinity, so a
    // nearly stopped arrow behaves like a stopped one.
    EXPECT_EQ(bow.GetTotalFlightTime({0, 0, 0}, {0, 0, 60}, std::numeric_limits<float>::denorm_min()),
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(bow.MAX_DISTANCE, 100.0f);
}

TEST(TuningConstants, HoldTheirValuesAndTheRunTimeVectorsStartAsSpecified) {
    // Checked while compiling: a changed constant stops the build instead of failing a test run.
    static_assert(MagicNum::TRACTOR_FACTOR == 0.1f && MagicNum::WIND_FACTOR_IN_REALITY == 0.526f);
    static_assert(MagicNum::ARROW_FLY_MAXIMUM_SOUND == 50.0f && MagicNum::MISS_TARGET_OFSSET == 130.0f);
    static_assert(MagicNum::TRACT_CAMERA_OFFSET_HEIGHT == 2.0f && MagicNum::TRACT_CAMERA_OFFSET_Z == -10.0f);
    static_assert(MagicNum::TRACK_DISTANCE == 30.0f && MagicNum::TRACK_CAMERA_START_DELAY == 0.2f);
    static_assert(MagicNum::TRACK_CAMERA_TRACK_DURATION == 1.5f);
    static_assert(MagicNum::TRACK_CAMERA_MISS_TARGET_DURATION == 0.6f &&
                  MagicNum::TRACK_CAMERA_TREASURE == 0.1f);
    static_assert(MagicNum::DRAW_CAMERA_FOV == 34.0f && MagicNum::ARROW_FLIGHT_ROTATE_SPEED == 3.0f);
    static_assert(MagicNum::ARROW_FLIGHT_GRAVITY == -30.0f && MagicNum::BOW_LOOSE_FRAME == 3);
    static_assert(MagicNum::Render_Disappear_Radio_In == 1.5f &&
                  MagicNum::Render_Disappear_Radio_Out == 3.5f);
    static_assert(MagicNum::Finger_AimCenter_Distance == 6.0f && MagicNum::AIM_MAX_ROTATE_SPEED == 0.5f);
    static_assert(MagicNum::ShootReadySpark == 3.5f && MagicNum::CrossHair_Radius == 0.1f);
    static_assert(MagicNum::UI_ASSISTANT_MOVEX == 20 && MagicNum::Camera_Height == 0.0f);
    static_assert(MagicNum::Min_AUDIO_INVERVAL == 0.07f && MagicNum::ExplodeTime == 1.3f);
    static_assert(MagicNum::MatchEndTime == 1.3f && MagicNum::BulletTimeScale == 0.05f);
    static_assert(MagicNum::BulletTimeDuration == 1.0f && MagicNum::BulletTimeMinNum == 5);
    // These vectors are compared at run time, unlike the scalars above.
    EXPECT_EQ(MagicNum::ShooterInitAngle, vec3(0));
    EXPECT_EQ(MagicNum::BulletHitOffset, vec3(0, 0, 7));
    EXPECT_EQ(MagicNum::BulletHitPos, MagicNum::BulletHitOffset);
}

class SlowMotion : public ::testing::Test {
protected:
    // Every step advances unscaled time by exactly 0.01 s, which makes the frame counts below
    // predictable.
    SlowMotion() { world.time().fixedFrameDelta(0.01); }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.step();
    }
    engine::World world;
};

TEST_F(SlowMotion, SlowsTimeAndThePhysicsStepAndRestoresBothInGameTime) {
    frame();
    BulletTime::Instance()->StartBulletTime(MagicNum::BulletTimeScale, MagicNum::BulletTimeDuration);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.05f);
    // The physics step shrinks with the time scale: 0.02 * 0.05 = 0.001.
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), 0.001f);
    // 0.05 s of game time at 0.0005 s a frame: a hundred frames.
    const float start = world.time().time();
    // The frame limit ends the loop if the scale is never restored, so the test fails instead of
    // hanging.
    while (world.time().timeScale() != 1.0f && world.time().frameCount() < 1000)
        frame();
    // The restore waits in scaled time: 1.0 s * 0.05 = 0.05 s. The tolerance is four slowed
    // frames.
    EXPECT_NEAR(world.time().time() - start, 0.05f, 0.002f);
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), 0.02f);
}

TEST_F(SlowMotion, ASecondCallReplacesTheScaleAndTheFirstRestoreStillRestores) {
    frame();
    BulletTime::Instance()->StartBulletTime(0.05f, 1.0f);
    // Ten frames at 0.0005 s use up 0.005 s of the first call's 0.05 s.
    frame(10);
    BulletTime::Instance()->StartBulletTime(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), 0.01f);
    // The first restore is due 0.05 s after the first call, long before the second's 0.5 s.
    frame(20);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), 0.02f);
}

TEST_F(SlowMotion, AScaleAtOrBelowZeroKeepsTheMinimumStepAndRestoresNextPass) {
    frame();
    for (float scale : {0.0f, -1.0f}) {
        BulletTime::Instance()->StartBulletTime(scale, 1.0f);
        // A negative scale is held at zero, so both values stop game time.
        EXPECT_EQ(world.time().timeScale(), 0.0f);
        EXPECT_FLOAT_EQ(world.time().fixedDeltaTime(), static_cast<float>(engine::Time::minimumFixedStep));
        // Game time stands still, yet the wait scaled by zero or less is already over, so the
        // restore does not depend on time moving on.
        frame(2);
        EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    }
}

} // namespace
} // namespace shootingtest
