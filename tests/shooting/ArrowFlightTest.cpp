/*
 * Flies arrows in a scene whose target and camera doubles record what they are told, and checks
 * the order, timing and end of each flight. Tracked shots carry their results in the ShootData
 * record and pass no shooter to Shoot; the projectile tests pass one with tracking off and let the
 * arrow meet real colliders, after which the record holds what was hit. A flight counts as over
 * once the camera has a collision entry, so tests that fly several arrows clear that list between
 * flights. The remaining tests call the settling and helper methods directly, without a flight.
 */
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "FlightScene.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/shooting/Bezier.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/Shield.h"
#include "src/shooting/Shooter.h"

namespace flighttest {
namespace {

using engine::GameObject;
using engine::vec3;

class ArrowFlight : public FlightScene {
protected:
    // End points are measured at the head node, because that is the part of the arrow put on the
    // hit point, not its root.
    vec3 head(const ArrowObject& a) const { return a.m_transHeader->transform().position(); }
    // Flies `d` tracked and frames until the camera heard the end (or `limit`).
    bool fly(ArrowObject& a, const std::shared_ptr<ShootData>& d, int limit = 200) {
        // No shooter is passed, which the tracked flights here do without. An entry left in the
        // camera's list by an earlier flight would satisfy the wait below before this arrow has
        // landed.
        a.Shoot(d, &targets, 40.0f, &camera(), nullptr);
        return frameUntil([&] { return !camera().collisions.empty(); }, limit);
    }
    // Keeps only the entries that begin with "hit", as the same list also records calls such as
    // "unfreeze" and "attach". An entry gives the target's ID and the index of its result: "hit 2
    // #1" is target 2 from the second result.
    std::vector<std::string> hits() const {
        std::vector<std::string> out;
        for (const auto& c : targets.calls)
            if (c.rfind("hit", 0) == 0)
                out.push_back(c);
        return out;
    }
};

// The three results share one time, so the test shows that they are still handed out one per step
// and in list order. With steps of 0.02, four reach 0.08 and the fifth reaches 0.10, the first at
// or past 0.09; the second and third results follow in steps six and seven.
TEST_F(ArrowFlight, ResultsReachTheirTargetsOnePerFrameInOrderAfterTheSetUpStep) {
    ArrowObject& a = arrow();
    targets.add(1, false);
    targets.add(2, false);
    TargetDouble& last = targets.add(3, true);
    auto d = shot(30.0f, 1.0f);
    addResult(*d, 1, 0.09f, 5);
    addResult(*d, 2, 0.09f, 6);
    addResult(*d, 3, 0.09f, 7);
    d->hitTime = 0.09f;
    a.final_to = &last;

    // Read before Shoot, which detaches the arrow and keeps the old parent in m_parent.
    GameObject* group = a.gameObject().parent();
    const vec3 before = a.transform().position();
    a.Shoot(d, &targets, 40.0f, &camera(), nullptr);
    EXPECT_EQ(a.gameObject().parent(), nullptr); // detached at once
    EXPECT_EQ(a.m_parent.get(), group);
    EXPECT_EQ(a.transform().position(), before); // the set-up step does not move

    std::vector<std::size_t> perFrame;
    // The loop stops in the frame in which the camera hears the end, so the length of perFrame
    // also shows that the flight ended together with the third hit. The limit of ten keeps a
    // flight that never ends from hanging the test.
    for (int i = 0; i < 10 && camera().collisions.empty(); ++i) {
        frame();
        perFrame.push_back(hits().size());
    }
    // diff reaches 0.09 at the fifth step; one result per step from there.
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{0, 0, 0, 0, 1, 2, 3})); // and ends with the last
    EXPECT_EQ(hits(), (std::vector<std::string>{"hit 1 #0 t=0.090000", "hit 2 #1 t=0.090000",
                                                "hit 3 #2 t=0.090000"}));
    ASSERT_EQ(camera().collisions.size(), 1u);
    EXPECT_EQ(camera().collisions[0], &last);
    // The unfreeze call comes once for the whole shot, not once per hit.
    EXPECT_EQ(std::count(targets.calls.begin(), targets.calls.end(), "unfreeze"), 1);
    EXPECT_FLOAT_EQ(world->time().timeScale(), 1.0f); // only three results: no slow motion
}

