// The shot in a headless physics world: the aim rays with and without wind,
// the tracked path tested over three frames, the parabolic launch, the bow's
// shoot and the hand-over to the arrow and the camera, the next arrow.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "RigScene.h"
#include "ShotScene.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/WindManager.h"

namespace shootingtest {
namespace {

using engine::GameObject;
using engine::vec3;
using Tarvo::Util::DragProcessor;
using Status = Shooter::Shoot_Status;
using ::testing::ElementsAre;

MATCHER_P(Near3, v, "") {
    return glm::distance(arg, v) < 1e-2f;
}

class ShooterShot : public RigScene {
protected:
    void SetUp() override {
        makeRig();
        ASSERT_TRUE(load(player()));
        origin = shooter->m_transScopePos->transform().position();
        eye = shooter->eyeCamera->transform().position();
        aimDir = glm::normalize(origin - eye);
        WindManager::Instance(&wind);
    }
    // A box of that size, centred `along` the aim line from the scope (plus `side`).
    engine::BoxCollider& box(const std::string& tag, const std::string& layer, float along, vec3 size,
                             vec3 side = vec3(0.0f)) {
        GameObject& o = GameObject::create(tag);
        o.tag(tag);
        o.layer(world->layers().toLayer(layer));
        o.transform().position(origin + aimDir * along + side);
        o.transform().rotation(engine::lookRotation(aimDir));
        auto& b = o.add<engine::BoxCollider>();
        b.size(size);
        engine::Physics::syncTransforms();
        return b;
    }
    // A target of the current round whose one zone is a box on the aim line.
    FakeTarget& target(int32_t id, bool penetrable, float along) {
        targets.push_back(std::make_unique<FakeTarget>(id, penetrable));
        FakeTarget& t = *targets.back();
        auto& zone = box("target", "Target", along, vec3(2, 2, 1));
        t.zones.push_back(&zone);
        round.owners[&zone] = &t;
        return t;
    }
    // Looses from the aim at once (the release of a finished draw).
    void loose() {
        shooter->Status(Status::Aiming);
        ASSERT_EQ(shooter->CancelDrawBowAnim(), Shooter::MoveEndStatus::Loosing);
    }
    std::shared_ptr<ShootData> stored() const { return shooter->mCurPlayer->curShoot(); }

