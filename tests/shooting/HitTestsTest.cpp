// The two hit tests of the shooter on small scenes along the z axis, and the
// shot records they fill.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ShotScene.h"
#include "engine/base/Log.h"

namespace shootingtest {
namespace {

using engine::vec3;
using ::testing::ElementsAre;

// Keeps the order of the list, so comparisons with it check the order of the hits as well as which
// targets were hit.
std::vector<int32_t> ids(const ShootData& d) {
    std::vector<int32_t> out;
    for (const auto& r : d.listResults)
        out.push_back(r->id);
    return out;
}

void expectNear(const vec3& a, const vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class HitTests : public ShotScene {
protected:
    // Takes the segment as from, to, whereas the shooter expects the end point before the start.
    // The time is the moment at the start of the segment and dt the time spent crossing it.
    bool path(ShootData& d, const vec3& from = {0, 0, 0}, const vec3& to = {0, 0, 20}, float time = 1.0f,
              float dt = 0.5f, const vec3& unused = vec3(0.0f)) {
        return shooter->CheckValidCollision(d, to, from, time, dt, unused);
    }
    bool realTime(ShootData& d, const vec3& from = {0, 0, 0}, const vec3& to = {0, 0, 20}) {
        return shooter->CheckValidCollisionRealTime(d, to, from, 1.0f, 0.5f);
    }
};

TEST_F(HitTests, PenetrableThenSolidTargetStopBeforeTheGround) {
    FakeTarget& through = target(1, true, {5});
    FakeTarget& solid = target(2, false, {10});
    box("ground", {0, 0, 15}, "grass", "Ground");
    // Both tests must agree on the hits; they differ in what they write back to the shot. The
    // boxes reach 0.5 in front of their centres, so the solid target at 10 is met at 9.5. The
    // ground at 15 lies behind it and is never reached.
    for (bool realTimeTest : {false, true}) {
        SCOPED_TRACE(realTimeTest ? "real-time" : "path");
        auto d = shot();
        EXPECT_TRUE(realTimeTest ? realTime(*d) : path(*d));
        EXPECT_THAT(ids(*d), ElementsAre(1, 2));
        EXPECT_TRUE(d->containPenetrative);
        EXPECT_TRUE(d->containUnPenetrative);
        EXPECT_EQ(d->collider.get(), solid.zones[0]);
        EXPECT_EQ(d->listResults[0]->hitCollider.get(), through.zones[0]);
        EXPECT_EQ(d->listResults[0]->hitScore, 10);
        expectNear(d->listResults[1]->hitRealPos, {0, 0, 9.5f});
        expectNear(d->listResults[1]->hitNormal, {0, 0, -1});
        expectNear(d->listResults[1]->hitRay, {0, 0, 1});
        // Only the real-time test moves the end point and records the touch.
        expectNear(d->fireDestPos, realTimeTest ? vec3(0, 0, 9.5f) : vec3(0, 0, 60));
        EXPECT_EQ(d->targetType, realTimeTest ? HitObjectType::Target : HitObjectType::None);
    }
}

TEST_F(HitTests, TheSixthArgumentChangesNothing) {
    target(1, true, {5});
    target(2, false, {10});
    auto a = shot();
    auto b = shot();
    // Both runs have the same input apart from the sixth argument, so the results are compared
    // exactly, without a tolerance.
    EXPECT_EQ(path(*a), path(*b, {0, 0, 0}, {0, 0, 20}, 1.0f, 0.5f, {7, -3, 100}));
    ASSERT_EQ(ids(*a), ids(*b));
    for (std::size_t i = 0; i < a->listResults.size(); ++i) {
        EXPECT_EQ(a->listResults[i]->hitTime, b->listResults[i]->hitTime);
        EXPECT_EQ(a->listResults[i]->hitRealPos, b->listResults[i]->hitRealPos);
    }
}

TEST_F(HitTests, ATargetGivesOneResultFromItsNearestColliderAndFirstCrossing) {
    // Zone 0 lies behind zone 1 on the path.
    FakeTarget& t = target(3, true, {8, 5});
    auto d = shot();
    // False means that nothing stopped the shot, not that nothing was hit: a penetrable target is
    // recorded and the flight goes on.
    EXPECT_FALSE(path(*d));
    ASSERT_THAT(ids(*d), ElementsAre(3));
    // The zone at z = 5 is second in the list but first on the path, so its index 1 and score 9
    // are recorded. Its front face at 4.5 gives a time of 1 + 0.5 x 4.5 / 20 = 1.1125.
    EXPECT_EQ(d->listResults[0]->hitScoreIndex, 1);
    EXPECT_EQ(d->listResults[0]->hitScore, 9);
    EXPECT_EQ(d->listResults[0]->hitCollider.get(), t.zones[1]);
    const float first = d->listResults[0]->hitTime;
    // A second segment through the same target adds nothing.
    EXPECT_FALSE(path(*d, {0.2f, 0, 0}, {0.2f, 0, 20}, 3.0f, 0.5f));
    EXPECT_THAT(ids(*d), ElementsAre(3));
    EXPECT_EQ(d->listResults[0]->hitTime, first);
}

TEST_F(HitTests, SceneryIsIgnoredOnThePathAndStopsInRealTime) {
    engine::BoxCollider& wall = box("wall", {0, 0, 10}, "wood", "Wall");
    auto onPath = shot();
    EXPECT_FALSE(path(*onPath));
    EXPECT_TRUE(onPath->listResults.empty());
    EXPECT_FALSE(onPath->containPenetrative || onPath->containUnPenetrative);
    // The path test remembers the wall as the collider it met, though it neither stops there nor
    // takes over its material.
    EXPECT_EQ(onPath->collider.get(), &wall);
    EXPECT_EQ(onPath->targetMat, EnvMaterials::None);
    expectNear(onPath->fireDestPos, {0, 0, 60});

    auto live = shot();
    EXPECT_TRUE(realTime(*live));
    EXPECT_EQ(live->targetMat, EnvMaterials::wood);
    EXPECT_EQ(live->targetType, HitObjectType::Wall);
    // A wall stops the real-time shot without setting this flag; ground and solid targets do set
    // it.
    EXPECT_FALSE(live->containUnPenetrative);
    expectNear(live->fireDestPos, {0, 0, 9.5f});
}

TEST_F(HitTests, TheGroundMarksThePathAndStopsTheRealTimeTest) {
    box("ground", {0, 0, 5}, "sand", "Ground");
    target(2, false, {10});
    auto onPath = shot();
    // The ground does not end the path test: the solid target behind it is still found, and it is
    // the target that makes the call return true.
    EXPECT_TRUE(path(*onPath));
    EXPECT_THAT(ids(*onPath), ElementsAre(2));
    EXPECT_TRUE(onPath->containUnPenetrative);

    auto live = shot();
    EXPECT_TRUE(realTime(*live));
    // The real-time test ends at the ground, 4.5 along the ray, so the target at 10 never enters
    // the results.
    EXPECT_TRUE(live->listResults.empty());
    EXPECT_TRUE(live->containUnPenetrative);
    EXPECT_EQ(live->targetType, HitObjectType::Ground);
    EXPECT_EQ(live->targetMat, EnvMaterials::sand);
    expectNear(live->fireDestPos, {0, 0, 4.5f});
}

TEST_F(HitTests, RealTimeThroughAPenetrableTargetGoesOnAndRecordsIt) {
    target(1, true, {5});
    auto d = shot();
    // Passing through sets the target type but leaves the material and the end point alone; those
    // two change only when the shot is stopped.
    EXPECT_FALSE(realTime(*d));
    EXPECT_THAT(ids(*d), ElementsAre(1));
    EXPECT_EQ(d->targetMat, EnvMaterials::None);
    EXPECT_EQ(d->targetType, HitObjectType::Target);
    expectNear(d->fireDestPos, {0, 0, 60});
}

TEST_F(HitTests, ASolidTargetMetAgainInRealTimeDoesNotStopTwice) {
    target(2, false, {5});
    auto d = shot();
    EXPECT_TRUE(realTime(*d));
    // The target is already in the results, so meeting it again neither adds an entry nor stops
    // the shot. Callers can therefore not rely on the return value alone to learn that a solid
    // target was hit earlier.
    EXPECT_FALSE(realTime(*d, {0.2f, 0, 0}, {0.2f, 0, 20}));
    EXPECT_THAT(ids(*d), ElementsAre(2));
}

TEST_F(HitTests, TheHitTimeIsInterpolatedAlongTheSegment) {
    target(2, false, {3.5f});
    auto d = shot();
    EXPECT_TRUE(shooter->CheckValidCollision(*d, {0, 0, 4}, {0, 0, 0}, 1.0f, 0.2f));
    ASSERT_EQ(d->listResults.size(), 1u);
    // The front face lies at 3.0 on a segment of length 4, so the time is 1 + 0.2 x 3 / 4 = 1.15.
    EXPECT_NEAR(d->listResults[0]->hitTime, 1.15f, 1e-5f);
}

TEST_F(HitTests, ARayWithoutHitsReturnsAtOnceAndLeavesTheFruitFlag) {
    auto d = shot();
    // Set beforehand to show that an empty ray returns before the fruit test, which would
    // otherwise write the flag anew. No target lookup is made either.
    d->mIsFruitHitted = true;
    EXPECT_FALSE(path(*d));
    EXPECT_FALSE(realTime(*d));
    EXPECT_TRUE(d->mIsFruitHitted);
    EXPECT_FALSE(d->collider);
    EXPECT_EQ(targets.lookups, 0);
}

TEST_F(HitTests, TheFruitTestFollowsTheResultsAfterAStopOrTheLastSlot) {
    target(1, true, {5}).fruit = true;
    auto passing = shot();
    EXPECT_FALSE(path(*passing));
    EXPECT_TRUE(passing->isFriutHitted());

    target(2, false, {10}).fruit = true;
    auto stopping = shot();
    // A result whose target is not found is passed over.
    stopping->listResults.push_back(ShootResult::GetData(99, 0, 10, nullptr, {}, {}, {}, 0.0f));
    // Starting at z = 7 puts the first fruit target behind the segment, so only target 2 is added
    // after the unknown id 99.
    EXPECT_TRUE(path(*stopping, {0, 0, 7}, {0, 0, 20}));
    EXPECT_THAT(ids(*stopping), ElementsAre(99, 2));
    EXPECT_TRUE(stopping->isFriutHitted());

    auto plain = shot();
    plain->mIsFruitHitted = true;
    box("wall", {3, 0, 10}, "wood", "Wall");
    // The segment runs at x = 3, clear of both fruit targets, and meets only the wall. Something
    // was hit, so the fruit test runs, finds no results and clears the flag set above.
    EXPECT_FALSE(path(*plain, {3, 0, 0}, {3, 0, 20}));
    EXPECT_FALSE(plain->isFriutHitted());
}

TEST_F(HitTests, ATaggedColliderOfNoTargetIsSceneryWithAWarning) {
    box("stray", {0, 0, 5}, "target", "Target");
    box("strayGround", {0, 0, 8}, "target", "Ground");
    engine::log::Capture log;
    auto onPath = shot();
    EXPECT_FALSE(path(*onPath));
    EXPECT_TRUE(onPath->listResults.empty());
    // The first collider is passed as scenery, so the path reaches the one tagged Ground, and that
    // tag alone sets the flag even though no target owns the collider.
    EXPECT_TRUE(onPath->containUnPenetrative);
    // The quotes are part of the text searched for, so a message about "strayGround" cannot
    // satisfy this check.
    EXPECT_TRUE(log.contains("\"stray\""));

    auto live = shot();
    EXPECT_TRUE(realTime(*live));
    EXPECT_TRUE(live->listResults.empty());
    // The shot stops at the first collider, at 4.5, and never gets to the ground behind it.
    EXPECT_FALSE(live->containUnPenetrative);
    expectNear(live->fireDestPos, {0, 0, 4.5f});
}

TEST_F(HitTests, TriggersAreHitAsTheGlobalSwitchSays) {
    FakeTarget& t = target(1, true, {5});
    const_cast<engine::Collider*>(t.zones[0])->isTrigger(true);
    engine::Physics::syncTransforms();
    for (bool hitTriggers : {false, true}) {
        // The switch belongs to the physics engine and not to the shooter, so each pass sets it
        // explicitly before casting.
        engine::Physics::queriesHitTriggers(hitTriggers);
        auto d = shot();
        path(*d);
        EXPECT_EQ(d->listResults.size(), hitTriggers ? 1u : 0u);
    }
}

TEST_F(HitTests, ASegmentThroughMoreThanThirtyCollidersKeepsTheNearestThirty) {
    // The targets are created from the farthest to the nearest, so creation order cannot pass for
    // distance order. Of the 35 on the segment, ids 1 to 30 must remain, nearest first; 31 to 35
    // are dropped.
    for (int i = 35; i >= 1; --i)
        target(i, true, {static_cast<float>(i)});
    auto d = shot();
    EXPECT_FALSE(path(*d, {0, 0, 0}, {0, 0, 40}));
    ASSERT_EQ(d->listResults.size(), 30u);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(d->listResults[static_cast<std::size_t>(i)]->id, i + 1);
}

TEST_F(HitTests, TheShooterKeepsTheTargetManagerWhileItLives) {
    EXPECT_EQ(shooter->targetMgr(), &targets);
    {
        FakeTargets next;
        ITargetLookup::tm(&next);
        EXPECT_EQ(shooter->targetMgr(), &targets);
        // Cleared before the inner manager goes out of scope, so the static pointer never refers
        // to a destroyed object. The shooter is unaffected, as it holds the manager it had before
        // the switch.
        ITargetLookup::tm(nullptr);
    }
    ITargetLookup::tm(&targets);
    EXPECT_EQ(shooter->targetMgr(), &targets);
}

TEST(ShotRecords, FactoriesFillTheFieldsAndDefaults) {
    auto d = ShootData::GetData({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}, 2.5f, EnvMaterials::bomb,
                                HitObjectType::Wall, 4, 0.3f);
    EXPECT_EQ(d->firePos, vec3(1, 2, 3));
    EXPECT_EQ(d->fireDirectDestPos, vec3(4, 5, 6));
    EXPECT_EQ(d->fireDestPos, vec3(7, 8, 9));
    EXPECT_EQ(d->controlPos, vec3(1, 1, 1));
    // The single duration argument fills both the hit time and the total time.
    EXPECT_EQ(d->hitTime, 2.5f);
    EXPECT_EQ(d->totalTime, 2.5f);
    EXPECT_EQ(d->exitAngle, 0.3f);
    EXPECT_EQ(d->round, 4);
    EXPECT_EQ(d->targetMat, EnvMaterials::bomb);
    EXPECT_EQ(d->targetType, HitObjectType::Wall);
    EXPECT_FALSE(d->collider);
    EXPECT_FALSE(d->containPenetrative || d->containUnPenetrative || d->mIsFruitHitted);
    EXPECT_FALSE(d->getHited());
    EXPECT_EQ(d->getFinalHitTarget(), nullptr);

    auto r = ShootResult::GetData(7, 2, 8, nullptr, {0, 0, -1}, {0, 0, 1}, {0, 0, 9}, 1.25f);
    EXPECT_EQ(r->id, 7);
    EXPECT_EQ(r->hitScoreIndex, 2);
    EXPECT_EQ(r->hitScore, 8);
    EXPECT_EQ(r->hitNormal, vec3(0, 0, -1));
    EXPECT_EQ(r->hitRay, vec3(0, 0, 1));
    EXPECT_EQ(r->hitRealPos, vec3(0, 0, 9));
    EXPECT_EQ(r->hitTime, 1.25f);
    EXPECT_FALSE(r->bShatter);
    d->listResults.push_back(r);
    // Being hit is read from the result list: adding one entry is enough to change the answer,
    // with no flag to set.
    EXPECT_TRUE(d->getHited());
    EXPECT_EQ(d->getFinalHitTarget(), r);
}

TEST_F(HitTests, ResultsOutliveTheCollidersTheyName) {
    FakeTarget& t = target(2, false, {5});
    auto d = shot();
    ASSERT_TRUE(path(*d));
    // Immediate destruction takes effect within the test, with no frame to step. The shot and its
    // result then read their colliders as empty, while the plain values copied into the result,
    // such as the id, stay usable.
    engine::GameObject::destroyImmediate(&const_cast<engine::Collider*>(t.zones[0])->gameObject());
    EXPECT_FALSE(d->collider);
    EXPECT_FALSE(d->listResults[0]->hitCollider);
    EXPECT_EQ(d->listResults[0]->id, 2);
}

} // namespace
} // namespace shootingtest