TEST_F(ArrowFlight, SlowMotionStartsForAFinalTargetAtIndexSixNotFive) {
    for (int finalIndex : {5, 6}) {
        SCOPED_TRACE(finalIndex);
        // Time scale, targets and collisions outlast an iteration. Without these resets the second
        // round would start with the first round's end already recorded and with two targets under
        // the same ID.
        world->time().timeScale(1.0f);
        targets.targets.clear();
        camera().collisions.clear();
        ArrowObject& a = arrow();
        auto d = shot(30.0f, 1.0f);
        // A final index of 5 makes six results and 6 makes seven; only the last target added is
        // marked as final.
        for (int i = 0; i <= finalIndex; ++i) {
            targets.add(i + 1, i == finalIndex);
            addResult(*d, i + 1, 0.01f, 5.0f + i);
        }
        d->hitTime = 0.01f;
        a.final_to = targets.targets.back().get();
        float scaleAtEnd = 1.0f;
        a.Shoot(d, &targets, 40.0f, &camera(), nullptr);
        ASSERT_TRUE(frameUntil([&] {
            // Sampled on each check, so the value kept is the scale in the frame where the end was
            // first seen.
            scaleAtEnd = world->time().timeScale();
            return !camera().collisions.empty();
        }));
        EXPECT_FLOAT_EQ(scaleAtEnd, finalIndex == 6 ? 0.05f : 1.0f);
    }
}

TEST_F(ArrowFlight, TheCloseUpIsAskedOnlyAtTheFirstHitOfAnAllPassThroughShot) {
    struct Case {
        bool stopping;
        bool expected;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.stopping);
        camera().closeUps.clear();
        camera().collisions.clear();
        ArrowObject& a = arrow();
        targets.add(11, false);
        targets.add(12, false);
        auto d = shot(40.0f, 0.5f);
        addResult(*d, 11, 0.05f, 10);
        addResult(*d, 12, 0.1f, 20);
        // The flags are set by hand: both cases contain a pass-through hit, and only the second
        // also claims a stopping one, which is enough to rule the close-up out.
        d->containPenetrative = true;
        d->containUnPenetrative = c.stopping;
        ASSERT_TRUE(fly(a, d));
        // Two targets are passed but one request is expected, so the second hit must not ask
        // again.
        ASSERT_EQ(camera().closeUps.size(), c.expected ? 1u : 0u);
        if (c.expected) {
            EXPECT_EQ(camera().closeUps[0], vec3(-2, 2, -10));
        }
    }
}

TEST_F(ArrowFlight, AGroundShotWithANearControlPointEndsAtTheAimPointWithoutWind) {
    struct Case {
        HitObjectType type;
        float controlZ;
        bool windless;
    };
    // The rows sit on the edge of the rule: a control point at z 200 still counts as near and 201
    // does not. The wall row has a nearer control point, 150, and shows that distance alone is not
    // enough without the ground type.
    for (Case c : {Case{HitObjectType::Ground, 200, true}, Case{HitObjectType::Ground, 201, false},
                   Case{HitObjectType::Wall, 150, false}}) {
        SCOPED_TRACE(c.controlZ);
        camera().collisions.clear();
        ArrowObject& a = arrow();
        auto d = ShootData::GetData({0, 0, 0}, {0, 0, 80}, {1, 0, 90}, {0, 3, c.controlZ}, 0.2f,
                                    EnvMaterials::grass, c.type, 0, 0.0f);
        ASSERT_TRUE(fly(a, d));
        // The record carries two end points, the aim point (0, 0, 80) and the destination (1, 0,
        // 90). The one the head lands on tells which rule was applied.
        const vec3 end = c.windless ? vec3(0, 0, 80) : vec3(1, 0, 90);
        EXPECT_NEAR(glm::distance(head(a), end), 0.0f, 1e-3f);
    }
}