    WindManager wind;
    vec3 origin{0.0f}, eye{0.0f}, aimDir{0.0f, 0.0f, 1.0f};
    std::vector<std::unique_ptr<FakeTarget>> targets;
};

TEST_F(ShooterShot, TheAimRaysFindTheAimPointWithoutAndWithHalfTheWind) {
    const float len = shooter->bowCtrl->MAX_DISTANCE;
    const vec3 side = glm::normalize(glm::cross(aimDir, vec3(0, 1, 0)));
    const vec3 dir = origin - eye;
    const float L = glm::length(dir);

    // Ray 1 misses; half the wind bends ray 2 onto a crate off to the side
    // (8 across at 20 along: the wind added to the unnormalised direction).
    box("crate", "Default", 20.0f, vec3(2, 2, 1), side * 8.0f);
    wind.m_activatedWindForce = side * 0.8f * L;
    auto second = shooter->roughlyGetTarget(dir);
    EXPECT_FALSE(second.hited);
    EXPECT_THAT(second.result_nowind, Near3(origin + aimDir * len));
    EXPECT_EQ(second.tag, "crate");
    EXPECT_EQ(second.layer, 0);
    EXPECT_LT(glm::distance(second.result_wind, origin + aimDir * 20.0f + side * 8.0f), 1.5f);
    // The same wind on a ten times longer direction bends it too little.
    EXPECT_FALSE(shooter->roughlyGetTarget(dir * 10.0f).tag.has_value());

    // Calm: both rays alike.
    wind.m_activatedWindForce = vec3(0.0f);
    box("wall", "Wall", 40.0f, vec3(2, 2, 1));
    auto calm = shooter->roughlyGetTarget(dir);
    EXPECT_TRUE(calm.hited);
    EXPECT_EQ(calm.result_nowind, calm.result_wind);
    EXPECT_EQ(calm.tag, "wall");
    EXPECT_EQ(calm.layer, world->layers().toLayer("Wall"));

    // A wind that takes ray 2 off the wall: its point is the full length,
    // the tag and layer stay ray 1's.
    wind.m_activatedWindForce = side * 2.0f * L;
    auto blown = shooter->roughlyGetTarget(dir);
    EXPECT_FALSE(blown.hited);
    EXPECT_THAT(blown.result_wind, Near3(origin + glm::normalize(dir + side * L) * len));
    EXPECT_EQ(blown.tag, "wall");
    EXPECT_EQ(blown.layer, world->layers().toLayer("Wall"));
}

TEST_F(ShooterShot, RaysIgnoreTriggersAndAMissEndsAtFullLength) {
    box("target", "Target", 10.0f, vec3(2, 2, 1)).isTrigger(true);
    ASSERT_TRUE(engine::Physics::queriesHitTriggers());
    auto sr = shooter->roughlyGetTarget(origin - eye);
    EXPECT_TRUE(engine::Physics::queriesHitTriggers());
    EXPECT_FALSE(sr.hited);
    EXPECT_FALSE(sr.tag.has_value());
    EXPECT_EQ(sr.layer, 0);
    EXPECT_THAT(sr.result_nowind, Near3(origin + aimDir * shooter->bowCtrl->MAX_DISTANCE));
}

TEST_F(ShooterShot, TheTrackedPathIsTestedOverThreeFramesBeforeTheArrowFlies) {
    shooter->IsTrack = true;
    box("wall", "Wall", 60.0f, vec3(20, 20, 1));
    loose();
    // The release frame tested the first 18 steps and started the bow's shoot.
    EXPECT_EQ(stored(), nullptr);
    EXPECT_THAT(round.calls, ElementsAre("pause"));
    EXPECT_EQ(treasure.paused, 1);
    frame();
    EXPECT_EQ(stored(), nullptr);
    frame();
    ASSERT_NE(stored(), nullptr);
    auto shot = stored();
    EXPECT_FLOAT_EQ(shot->hitTime, shot->totalTime);
    EXPECT_TRUE(shot->containUnPenetrative == false);
    EXPECT_FLOAT_EQ(shot->exitAngle, 0.0f);
    EXPECT_FLOAT_EQ(shooter->mCurPlayer->ArrowSpeedFactor(), 180.0f); // not at a target
    EXPECT_EQ(shot->targetType, HitObjectType::Wall);
    // The arrow leaves the bow three frames and one after the shoot began.
    ASSERT_TRUE(frameUntil([this] { return arrow()->shot != nullptr; }, 5));
    EXPECT_EQ(arrow()->shot, shot);
    EXPECT_EQ(arrow()->flights, 1);
    EXPECT_EQ(follow->trackedHead, arrow()->m_transHeader.get());
}

TEST_F(ShooterShot, AStopEarlyInThePathStoresTheShotInTheReleaseFrame) {
    shooter->IsTrack = true;
    // A trigger target: the aim rays pass it and aim at the wall behind,
    // the path test (with the global trigger switch on) stops in it.
    FakeTarget& stop = target(7, false, 4.0f);
    const_cast<engine::Collider*>(stop.zones[0])->isTrigger(true);
    box("wall", "Wall", 60.0f, vec3(20, 20, 1));
    loose();
    ASSERT_NE(stored(), nullptr);
    auto shot = stored();
    ASSERT_EQ(shot->listResults.size(), 1u);
    EXPECT_EQ(shot->listResults[0]->id, stop.ID());
    EXPECT_FLOAT_EQ(shot->hitTime, shot->listResults[0]->hitTime);
    EXPECT_LT(shot->hitTime, shot->totalTime);
    EXPECT_FLOAT_EQ(shooter->mCurPlayer->ArrowSpeedFactor(), 180.0f); // aimed at the wall
    EXPECT_THAT(round.calls, ElementsAre("pause"));
}

TEST_F(ShooterShot, AShotAtATargetRaisesTheControlPointAndTheFastPaceAddsSpeed) {
    shooter->IsTrack = true;
    shooter->IsFastPace = true;
    target(3, false, 50.0f);
    loose();
    frame(2);
    ASSERT_NE(stored(), nullptr);
    EXPECT_EQ(stored()->listResults.size(), 1u);
    EXPECT_FLOAT_EQ(shooter->mCurPlayer->ArrowSpeedFactor(), 300.0f); // 100 + the fast pace's 200
    // The control point is raised for a target this deep.
    const auto& d = *stored();
    const float depth = d.fireDestPos.z;
    const float raise = std::max(0.0f, (depth - 50.0f) / 150.0f * 4.0f);
    EXPECT_NEAR(d.controlPos.y, engine::lerp(d.firePos, d.fireDirectDestPos, 0.618f).y + raise, 1e-3f);
}

TEST_F(ShooterShot, PenetrableTargetsLetOnlyTheRaysThrough) {
    shooter->IsTrack = true;
    shooter->IsResumeWhenHit = true;
    round.interactive = true;
    FakeTarget& glass = target(5, true, 10.0f);
    target(6, false, 30.0f);
    engine::Collider* glassZone = const_cast<engine::Collider*>(glass.zones[0]);
    round.onSwitch = [glassZone](bool on) {
        glassZone->enabled(on);
        engine::Physics::syncTransforms();
    };
    loose();
    frame(2);
    ASSERT_NE(stored(), nullptr);
    // The rays went through the glass to the target behind; the path test,
    // with the colliders back on, passed through the glass and stopped behind.
    ASSERT_EQ(stored()->listResults.size(), 2u);
    EXPECT_EQ(stored()->listResults[0]->id, 5);
    EXPECT_EQ(stored()->listResults[1]->id, 6);
    EXPECT_FLOAT_EQ(shooter->mCurPlayer->ArrowSpeedFactor(), 180.0f);
    EXPECT_THAT(round.calls, ElementsAre("collide off", "collide on", "pause", "resume"));
    EXPECT_EQ(treasure.resumed, 1);
}

TEST_F(ShooterShot, ANonPositiveArrowSpeedFallsBackToTheSpeedFactor) {
    shooter->IsTrack = true;
    auto power = std::make_shared<Tarvo::Protobuf::ProItemEffect>();
    power->Value = -300;
    shooter->mCurPlayer->applied[Tarvo::Protobuf::Enum_EffectType::Power] = {power};
    box("wall", "Wall", 60.0f, vec3(20, 20, 1));
    loose();
    frame(2);
    ASSERT_NE(stored(), nullptr);
    EXPECT_TRUE(std::isfinite(stored()->totalTime));
    EXPECT_GT(stored()->totalTime, 0.0f);
    EXPECT_NEAR(stored()->totalTime, glm::distance(stored()->firePos, stored()->fireDirectDestPos) / 180.0f,
                1e-4f);
}

TEST_F(ShooterShot, AZeroLengthPathIsTestedOnceAtItsEnd) {
    shooter->IsTrack = true;
    shooter->bowCtrl->MAX_DISTANCE = 0.0f;
    loose();
    ASSERT_NE(stored(), nullptr);
    EXPECT_FLOAT_EQ(stored()->totalTime, 0.0f);
    EXPECT_FLOAT_EQ(stored()->hitTime, 0.0f);
    EXPECT_FALSE(std::isnan(stored()->controlPos.x));
}

TEST_F(ShooterShot, TheParabolicShotComputesItsLaunchAndReactivatesInput) {
    shooter->IsTrack = false;
    round.interactive = true; // the parabolic shot leaves the colliders on
    box("wall", "Wall", 40.0f, vec3(20, 20, 1));
    shooter->eyeCamera->fieldOfView(34.0f);
    loose();
    ASSERT_NE(stored(), nullptr);
    auto shot = stored();
    EXPECT_EQ(shot->firePos, shooter->Go_Arrow->transform().position());
    const vec3 d = shot->fireDestPos - shot->firePos;
    const glm::vec2 expected = Shooter::formulaProjectile(glm::length(vec3(d.x, 0, d.z)), d.y,
                                                          shooter->mCurPlayer->ArrowSpeed(), -30.0f);
    EXPECT_FLOAT_EQ(shot->exitAngle, expected.x);
    EXPECT_FLOAT_EQ(shot->totalTime, expected.y);
    EXPECT_FLOAT_EQ(shooter->mCurPlayer->ArrowSpeedFactor(), 100.0f);
    EXPECT_THAT(round.calls, ElementsAre("pause"));
    EXPECT_FALSE(DragProcessor::IsActivated);

    // Three frames and one later the arrow leaves; no match end: input back
    // at once, the eye camera stays and zooms out.
    frame(3);
    EXPECT_EQ(arrow()->shot, nullptr);
    frame();
    EXPECT_EQ(arrow()->shot, shot);
    EXPECT_TRUE(DragProcessor::IsActivated);
    EXPECT_TRUE(shooter->eyeCamera->enabled());
    EXPECT_TRUE(shooter->CorCameraZoom.running());
}

TEST_F(ShooterShot, AMatchEndingShotHandsTheViewToTheFollowingCamera) {
    shooter->IsTrack = false;
    shooter->OnShootEnd = [] { return true; };
    box("wall", "Wall", 40.0f, vec3(20, 20, 1));
    loose();
    frame(4);
    EXPECT_TRUE(shooter->matchend);
    EXPECT_FALSE(shooter->eyeCamera->enabled());
    EXPECT_TRUE(follow->curCamera()->enabled());
    EXPECT_FALSE(DragProcessor::IsActivated);
}

TEST_F(ShooterShot, TheProjectileFormula) {
    struct Case {
        float X, Y, V, G, angle, time;
    };
    for (Case c : {Case{10, 0, 20, -30, 0.4240f, 0.5491f}, Case{10, 0, 10, -30, 0, 0},
                   Case{0, 5, 20, -30, 0, 0}, Case{1e-6f, 5, 20, -30, 0, 0}}) {
        const glm::vec2 r = Shooter::formulaProjectile(c.X, c.Y, c.V, c.G);
        EXPECT_NEAR(r.x, c.angle, 1e-3f) << c.X << "," << c.V;
        EXPECT_NEAR(r.y, c.time, 1e-3f) << c.X << "," << c.V;
    }
    // Without gravity the flat shot along the ground has no time (0 / 0).
    EXPECT_TRUE(std::isnan(Shooter::formulaProjectile(10, 0, 20, 0).y));
    EXPECT_NEAR(Shooter::formulaProjectile(10, 10, 20, 0).x, std::atan(1.0f), 1e-5f);
}

TEST_F(ShooterShot, TheFinalTargetAndTheNextArrow) {
    shooter->IsTrack = true;
    FakeTarget& t = target(9, false, 20.0f);
    loose();
    frame(2);
    ASSERT_NE(stored(), nullptr);
    ASSERT_TRUE(frameUntil([this] { return arrow()->shot != nullptr; }, 6));
    EXPECT_EQ(arrow()->final_to, &t);
    EXPECT_EQ(arrow()->targetPos, stored()->listResults.back()->hitRealPos);

    struct Case {
        bool track;
        bool hitted;
        HitObjectType type;
        bool same;
    };
    for (Case c :
         {Case{true, false, HitObjectType::None, true}, Case{true, false, HitObjectType::Max, true},
          Case{true, true, HitObjectType::None, false}, Case{true, false, HitObjectType::Ground, false},
          Case{true, false, HitObjectType::Wall, false}, Case{true, false, HitObjectType::Target, false},
          Case{false, false, HitObjectType::None, false}}) {
        shooter->IsTrack = c.track;
        EXPECT_EQ(shooter->getNewOrResetArrow(c.hitted, std::nullopt, c.type), c.same);
    }

    shooter->resetPreArrow();
    EXPECT_EQ(arrow()->final_to, nullptr);
    ArrowDouble* old = arrow();
    auto* pool = static_cast<ArrowPoolDouble*>(shooter->arrowManager());
    const int requests = pool->requests;
    shooter->getNewArrow();
    // The pool holds made arrows: the next one is served at once.
    EXPECT_TRUE(shooter->loadStatusBits() & Shooter::Arrow_Loaded);
    EXPECT_EQ(pool->requests, requests + 1);
    ASSERT_TRUE(frameUntil([this] { return shooter->VisionOk(); }, 20));
    EXPECT_NE(arrow(), old);
    EXPECT_EQ(shooter->bowCtrl->arrowObj.get(), arrow());
}

TEST_F(ShooterShot, TheLastStepReachesJustBeyondTheAimPoint) {
    shooter->IsTrack = true;
    // The rays stop at the wall's face; a trigger target lies 0.005 behind
    // it, inside the wall, where only the last step's extra 0.01 reaches.
    box("wall", "Wall", 40.5f, vec3(20, 20, 1));
    FakeTarget& behind = target(4, false, 40.006f);
    auto* zone = const_cast<engine::Collider*>(behind.zones[0]);
    zone->isTrigger(true);
    static_cast<engine::BoxCollider*>(zone)->size(vec3(2, 2, 0.002f));
    engine::Physics::syncTransforms();
    loose();
    frame(2);
    ASSERT_NE(stored(), nullptr);
    ASSERT_EQ(stored()->listResults.size(), 1u);
    EXPECT_EQ(stored()->listResults[0]->id, 4);
}

} // namespace
} // namespace shootingtest
