// The aim controller on its rig: the three styles under injected touches, the
// range check, the head test, the nearest-target projection, the recorder's
// samples and the begin-draw gains.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "AimRig.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/ShootFps.h"

namespace shootingtest {
namespace {

using Hand = Tarvo::Data::Hand;
using Style = AimController::AimMethods;
using State = AimController::State;

const char* name(Style s) {
    return s == Style::Original ? "Original" : s == Style::New ? "New" : "Quendor";
}

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Adds to the rig what the style tests share. The aim style is a static member that outlives each
// test's controller, so a case that depends on a style goes through reset instead of relying on
// what ran before.
class AimControllerTest : public AimRig {
protected:
    // Ends the touch and puts the aim back to rest, ready for the next case.
    void reset(Style style, Hand hand = Hand::RightHand) {
        if (engine::Input::touchCount() > 0)
            up();
        aim->EndTouch();
        aim->OnReset();
        // OnReset puts the pivot and the body back. The stored angles are cleared here as well,
        // for cases that read them before a touch has copied them from the pivot.
        aim->lastRotation = glm::vec3(0.0f);
        AimController::AimMethod = style;
        // Captured by value, because the controller calls this long after reset has returned and
        // its parameter is gone.
        aim->curHandLike = [hand] { return hand; };
    }
    // Starts the aim, puts the finger down and drags it right by `dx` in each of `moves` frames.
    void dragRight(float dx, int moves) {
        startAim();
        down();
        drag(dx, 0.0f, moves);
    }
    float yaw() const { return aim->lastRotation.y; }
};

TEST_F(AimControllerTest, AFingerHeldStillKeepsNewTurningLetsOriginalDieAwayAndStopsQuendor) {
    for (Style style : {Style::Original, Style::New, Style::Quendor}) {
        reset(style);
        dragRight(10.0f, 3);
        std::vector<float> steps;
        // Each step is the yaw gained in one frame with the finger still, so equal steps mean a
        // kept speed and shrinking ones a damped speed.
        for (int i = 0; i < 40; ++i) {
            const float before = yaw();
            hold(1);
            steps.push_back(yaw() - before);
        }
        switch (style) {
        case Style::New: // 3 x 10 px x 0.000625 degrees a frame, kept
            EXPECT_NEAR(steps.front(), 0.01875f, 1e-6f);
            EXPECT_NEAR(steps.back(), 0.01875f, 1e-6f);
            break;
        case Style::Original: // damped by 1 - 0.02 / 0.3 a frame
            EXPECT_GT(steps.front(), 0.0f);
            EXPECT_NEAR(steps[1] / steps[0], 1.0f - 0.02f / 0.3f, 1e-4f);
            // 39 further frames at a factor of 0.9333 leave about 0.068 of the first step, just
            // under the bound.
            EXPECT_LT(steps.back(), steps.front() * 0.07f);
            break;
        // Quendor turns only by the finger's movement and carries no speed over, so the steps are
        // exactly zero and need no tolerance.
        case Style::Quendor:
            EXPECT_EQ(steps.front(), 0.0f);
            EXPECT_EQ(steps.back(), 0.0f);
            break;
        }
    }
}

TEST_F(AimControllerTest, ALeftHandMirrorsTheYawExceptInQuendor) {
    struct Case {
        Style style;
        Hand hand;
        float sign;
    };
    const Case cases[] = {
        {Style::Original, Hand::RightHand, 1}, {Style::Original, Hand::LeftHand, -1},
        {Style::New, Hand::RightHand, 1},      {Style::New, Hand::LeftHand, -1},
        {Style::Quendor, Hand::RightHand, 1},  {Style::Quendor, Hand::LeftHand, 1},
    };
    // Multiplying the yaw by the expected sign lets one comparison serve both directions. A purely
    // horizontal drag must also leave the pitch at exactly 0.
    for (const Case& c : cases) {
        reset(c.style, c.hand);
        dragRight(10.0f, 3);
        EXPECT_GT(yaw() * c.sign, 0.0f) << name(c.style) << " hand " << static_cast<int>(c.hand);
        EXPECT_EQ(aim->lastRotation.x, 0.0f) << name(c.style);
    }
}

TEST_F(AimControllerTest, AScreenTwiceAsWideTurnsHalfAsMuch) {
    for (Style style : {Style::Original, Style::New, Style::Quendor}) {
        float turned[2];
        for (int wide = 0; wide < 2; ++wide) {
            // The height stays the same, so only the width can change the result: 12 px are half
            // as large a share of 2160 as of 1080.
            engine::Input::setScreenSize(wide ? 2160 : 1080, 1920);
            reset(style);
            dragRight(12.0f, 4);
            // The still frames bring the turning that continues after the drag into the
            // comparison, so the carried speed has to scale with the width too.
            hold(2);
            turned[wide] = yaw();
        }
        EXPECT_GT(turned[0], 0.0f) << name(style);
        EXPECT_NEAR(turned[1] / turned[0], 0.5f, 1e-4f) << name(style);
    }
}

TEST_F(AimControllerTest, QuendorWrapsClampsAndSmoothsItsCameraAndPivot) {
    reset(Style::Quendor);
    // 350 is -10 once wrapped, and the touch starts from the pivot's angle. If only the target
    // were wrapped, smoothing from 350 towards -9.7 would swing the long way round, to about 258
    // in the first frame.
    pivot->transform().localEulerAngles({0.0f, 350.0f, 0.0f});
    startAim();
    down();
    drag(10.0f, 0.0f); // +0.3 degrees: 350.3 wraps to -9.7 and the smoothed angles move alike
    EXPECT_NEAR(yaw(), -9.7f, 1e-3f);
    EXPECT_GT(aim->mArmRotation.y, -10.0f);
    EXPECT_LT(aim->mArmRotation.y, -9.7f);
    // The pivot moves a quarter of the way (0.02 x 0.3 x 85 x 0.5), the camera less (x 65).
    EXPECT_NEAR(aim->mArmRotation.y, -10.0f + 0.3f * 0.255f, 1e-3f);
    // In numbers, the arm goes to -10 + 0.0765 = -9.9235 and the camera to -10 + 0.0585 = -9.9415,
    // so the camera lags a little behind the arm.
    EXPECT_NEAR(aim->mCameraRotation.y, -10.0f + 0.3f * 0.195f, 1e-3f);
    EXPECT_NEAR(AimController::wrap(camera3d->transform().localEulerAngles().y), aim->mCameraRotation.y,
                1e-3f);

    drag(1000.0f, 1000.0f); // +30 yaw and -30 pitch: clamped to the body's range
    // -9.7 + 30 = 20.3 is cut to 20, and a pitch of -30 to -10. A clamp returns the limit itself,
    // so exact comparison holds.
    EXPECT_EQ(yaw(), 20.0f);
    EXPECT_EQ(aim->lastRotation.x, -10.0f);
    // Neither the body nor the record move.
    EXPECT_EQ(body->transform().localEulerAngles(), glm::vec3(0.0f));
    EXPECT_EQ(aim->forRecord, glm::vec3(0.0f));
}

// The arm may turn 10 degrees in pitch and 5 in yaw. What goes beyond is taken off the arm and
// given to the body, whose own limits are 10 and 20 degrees; the part the body cannot take is
// dropped.
TEST_F(AimControllerTest, TheRangeCheckTurnsTheBodyByTheExcessWithinItsClamp) {
    aim->Init(-10.0f, 10.0f, -5.0f, 5.0f);
    // Sets the speed limit at a body clamp to half of this, 2: a speed of 3 or 4 pushing into the
    // clamp is cut to 2, while a speed of 1 is left alone.
    aim->Max_Velocity = 4.0f;
    struct Case {
        const char* what;
        Hand hand;
        // The pairs are pitch then yaw. In the third case yaw 8 is 3 past the arm's 5: the arm
        // returns to 5, the body would go from 19 to 22 and stops at 20, and the speed drops from
        // 3 to 2.
        glm::vec2 body, last, speed;
        glm::vec2 bodyAfter, lastAfter, speedAfter;
    };
    // A left hand flips only the yaw passed to the body, not the pitch. The wrapped case reads 355
    // as -5 and 370 as 10, so an excess of 5 brings the body to 0. A speed leading away from the
    // clamp keeps its full value.
    const Case cases[] = {
        {"yaw past the arm", Hand::RightHand, {0, 0}, {0, 8}, {0, 1}, {0, 3}, {0, 5}, {0, 1}},
        {"left hand mirrored", Hand::LeftHand, {0, 0}, {0, 8}, {0, 1}, {0, -3}, {0, 5}, {0, 1}},
        {"at the clamp: half speed", Hand::RightHand, {0, 19}, {0, 8}, {0, 3}, {0, 20}, {0, 5}, {0, 2}},
        {"at the low clamp", Hand::LeftHand, {0, -19}, {0, 8}, {0, -3}, {0, -20}, {0, 5}, {0, -2}},
        {"away from the clamp", Hand::RightHand, {0, 20}, {0, 0}, {0, -3}, {0, 20}, {0, 0}, {0, -3}},
        {"pitch, either hand", Hand::LeftHand, {0, 0}, {-12, 0}, {0, 0}, {-2, 0}, {-10, 0}, {0, 0}},
        {"wrapped angles", Hand::RightHand, {0, 355}, {0, 370}, {0, 0}, {0, 0}, {0, 5}, {0, 0}},
        {"pitch clamp", Hand::RightHand, {9, 0}, {13, 0}, {4, 0}, {10, 0}, {10, 0}, {2, 0}},
    };
    for (const Case& c : cases) {
        body->transform().localEulerAngles({c.body.x, c.body.y, 0.0f});
        aim->lastRotation = {c.last.x, c.last.y, 0.0f};
        aim->velocity = {c.speed.x, c.speed.y, 0.0f};
        aim->CheckRotRange(c.hand);
        const glm::vec3 b = body->transform().localEulerAngles();
        EXPECT_NEAR(AimController::wrap(b.x), c.bodyAfter.x, 1e-3f) << c.what;
        EXPECT_NEAR(AimController::wrap(b.y), c.bodyAfter.y, 1e-3f) << c.what;
        EXPECT_NEAR(aim->lastRotation.x, c.lastAfter.x, 1e-3f) << c.what;
        EXPECT_NEAR(aim->lastRotation.y, c.lastAfter.y, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(aim->velocity.x, c.speedAfter.x) << c.what;
        EXPECT_FLOAT_EQ(aim->velocity.y, c.speedAfter.y) << c.what;
        // The record holds the body's offset from its initial angle. That angle is zero here, so
        // the record equals the body's own angles.
        EXPECT_NEAR(aim->forRecord.x, c.bodyAfter.x, 1e-3f) << c.what;
        EXPECT_NEAR(aim->forRecord.y, c.bodyAfter.y, 1e-3f) << c.what;
    }
}

TEST_F(AimControllerTest, TheBodyTurnsFromTheFieldsInitialAngleAndCarriesThe3DCamera) {
    aim->Init(-10.0f, 10.0f, -5.0f, 5.0f);
    MagicNum::ShooterInitAngle = {0.0f, 90.0f, 0.0f};
    body->transform().localEulerAngles({0.0f, 93.0f, 0.0f}); // 3 degrees off the initial angle
    const glm::vec3 cameraBefore = camera3d->transform().position();
    aim->lastRotation = {0.0f, 10.0f, 0.0f}; // 5 past the arm
    aim->CheckRotRange(Hand::RightHand);
    // The clamp applies to the offset from the initial angle, not to the angle itself: 98 lies far
    // beyond 20, but the offset is only 3 + 5 = 8.
    EXPECT_NEAR(body->transform().localEulerAngles().y, 98.0f, 1e-3f);
    EXPECT_NEAR(aim->forRecord.y, 8.0f, 1e-3f);
    // The camera turned 5 degrees about the body with it and is back under its root.
    EXPECT_EQ(camera3d->transform().parent(), &cameraRoot->transform());
    // Turning the old position about the origin gives the expected place because the body stands
    // there.
    const glm::vec3 expected = engine::rotate(engine::quatFromEuler(0.0f, 5.0f, 0.0f), cameraBefore);
    EXPECT_NEAR(engine::distance(camera3d->transform().position(), expected), 0.0f, 1e-4f);
    EXPECT_NEAR(camera3d->transform().eulerAngles().y, 5.0f, 1e-3f);
    // A reset returns the body to its initial 90 degrees rather than to 0, while the pivot does go
    // to 0.
    aim->OnReset();
    EXPECT_NEAR(body->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(pivot->transform().localEulerAngles(), glm::vec3(0.0f));
}

TEST_F(AimControllerTest, TheHeadTestFindsAColliderTaggedTargetOnTheHeadLayer) {
    // The target and the box play different parts: the target's centre gives the ray its length,
    // and the box is what the ray can hit. Moving the box therefore does not change the reach.
    target({0.0f, 0.0f, 10.0f}); // the eye looks along +z at it
    engine::BoxCollider& head = box({0.0f, 0.0f, 10.0f}, "target", "Head");
    engine::GameObject& obj = head.gameObject();
    struct Case {
        const char* what;
        const char* tag;
        const char* layer;
        float z;
        bool expected;
    };
    // The ray reaches |eye - centre| + 5 = 15; the box's near face is at z - 0.5.
    const Case cases[] = {
        {"a head", "target", "Head", 10.0f, true},
        {"not on the head layer", "target", "Default", 10.0f, false},
        {"the tag is case-sensitive", "Target", "Head", 10.0f, false},
        {"within the ray's reach", "target", "Head", 15.4f, true},
        {"beyond it", "target", "Head", 15.6f, false},
    };
    for (const Case& c : cases) {
        obj.tag(c.tag);
        obj.layer(world.layers().toLayer(c.layer));
        obj.transform().position({0.0f, 0.0f, c.z});
        // Physics queries see a moved collider only after its transform has been synchronised.
        engine::Physics::syncTransforms();
        EXPECT_EQ(aim->hitTargetHead(), c.expected) << c.what;
    }
    // Restores the passing setup first, so that the two refusals below can only come from the
    // missing target list and the missing manager.
    obj.tag("target");
    obj.layer(world.layers().toLayer("Head"));
    obj.transform().position({0.0f, 0.0f, 10.0f});
    engine::Physics::syncTransforms();
    player.curRound = 3; // a round without a target list
    EXPECT_FALSE(aim->hitTargetHead());
    player.curRound = 0;
    aim->targetMgr = nullptr;
    EXPECT_FALSE(aim->hitTargetHead());
}

TEST_F(AimControllerTest, TheHeadFlashIsSentOnlyWhenTheAimComesOntoOrLeavesAHead) {
    target({0.0f, 0.0f, 10.0f});
    engine::GameObject& head = box({0.0f, 0.0f, 10.0f}, "target", "Head").gameObject();
    std::vector<bool> flashes;
    aim->OnHeadShot = [&](bool on) { flashes.push_back(on); };
    aim->OnHeadTip = true;
    startAim();
    down();
    // Several head tests fall into these six frames, yet the callback fires once, because it
    // reports a change and not a state.
    hold(6);
    EXPECT_EQ(flashes, std::vector<bool>{true});
    EXPECT_EQ(aim->Hit_Satus, AimController::AimState::On_Head);
    head.transform().position({5.0f, 0.0f, 10.0f});
    engine::Physics::syncTransforms();
    hold(6);
    EXPECT_EQ(flashes, (std::vector<bool>{true, false}));
    // Without the head tip the test never runs.
    aim->OnHeadTip = false;
    head.transform().position({0.0f, 0.0f, 10.0f});
    engine::Physics::syncTransforms();
    // The head is back in front of the eye and the test would get two turns in four frames, so
    // only the switch keeps the count at 2.
    hold(4);
    EXPECT_EQ(flashes.size(), 2u);
}

// The distance is measured at right angles to the aim line, so depth does not count: the targets
// at depth 20 and depth 5 are both 0.5 away. A later target must be strictly nearer to replace an
// earlier one.
TEST_F(AimControllerTest, TheProjectionPicksTheTargetNearestToTheAimLine) {
    AimTarget& far = target({1.0f, 0.0f, 10.0f});
    AimTarget& first = target({-0.5f, 0.0f, 20.0f});
    AimTarget& tie = target({0.0f, 0.5f, 5.0f});
    const auto& proj = aim->findMiniProjection(true);
    EXPECT_EQ(proj.nearTarObj, &first) << "the first of two at 0.5";
    EXPECT_NEAR(proj.min_distance, 0.5f, 1e-5f);
    (void)far;

    // A "Target" collider beyond a target's centre, seen from the eye, skips it.
    box({-0.5f, 0.0f, 21.0f}, "Target", "Target");
    // The collider stands one unit behind the centre of the first target on nearly the same sight
    // line. With that target skipped, the other one at 0.5 is the nearest.
    EXPECT_EQ(aim->findMiniProjection(true).nearTarObj, &tie);
    box({0.0f, 0.5f, 6.0f}, "target", "Head"); // not "Target": no skip
    EXPECT_EQ(aim->findMiniProjection(true).nearTarObj, &tie);

    // Without a distance from any target the earlier values stay.
    player.curRound = 1;
    // The result is kept between calls, so a caller can receive a target from an earlier round and
    // must not read it as proof that this round has one.
    EXPECT_EQ(aim->findMiniProjection(true).nearTarObj, &tie);
    EXPECT_EQ(aim->findMiniProjection(false).nearTarObj, &tie);
    player.curRound = 0;
    aim->targetMgr = nullptr;
    EXPECT_EQ(aim->findMiniProjection(true).nearTarObj, &tie);
}

TEST_F(AimControllerTest, TheAssistantGetsTheRatioEveryOtherFrame) {
    std::vector<float> ratios;
    aim->OnDetect = [&](float r, glm::vec3 p) {
        ratios.push_back(r);
        // The finger went down at the middle of a 1080 by 1920 screen, and that point is passed on
        // with the ratio.
        EXPECT_EQ(p, glm::vec3(540.0f, 960.0f, 0.0f));
    };
    startAim();
    down(); // the first frame runs the head test
    // Head test and detection take turns: the touch's first frame tests the head, then the second
    // and fourth frames detect, which gives two ratios.
    hold(3);
    ASSERT_EQ(ratios.size(), 2u);
    // With no target the largest float is handed over as it is, so a receiver must be ready for
    // it.
    EXPECT_EQ(ratios[0], std::numeric_limits<float>::max()) << "no nearest target";
    target({0.9f, 0.0f, 10.0f});
    hold(2);
    ASSERT_EQ(ratios.size(), 3u);
    EXPECT_NEAR(ratios.back(), 0.9f / 1.8f, 1e-5f);
    // No finger down: no detection, the frames still alternate.
    up();
    hold(4);
    EXPECT_EQ(ratios.size(), 3u);
}

TEST_F(AimControllerTest, TheRecorderGetsOneSampleAPhysicsStepWhileTheAimMoves) {
    struct Sampled {
        TouchStatus status;
        glm::vec2 aim, body;
    };
    std::vector<Sampled> samples;
    aim->Sample = [&](TouchStatus s, glm::vec2 a, glm::vec2 b) { samples.push_back({s, a, b}); };
    startAim();
    EXPECT_TRUE(samples.empty());
    down(); // the frame's step comes before its first touch update
    EXPECT_TRUE(samples.empty());
    drag(5.0f, 0.0f, 4);
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples.back().status, TouchStatus::TouchMove);
    EXPECT_EQ(samples.back().body, glm::vec2(aim->forRecord.x, aim->forRecord.y));
    // Within a frame the physics step runs before the touch update, so a sample shows the aim as
    // the previous frame left it.
    EXPECT_LT(samples.back().aim.y, aim->lastRotation.y) << "sampled before this frame's update";
    aim->EndTouch();
    // The finger keeps moving, so it is the end of the touch and not a lack of motion that stops
    // the samples.
    drag(5.0f, 0.0f, 3);
    EXPECT_EQ(samples.size(), 4u);
    // The next touch: nothing until its first update.
    aim->BeginTouch();
    hold(1);
    // The step of this frame ran before the touch's first update. Sampling here would record an
    // angle that the new touch has not produced yet.
    EXPECT_EQ(samples.size(), 4u);
    hold(2);
    EXPECT_EQ(samples.size(), 6u);
}

TEST_F(AimControllerTest, WhileTheBowIsDrawnBothGainsFollowTheYFactorAndTheCurve) {
    // A straight curve returns its own time, so the expected gain can be worked out by hand: 2 +
    // 0.2 x 0.2 = 2.04 after ten frames of 0.02 s.
    aim->curve = std::make_shared<engine::CurveAsset>(engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f));
    aim->BeginDrawMoveFactor_X = 3.0f;
    aim->BeginDrawMoveFactor_Y = 2.0f;
    aim->BeginTouch();
    aim->OnPull();
    EXPECT_EQ(aim->maParam, AimController::AimParamState::BEGIN_AIM);
    EXPECT_EQ(aim->axisRevVelocity, glm::vec3(3.0f, 2.0f, 1.0f)) << "the X factor until the first frame";
    frames(10); // 0.2 s since the pull, no finger needed
    // The X gain follows the Y factor as soon as a frame has run; the X factor of 3 shows only
    // between the pull and that frame.
    EXPECT_NEAR(aim->axisRevVelocity.x, 2.0f + 0.2f * 0.2f, 1e-5f);
    EXPECT_NEAR(aim->axisRevVelocity.y, 2.0f + 0.2f * 0.2f, 1e-5f);
    EXPECT_EQ(aim->axisRevVelocity.z, 0.0f);
    aim->OnAim();
    frames(2);
    EXPECT_EQ(aim->axisRevVelocity, glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(aim->maParam, AimController::AimParamState::FREE_AIM);

    // A missing curve counts as 0, logged once.
    aim->curve.reset();
    engine::log::Capture log;
    aim->OnPull();
    frames(3);
    // Without a curve the gain stays at exactly the Y factor, 2 + 0. Three frames miss the curve,
    // but a single error is logged.
    EXPECT_EQ(aim->axisRevVelocity.x, 2.0f);
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
}

TEST_F(AimControllerTest, TheShootersCallsSetWhatTheyName) {
    pivot->transform().localEulerAngles({5.0f, 10.0f, 0.0f});
    // Leftovers of an earlier touch, set by hand so that the new touch has something to clear.
    aim->velocity = {1.0f, 1.0f, 1.0f};
    aim->Hit_Satus = AimController::AimState::On_Head;
    engine::Input::injectTouchDown(0, {100.0f, 200.0f});
    // An injected touch becomes readable only once a frame has run, and BeginTouch takes its start
    // position from it.
    frames(1);
    aim->BeginTouch();
    EXPECT_EQ(aim->m_state, State::BEGIN_TOUCH);
    EXPECT_TRUE(aim->isTouchDragStart);
    EXPECT_EQ(aim->touchStartPoz, glm::vec3(100.0f, 200.0f, 0.0f));
    EXPECT_EQ(aim->Hit_Satus, AimController::AimState::No_Head);
    EXPECT_EQ(aim->velocity, glm::vec3(0.0f));
    EXPECT_NEAR(aim->lastRotation.x, 5.0f, 1e-4f);
    // The smoothed camera and arm angles start equal to the pivot's angle. Values kept from an
    // earlier touch would make the view slide at the start of the next one.
    EXPECT_EQ(aim->mCameraRotation, aim->lastRotation);
    EXPECT_EQ(aim->mArmRotation, aim->lastRotation);
    EXPECT_FALSE(aim->recordReady);
    aim->recordReady = true;
    aim->EndTouch();
    EXPECT_EQ(aim->m_state, State::END_TOUCH);
    EXPECT_FALSE(aim->isTouchDragStart);
    EXPECT_FALSE(aim->recordReady);
    EXPECT_EQ(aim->touchStartPoz, glm::vec3(0.0f));
    // The arguments run minimum and maximum pitch, then minimum and maximum yaw.
    aim->Init(-1.0f, 2.0f, -3.0f, 4.0f);
    EXPECT_EQ(aim->m_min_x_rot_value, -1.0f);
    EXPECT_EQ(aim->m_max_y_rot_value, 4.0f);
}

TEST_F(AimControllerTest, BadSettingsGiveNoTurningAndNeverNaN) {
    struct Case {
        const char* what;
        float resistance, maxAcceleration, maxVelocity;
        bool turns;
    };
    const Case cases[] = {
        {"no acceleration", 0.3f, 0, 100, false},
        {"a negative acceleration", 0.3f, -1, 100, false},
        {"no speed", 0.3f, 100, 0, false},
        {"a negative speed", 0.3f, 100, -2, false},
        {"no resistance time", 0.0f, 100, 100, true},
    };
    for (const Case& c : cases) {
        reset(Style::Original);
        aim->Resistance_Time = c.resistance;
        aim->Max_Acceleration = c.maxAcceleration;
        aim->Max_Velocity = c.maxVelocity;
        dragRight(10.0f, 3);
        // Checked before the turning, because a NaN yaw is not greater than 0 and would pass as a
        // case that does not turn.
        EXPECT_TRUE(finite(aim->lastRotation)) << c.what;
        EXPECT_TRUE(finite(aim->velocity)) << c.what;
        EXPECT_EQ(yaw() > 0.0f, c.turns) << c.what;
    }
    // A resistance time of 0 or shorter than a frame stops a still aim at once
    // instead of turning it back.
    for (float resistance : {0.0f, 0.01f}) {
        reset(Style::Original);
        aim->Max_Acceleration = aim->Max_Velocity = 100.0f;
        // The damping factor is 1 minus frame time over this value. For 0.01 that is 1 - 0.02 /
        // 0.01 = -1, which would reverse the speed, and for 0 it would divide by zero; both must
        // end in a plain stop.
        aim->Resistance_Time = resistance;
        dragRight(10.0f, 3);
        const float turned = yaw();
        hold(3);
        EXPECT_EQ(aim->velocity, glm::vec3(0.0f)) << resistance;
        EXPECT_EQ(yaw(), turned) << resistance;
    }
}

TEST_F(AimControllerTest, OnFingerCoverTweensThePitch) {
    // The tween advances only while a tween system runs in this world.
    engine::TweenSystem::install(world);
    pivot->transform().localEulerAngles({0.0f, 0.0f, 3.0f});
    aim->OnFingerCover({-6.0f, 4.0f}, 0.2f);
    // The stored angles jump to the goal at once while the pivot's pitch still travels there, so
    // the two differ until the tween ends.
    EXPECT_NEAR(aim->lastRotation.x, -6.0f, 1e-5f);
    EXPECT_NEAR(aim->lastRotation.y, 4.0f, 1e-5f);
    EXPECT_NEAR(aim->lastRotation.z, 3.0f, 1e-4f);
    frames(5);
    // Read through wrap because a negative pitch can come back as an angle near 360, such as 354
    // for -6.
    const float midway = AimController::wrap(pivot->transform().localEulerAngles().x);
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, -6.0f);
    // 11 frames make 0.22 s, just past the tween's 0.2 s.
    frames(6);
    EXPECT_NEAR(AimController::wrap(pivot->transform().localEulerAngles().x), -6.0f, 1e-3f);
    EXPECT_NEAR(pivot->transform().localEulerAngles().z, 3.0f, 1e-3f);
}

TEST_F(AimControllerTest, AutoAimingTurnsTheAimLineOntoTheNearestCentre) {
    EXPECT_EQ(aim->autoAiming(aim->findMiniProjection(false)), glm::vec3(0.0f)) << "no nearest target";
    // The target stands one unit above the aim line at depth 10. Looking up is a negative pitch,
    // so the turn has to be about -5.7 degrees.
    target({0.0f, 1.0f, 10.0f});
    const glm::vec3 turn = aim->autoAiming(aim->findMiniProjection(true));
    // (0, 0, -1) turned onto (0, -1, -10): a pitch of -atan(0.1), wrapped from 354.3.
    EXPECT_NEAR(turn.x, -5.7106f, 1e-3f);
    EXPECT_NEAR(turn.y, 0.0f, 1e-3f);
    EXPECT_EQ(turn.z, 0.0f);

    struct Case {
        float arg;
        bool zero;
    };
    // The limit itself, 0.0005, does not count as zero on either side, so the comparison is
    // strict.
    const Case cases[] = {{0.0f, true},     {0.0004f, true},   {-0.0004f, true},
                          {0.0005f, false}, {-0.0005f, false}, {0.1f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(AimController::isApproximateZero(c.arg), c.zero) << c.arg;
}

TEST_F(AimControllerTest, EveryFrameFeedsTheFrameRateSampler) {
    ShootFps& fps = ShootFps::Instance();
    fps.clock({});
    fps.Start();
    // No finger is down, so the sampler has to be fed by the plain frame update and not by the
    // touch handling.
    frames(100); // 2 s at 50 frames a second, no touch
    const int32_t rate = fps.End();
    EXPECT_GT(rate, 30);
    EXPECT_LE(rate, 50);
}

TEST(AimControllerStart, WithoutAnAimRowTheStartValuesStayAndMissingReferencesAreLogged) {
    engine::World world;
    world.time().fixedFrameDelta(0.02);
    // The capture must exist before the first step, since the errors are logged while the
    // controller starts.
    engine::log::Capture log;
    AimController& aim = engine::GameObject::create("aim").add<AimController>();
    world.step();
    EXPECT_EQ(log.count(engine::log::Level::Error), 4); // the row and the three scene references
    EXPECT_TRUE(log.contains("m_parentTrans"));
    EXPECT_EQ(aim.m_touchTimeMul, 0.8f);
    EXPECT_EQ(aim.m_state, State::END_TOUCH);
    EXPECT_EQ(aim.axisRevVelocity, glm::vec3(1.0f));
    EXPECT_EQ(aim.m_ClampAngleX, glm::vec2(-10.0f, 10.0f));
    EXPECT_EQ(aim.m_ClampAngleY, glm::vec2(-20.0f, 20.0f));
    // Touch updates skip what they cannot move.
    aim.BeginTouch();
    aim.lastRotation = {0.0f, 30.0f, 0.0f};
    aim.CheckRotRange(Hand::RightHand);
    // An arm range of zero width makes the whole 30 degrees excess. The body's default clamp then
    // keeps 20 of it, and the record is computed although there is no body to turn.
    EXPECT_EQ(aim.lastRotation.y, 0.0f); // no arm range given yet
    EXPECT_NEAR(aim.forRecord.y, 20.0f, 1e-5f);
    aim.OnReset();
}

} // namespace
} // namespace shootingtest

namespace shootingtest {
namespace {

// A watched match aims by its recording: the samples a finger's aim gave,
// applied one a call, put pivot and body where they were, and a real finger
// moves nothing.
class RecordedAim : public AimControllerTest {
protected:
    // Watch mode is a static flag. A failed ASSERT leaves a test before its own reset of the flag,
    // so it is cleared here to keep later tests from ignoring their fingers.
    ~RecordedAim() override { Tarvo::Util::DragProcessor::IsWatchMode = false; }
};

TEST_F(RecordedAim, SamplesPutThePivotAndTheBodyWhereTheyWere) {
    aim->Init(-10.0f, 10.0f, -5.0f, 5.0f);
    MagicNum::ShooterInitAngle = {0.0f, 90.0f, 0.0f};
    for (Style style : {Style::Original, Style::New}) {
        SCOPED_TRACE(name(style));
        reset(style);
        body->transform().localEulerAngles(MagicNum::ShooterInitAngle);
        std::vector<std::pair<glm::vec2, glm::vec2>> samples;
        aim->Sample = [&](TouchStatus, glm::vec2 a, glm::vec2 b) { samples.emplace_back(a, b); };
        dragRight(style == Style::New ? 400.0f : 40.0f, 12); // far enough to turn the body
        // The callback refers to a list that ends with this round, and further samples would
        // change that list while it is replayed.
        aim->Sample = nullptr;
        ASSERT_GE(samples.size(), 10u);
        // The last sample is one update older than the final aim, so the replay is compared with
        // the sample and not with where the finger's aim ended.
        const auto [lastAim, lastBody] = samples.back();
        // If the body had not turned, the replay would show nothing about it.
        ASSERT_GT(std::abs(lastBody.y), 0.1f);

        reset(style);
        body->transform().localEulerAngles(MagicNum::ShooterInitAngle);
        Tarvo::Util::DragProcessor::IsWatchMode = true;
        startAim();
        down();
        drag(300.0f, 0.0f, 3); // a real finger in a watched match
        EXPECT_EQ(aim->lastRotation, glm::vec3(0.0f));
        for (const auto& [a, b] : samples)
            aim->ApplyRecordedAim(a, b, glm::vec3(0.0f));
        EXPECT_NEAR(aim->lastRotation.y, lastAim.y, 1e-4f);
        EXPECT_NEAR(AimController::wrap(pivot->transform().localEulerAngles().y), lastAim.y, 1e-3f);
        // Recorded body angles are offsets from the initial angle, so its 90 degrees are taken off
        // before comparing.
        EXPECT_NEAR(AimController::wrap(body->transform().localEulerAngles().y - 90.0f), lastBody.y, 1e-3f);
        EXPECT_NEAR(aim->forRecord.y, lastBody.y, 1e-4f);
        // Turned off before the next round, which has to record from a real finger again.
        Tarvo::Util::DragProcessor::IsWatchMode = false;
        up();
    }
}

TEST_F(RecordedAim, QuendorSmoothsTowardsTheSampleAndTheFeedsTakeTurns) {
    reset(Style::Quendor);
    int detections = 0;
    aim->OnDetect = [&](float, glm::vec3 p) {
        ++detections;
        EXPECT_EQ(p, glm::vec3(100, 200, 0));
    };
    Tarvo::Util::DragProcessor::IsWatchMode = true;
    aim->ApplyRecordedAim({0, 8}, {0, 0}, {100, 200, 0}); // no touch under way: ignored
    EXPECT_EQ(aim->lastRotation, glm::vec3(0.0f));
    startAim();
    // One sample and one frame in each turn; detection still takes only every second turn, which
    // makes two in four.
    for (int k = 0; k < 4; ++k) {
        aim->ApplyRecordedAim({-30, 8}, {5, 5}, {100, 200, 0});
        frames();
    }
    EXPECT_EQ(detections, 2);
    EXPECT_EQ(aim->lastRotation.x, -10.0f); // clamped as a finger's aim is
    EXPECT_EQ(aim->lastRotation.y, 8.0f);
    // The arm trails the sample and is still between the start and 8, while the stored aim already
    // holds the full value.
    EXPECT_GT(aim->mArmRotation.y, 0.0f);
    EXPECT_LT(aim->mArmRotation.y, 8.0f);
    EXPECT_EQ(body->transform().localEulerAngles(), glm::vec3(0.0f)); // Quendor leaves the body
}

} // namespace
} // namespace shootingtest