TEST_F(ArrowFlight, AMissEndsInTheFirstStepPastItsHitTimeWithNoTarget) {
    ArrowObject& a = arrow();
    // No results are added, so there is no target to report and the camera receives null.
    auto d = shot(60.0f, 0.1f, EnvMaterials::grass, HitObjectType::Ground);
    d->hitTime = 0.1f;
    // Taken before Shoot, so the difference below counts whole frames from the launch. The fifth
    // step only reaches 0.10, and the end needs a step past it, at 0.12.
    const auto start = world->time().frameCount();
    ASSERT_TRUE(fly(a, d));
    EXPECT_EQ(camera().collisions[0], nullptr);
    // 0.1 s is five steps of 0.02; the end comes in the first step beyond.
    EXPECT_EQ(camera().collisionFrames[0] - start, 6);
}

TEST_F(ArrowFlight, TheHeadNeverPassesTheEndOfAShotWithAFinalTarget) {
    ArrowObject& a = arrow();
    TargetDouble& t = targets.add(5, true);
    auto d = shot(30.0f, 0.2f);
    // The path takes 0.2 s and the result is due at 0.3 s, so for about five steps the arrow has
    // run out of path without being allowed to end. It has to wait at z 30 instead of flying on.
    addResult(*d, 5, 0.3f, 30);
    d->hitTime = 0.3f; // still flying when the path is done
    a.final_to = &t;
    a.Shoot(d, &targets, 40.0f, &camera(), nullptr);
    float deepest = 0.0f;
    frameUntil([&] {
        // The maximum is taken over the frames, as a check of the final position alone would miss
        // a head that overshot and was then put back.
        deepest = std::max(deepest, head(a).z);
        return !camera().collisions.empty();
    });
    EXPECT_LE(deepest, 30.0f + 1e-4f);
    EXPECT_NEAR(head(a).z, 30.0f, 1e-3f);
}

TEST_F(ArrowFlight, AStepThatIsNotDeeperMovesWithoutTurning) {
    ArrowObject& a = arrow();
    // Aimed along +x, flying back towards -z: never deeper than where it is.
    auto d = ShootData::GetData({0, 0, 0}, {10, 0, 0}, {0, 0, -10}, {0, 1, -5}, 0.1f, EnvMaterials::wood,
                                HitObjectType::Wall, 0, 0.0f);
    a.Shoot(d, &targets, 40.0f, &camera(), nullptr);
    // Read after Shoot, whose set-up step turns the arrow towards the aim point on +x and not
    // along its path.
    const vec3 heading = a.transform().forward();
    EXPECT_NEAR(glm::dot(heading, vec3(1, 0, 0)), 1.0f, 1e-4f);
    frame(3);
    // Proves that the arrow did move; without this, an arrow standing still would pass the heading
    // check as well.
    EXPECT_LT(a.transform().position().z, 0.0f);
    EXPECT_NEAR(glm::dot(a.transform().forward(), heading), 1.0f, 1e-4f);
}

TEST_F(ArrowFlight, ATrackedShotOfNoOrEndlessTimeGoesToItsEndAtOnce) {
    // The three values fail in different ways: zero cannot be divided by, infinity makes progress
    // stay at 0, and NaN compares false with everything, so a plain test for "not positive" would
    // let it through.
    for (float total : {0.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SCOPED_TRACE(total);
        EXPECT_EQ(ArrowObject::bezierStep(Tarvo::Util::Bezier({0, 0, 0}, {0, 2, 5}, {0, 0, 10}), 0.0f, total),
                  vec3(0, 0, 10));
        camera().collisions.clear();
        ArrowObject& a = arrow();
        auto d = shot(10.0f, total);
        // With the hit time at 0 the flight may end as soon as it has started, which is why five
        // frames are enough as a limit.
        d->hitTime = 0.0f;
        ASSERT_TRUE(fly(a, d, 5));
        EXPECT_NEAR(glm::distance(head(a), vec3(0, 0, 10)), 0.0f, 1e-3f);
    }
}

TEST_F(ArrowFlight, AResultWhoseTargetIsGoneIsSkippedAndLogged) {
    // The capture has to exist before the flight, as the message is written while the arrow flies.
    engine::log::Capture log;
    ArrowObject& a = arrow();
    targets.add(2, true);
    auto d = shot(30.0f, 0.2f);
    d->round = 0;
    addResult(*d, 99, 0.05f, 10);
    addResult(*d, 2, 0.06f, 12);
    d->hitTime = 0.06f;
    ASSERT_TRUE(fly(a, d, 30));
    EXPECT_TRUE(log.contains("target 99 of round 0"));
    // The skipped result keeps its place in the list: target 2 is still reported with index 1, and
    // the missing target does not stop the flight.
    EXPECT_EQ(hits(), std::vector<std::string>{"hit 2 #1 t=0.060000"});
}

TEST_F(ArrowFlight, AnArrowDestroyedMidFlightEndsItsFlight) {
    ArrowObject& a = arrow();
    auto d = shot(60.0f, 1.0f);
    a.Shoot(d, &targets, 40.0f, &camera(), nullptr);
    ASSERT_TRUE(a.flight().running());
    // The handle is copied while the arrow is alive, because the arrow must not be asked for it
    // after being destroyed.
    engine::RoutineHandle flight = a.flight();
    GameObject::destroy(&a.gameObject());
    // Sixty frames of 0.02 s are 1.2 s, longer than the 1 s shot, so a routine that had survived
    // would have reported its end to the camera by now.
    frame(60);
    EXPECT_FALSE(flight.running());
    EXPECT_TRUE(camera().collisions.empty());
}

// Settling: every material against every kind of object.
TEST_F(ArrowFlight, SettlingBouncesOnlyOffHardMaterialsOfGroundWallsAndTargets) {
    struct Case {
        EnvMaterials mat;
        HitObjectType type;
        float force; // 0: stays stuck
    };
    // Both sides of the rule are covered: hard materials get 1000 from the ground and walls but 50
    // from targets, soft ones get nothing, and even metal gets nothing when the object's type is
    // None.
    const Case cases[] = {
        {EnvMaterials::metal, HitObjectType::Ground, 1000},  {EnvMaterials::rock, HitObjectType::Wall, 1000},
        {EnvMaterials::concrete, HitObjectType::Target, 50}, {EnvMaterials::bomb, HitObjectType::Target, 50},
        {EnvMaterials::shield, HitObjectType::Wall, 1000},   {EnvMaterials::metal, HitObjectType::None, 0},
        {EnvMaterials::wood, HitObjectType::Ground, 0},      {EnvMaterials::grass, HitObjectType::Ground, 0},
        {EnvMaterials::sand, HitObjectType::Wall, 0},        {EnvMaterials::cloth, HitObjectType::Target, 0},
        {EnvMaterials::brick, HitObjectType::Wall, 0},       {EnvMaterials::miss, HitObjectType::Ground, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mat) * 10 + static_cast<int>(c.type));
        ArrowObject& a = arrow();
        // Turns the arrow along +z, so that the push can be read from the z velocity alone, apart
        // from gravity on y.
        a.transform().lookAt(vec3(0, 0, 10));
        const vec3 end{2, 1, 20};
        a.tryPhysicalCollision(c.mat, c.type, false, end);
        EXPECT_NEAR(glm::distance(head(a), end), 0.0f, 1e-4f) << "the head is put on the end point";
        const bool bounced = c.force > 0;
        // Gravity, the kinematic flag and the collider switch together: a bouncing arrow is handed
        // over to physics, and a stuck one stays out of it.
        EXPECT_EQ(a.m_rigid->useGravity(), bounced);
        EXPECT_EQ(a.m_rigid->isKinematic(), !bounced);
        EXPECT_EQ(a.m_mcollider->enabled(), bounced);
        if (bounced) {
            // One continuous-force step: velocity = F / m · step.
            const vec3 before = a.m_rigid->velocity();
            frame();
            // On a mass of 1, a force of 1000 over one step of 0.02 adds a speed of 20 and a force
            // of 50 adds 1. The tolerance is five percent of that.
            const vec3 dv = a.m_rigid->velocity() - before;
            EXPECT_NEAR(dv.z, c.force / a.m_rigid->mass() * 0.02f,
                        0.05f * c.force / a.m_rigid->mass() * 0.02f);
        }
    }
    // On a real target the model sits back by half the tail offset, and nothing bounces.
    ArrowObject& a = arrow();
    // Metal bounces off the ground in the table above, so the arrow has to stay put here because
    // the third argument says that the target is real.
    a.tryPhysicalCollision(EnvMaterials::metal, HitObjectType::Target, true, {0, 0, 5});
    EXPECT_EQ(a.m_objShape->transform().localPosition(), -a.getHeadTailDiffPosFromCenter() / 2.0f);
    EXPECT_FALSE(a.m_rigid->useGravity());
}

TEST_F(ArrowFlight, ABouncingContentArrowIsPushedOnAndLandsOnTheGround) {
    // The content's arrow gets its collider shape from its own meshes.
    ArrowObject& a = arrow();
    ASSERT_NE(a.m_mcollider->sharedMesh(), nullptr);
    GameObject& ground = GameObject::create("ground");
    // The box is 1 high and centred at y -1.5, which puts its top at -1. It reaches to z 200, far
    // enough that the pushed arrow cannot slide off the end within the hundred frames.
    ground.transform().position({0, -1.5f, 0});
    ground.add<engine::BoxCollider>().size({40, 1, 400});
    engine::Physics::syncTransforms();
    a.transform().lookAt(vec3(0, 0, 10));
    a.tryPhysicalCollision(EnvMaterials::rock, HitObjectType::Ground, false, {0, 0, 5});
    frame(100);
    const vec3 rest = a.m_objShape->transform().position();
    EXPECT_GT(rest.y, -1.1f); // on the ground (its top at -1), not through it
    EXPECT_LT(rest.y, -0.9f);
    EXPECT_GT(rest.z, 15.0f); // pushed on by the bounce: 1000 N for one step on 1 kg
}

TEST_F(ArrowFlight, GuardedOperationsTakeMissingPieces) {
    ArrowObject& a = arrow();
    auto d = shot();
    addResult(*d, 1, 0.1f, 5);
    // Valid indexes run from 0 to one below the number of results; one past the end, a negative
    // index and a missing record all give null.
    EXPECT_EQ(a.getNextHitTarget(0, d.get()), d->listResults[0]);
    EXPECT_EQ(a.getNextHitTarget(1, d.get()), nullptr);
    EXPECT_EQ(a.getNextHitTarget(-1, d.get()), nullptr);
    EXPECT_EQ(a.getNextHitTarget(0, nullptr), nullptr);

    a.playArrowFlight();
    EXPECT_TRUE(a.m_aniShape->isPlaying("Arrow_Rotate"));
    EXPECT_FLOAT_EQ(a.m_aniShape->state("Arrow_Rotate")->speed(), 3.0f);
    a.ReadyOnAnimation();
    EXPECT_FALSE(a.m_aniShape->isPlaying());

    // Kept placement comes back only while the arrow is in use.
    a.transform().position({1, 2, 3});
    a.keepTrans();
    a.transform().position({9, 9, 9});
    // Clearing the in-use mark makes restoreTrans do nothing, so the arrow stays at (9, 9, 9). The
    // kept placement is not lost by this and comes back once the mark is set again.
    a.bRef(false);
    a.restoreTrans();
    EXPECT_EQ(a.transform().position(), vec3(9, 9, 9));
    a.bRef(true);
    a.restoreTrans();
    EXPECT_NEAR(glm::distance(a.transform().position(), vec3(1, 2, 3)), 0.0f, 1e-5f);

    // ResetParent acts only on a parentless arrow.
    GameObject& target = GameObject::create("target");
    GameObject* group = a.gameObject().parent();
    // Set by hand because no Shoot has run on this arrow to remember the group.
    a.m_parent = group;
    a.gameObject().setParent(&target);
    a.ResetParent();
    EXPECT_EQ(a.gameObject().parent(), &target);
    EXPECT_TRUE(a.gameObject().activeSelf());
    a.gameObject().setParent(nullptr);
    // Without a parent the arrow goes back to its remembered group and is switched off, while the
    // call above left it attached to the target and active.
    a.ResetParent();
    EXPECT_EQ(a.gameObject().parent(), group);
    EXPECT_FALSE(a.gameObject().activeSelf());

    // No record, no animation player: nothing breaks.
    ArrowObject& b = arrow();
    b.m_aniShape.reset();
    b.playArrowFlight();
    b.PlayHitAnimation(nullptr);
    b.ReadyOnAnimation();
    b.Shoot(nullptr, &targets, 40.0f, &camera(), nullptr);
    EXPECT_FALSE(b.flight().running());
}

TEST_F(ArrowFlight, TheHitAnimationAttachesToTheFinalTargetWithTheShadow) {
    ArrowObject& a = arrow();
    TargetDouble& t = targets.add(4, true);
    GameObject& shadow = GameObject::create("shadow");
    a.shadowTarget = &shadow.add<ShadowProjector>();
    a.final_to = &t;
    auto d = shot();
    addResult(*d, 4, 0.1f, 5);
    // Called without a flight, so the attach call is the only entry in the targets' list and can
    // be compared exactly.
    a.PlayHitAnimation(d.get());
    EXPECT_TRUE(a.m_aniShape->isPlaying("Hit"));
    EXPECT_FALSE(a.m_aniShape->isPlaying("Arrow_Rotate"));
    EXPECT_EQ(targets.calls, std::vector<std::string>{"attach 4"});
    // The shadow becomes a child of the arrow and so moves along with it.
    EXPECT_EQ(shadow.parent(), &a.gameObject());
}

// --- the untracked flight: a true arc tested as it flies ---

class ProjectileFlight : public ArrowFlight {
protected:
    ProjectileFlight() {
        shooter = &GameObject::create("shooter").add<Shooter>();
        // Turning tracking off selects the arc flight. Rounds here are 2 so that the calls made
        // for a round can be told from those for a default of 0.
        shooter->IsTrack = false;
        shooter->Max_Target_Distance = 200.0f;
        shooter->mCurPlayer = std::make_shared<PlayerInfo>();
        shooter->mCurPlayer->curRound = 2;
    }
    engine::BoxCollider& wall(const std::string& tag, const std::string& layer, float z, float size = 20.0f) {
        GameObject& o = GameObject::create(tag + "-wall");
        o.tag(tag);
        o.layer(world->layers().toLayer(layer));
        o.transform().position({0, 0, z});
        auto& b = o.add<engine::BoxCollider>();
        // Only 1 thick along z, so the near face lies half a unit before the centre: a wall at z
        // 20 is met at 19.5. The wide sides make sure that a slightly raised arc still meets it.
        b.size(vec3(size, size, 1));
        engine::Physics::syncTransforms();
        return b;
    }
    // A level shot along +z at speed 40 with the launch angle `angle`.
    std::shared_ptr<ShootData> arc(float angle, float destZ, EnvMaterials mat = EnvMaterials::None) {
        // The type is None and the material usually too, so whatever a test later reads from the
        // record was written there by the flight.
        return ShootData::GetData({0, 0, 0}, {0, 0, destZ}, {0, 0, destZ}, {0, 2, destZ / 2}, 1.0f, mat,
                                  HitObjectType::None, 2, angle);
    }
    bool flyArc(ArrowObject& a, const std::shared_ptr<ShootData>& d, int limit = 300) {
        a.Shoot(d, &targets, 40.0f, &camera(), shooter);
        return frameUntil([&] { return !camera().collisions.empty(); }, limit);
    }
    Shooter* shooter = nullptr;
};

TEST_F(ProjectileFlight, FollowsTheArcPastItsEndPointAndEndsAsAMissBeyondTheFarthestDistance) {
    shooter->Max_Target_Distance = 30.0f;
    ArrowObject& a = arrow();
    auto d = arc(0.2f, 10.0f, EnvMaterials::grass);
    a.Shoot(d, &targets, 40.0f, &camera(), shooter);
    // The set-up step does not move the arrow, so flight time counts from here, and the expected
    // point can be computed afresh in each frame without adding up errors.
    const float start = world->time().time();
    for (int i = 0; i < 20; ++i) {
        frame();
        const vec3 expected = ArrowObject::projectilePoint({0, 0, 0}, engine::identityRotation, 40.0f, -30.0f,
                                                           0.2f, world->time().time() - start);
        EXPECT_NEAR(glm::distance(a.transform().position(), expected), 0.0f, 1e-4f);
    }
    // Twenty frames are 0.4 s, which at speed 40 is about 16 units, already beyond the end point
    // at 10.
    EXPECT_GT(a.transform().position().z, 10.0f); // not bounded by the end point
    ASSERT_TRUE(frameUntil([&] { return !camera().collisions.empty(); }, 60));
    EXPECT_EQ(camera().collisions[0], nullptr);
    // The record started as grass; passing the farthest distance replaces that with miss.
    EXPECT_EQ(d->targetMat, EnvMaterials::miss);
    EXPECT_GT(glm::length(a.transform().position()), 30.0f);
    EXPECT_EQ(targets.calls.back(), "roundCollision 2 off");
}

TEST_F(ProjectileFlight, AFlightMeetingNothingEndsAfterTenSeconds) {
    // The default limit of 200 would be crossed long before ten seconds at speed 40, so it is
    // raised to leave time as the only thing that can end the flight.
    shooter->Max_Target_Distance = 1e6f;
    ArrowObject& a = arrow();
    auto d = arc(0.0f, 10.0f);
    const float start = world->time().time();
    // Ten seconds are 500 frames, more than flyArc's default of 300.
    ASSERT_TRUE(flyArc(a, d, 600));
    EXPECT_NEAR(world->time().time() - start, 10.0f, 0.03f);
}

TEST_F(ProjectileFlight, AMetalWallStopsTheArrowWhichBouncesOff) {
    ArrowObject& a = arrow();
    wall("metal", "Wall", 20.0f);
    auto d = arc(0.05f, 20.0f);
    ASSERT_TRUE(flyArc(a, d));
    // The material comes from the wall's tag and the type from its layer; neither was in the
    // record at launch.
    EXPECT_EQ(d->targetMat, EnvMaterials::metal);
    EXPECT_EQ(d->targetType, HitObjectType::Wall);
    EXPECT_NEAR(d->fireDestPos.z, 19.5f, 1e-3f); // the wall's face
    EXPECT_NEAR(head(a).z, 19.5f, 1e-3f);
    EXPECT_EQ(camera().collisions[0], nullptr);
    EXPECT_TRUE(a.m_rigid->useGravity());
    EXPECT_FALSE(a.m_rigid->isKinematic());
    EXPECT_EQ(targets.calls.back(), "roundCollision 2 off");
}

TEST_F(ProjectileFlight, APassThroughTargetIsReportedWithTheProjectileCloseUpAndNoSlowMotion) {
    ArrowObject& a = arrow();
    TargetDouble& t = targets.add(7, false);
    engine::BoxCollider& zone = wall("target", "Target", 10.0f);
    // Ties the collider to its target, which is how the double can answer when the arrow asks
    // whose collider it has met.
    targets.zones[&zone] = &t;
    wall("wood", "Wall", 25.0f);
    // Round 2 holds the target for the shooter's lookups; the arrow finds it in round 0.
    auto d = arc(0.05f, 25.0f);
    d->round = 0;
    shooter->mCurPlayer->curRound = 0;
    ASSERT_TRUE(flyArc(a, d));
    EXPECT_EQ(hits().size(), 1u);
    ASSERT_EQ(camera().closeUps.size(), 1u);
    // This offset differs from the (-2, 2, -10) of a tracked shot.
    EXPECT_EQ(camera().closeUps[0], vec3(-5, 2, -10));
    EXPECT_EQ(std::count(targets.calls.begin(), targets.calls.end(), "unfreeze"), 0);
    // Wood is the wall behind the target, so the arrow flew on after its hit and was stopped
    // there.
    EXPECT_EQ(d->targetMat, EnvMaterials::wood);
}

TEST_F(ProjectileFlight, ABombExplodesWithItsEffectSoundAndBlast) {
    ArrowObject& a = arrow();
    engine::BoxCollider& bomb = wall("bomb", "Wall", 20.0f);
    auto d = arc(0.05f, 20.0f);
    ASSERT_TRUE(flyArc(a, d));
    EXPECT_FALSE(bomb.gameObject().activeSelf());
    GameObject* boom = nullptr;
    for (GameObject* o : GameObject::all(true))
        if (o->name().rfind("boom", 0) == 0)
            boom = o;
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->transform().position(), bomb.transform().position());
    EXPECT_EQ(sound.clips, std::vector<std::string>{"SE_BOOM1"});
    // The effect appears at the bomb's centre, but the blast is centred on the point the arrow
    // hit. The coordinates are cut to whole numbers, so a z of 19.5 becomes 19.
    const vec3 at = d->fireDestPos;
    const std::string blast = "explode " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + "," +
                              std::to_string(int(at.z)) + " r10";
    EXPECT_NE(std::find(targets.calls.begin(), targets.calls.end(), blast), targets.calls.end());
}

TEST_F(ProjectileFlight, AShieldBreaksUnderTheArrow) {
    ArrowObject& a = arrow();
    engine::BoxCollider& shieldBox = wall("shield", "Wall", 20.0f);
    GameObject& broken = GameObject::create("broken");
    // Starts hidden and has no parent, so switching the shield off does not hide the broken one
    // along with it.
    broken.setActive(false);
    shieldBox.gameObject().add<Shield>().goBroken = &broken;
    ASSERT_TRUE(flyArc(a, arc(0.05f, 20.0f)));
    EXPECT_FALSE(shieldBox.gameObject().activeSelf());
    EXPECT_TRUE(broken.activeSelf());
    EXPECT_EQ(sound.cues, std::vector<SoundEnum>{SoundEnum::SE_MISS_METAL});
}

} // namespace
} // namespace flighttest

namespace flighttest {
namespace {

// The ground rule, the bounce, the miss framing and the field attach key on
// the hit object's type, which the hit tests take from the content's layer names.
TEST_F(FlightScene, TheContentsLayerNamesGiveEveryHitObjectType) {
    struct Case {
        const char* layer;
        HitObjectType type;
    };
    for (Case c : {Case{"Ground", HitObjectType::Ground}, Case{"Wall", HitObjectType::Wall},
                   Case{"Target", HitObjectType::Target}, Case{"Default", HitObjectType::None}}) {
        SCOPED_TRACE(c.layer);
        const int layer = world->layers().toLayer(c.layer);
        // Stops here if the content lacks the layer, before the index is used to look the name up
        // again.
        ASSERT_GE(layer, 0);
        EXPECT_EQ(Tarvo::Data::CommonDefines::getHitType(world->layers().name(layer)), c.type);
    }
}

} // namespace
} // namespace flighttest
