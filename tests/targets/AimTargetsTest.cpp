// The round's targets as the aim controller sees them through the target
// lookup: the live real targets with their centres, and the nearest one to
// the aim line.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Transform.h"
#include "src/shooting/AimController.h"
#include "src/shooting/PlayerInfo.h"
#include "src/targets/TargetManager.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

// One round of three ring targets at the same depth but different x, so that their distances from
// a straight aim differ. The manager is loaded from table rows, as opposed to targets being placed
// by hand.
class AimTargetsTest : public TargetWorld {
protected:
    void SetUp() override {
        TargetWorld::SetUp();
        addScores(1, {10, 9, 8});
        writeTemplate("ring", ringTarget("ring", 3));
        for (auto [id, x] : {std::pair{901, 6.0f}, {902, -2.0f}, {903, 4.0f}}) {
            Row r = addRow(id, "ring", 2, 1);
            r->PosX = x;
            r->PosZ = 30.0f;
        }
        addGroup(1, {901, 902, 903});
        addRoundFactor(9, 0, "1");
        mgr = std::make_unique<TargetManager>(&host);
        mgr->load(nullptr, field(7, 9), nullptr, nullptr);
    }
    // The manager was built on the base fixture's host, so it goes before the base takes its world
    // down.
    void TearDown() override {
        mgr.reset();
        TargetWorld::TearDown();
    }
    std::unique_ptr<TargetManager> mgr;
};

TEST_F(AimTargetsTest, TheAimFindsTheLiveRealTargetNearestToItsLine) {
    ITargetLookup& lookup = *mgr;
    std::vector<IShotTarget*> real = lookup.realTargets(0);
    ASSERT_EQ(real.size(), 3u);
    for (IShotTarget* t : real) {
        ASSERT_NE(t->transCenter(), nullptr);
        EXPECT_FLOAT_EQ(t->targetRadius(), 1.8f);
    }
    // An index with no targets gives an empty list, not a failure.
    EXPECT_TRUE(lookup.realTargets(4).empty());

    // An aim along +z from the origin.
    engine::GameObject& eye = engine::GameObject::create("eye");
    engine::GameObject& scope = engine::GameObject::create("scope");
    scope.transform().position({0.0f, 0.0f, 1.0f});
    PlayerInfo player;
    AimController& aim = engine::GameObject::create("aim").add<AimController>();
    aim.eye = &eye;
    aim.scope = &scope;
    aim.curPlayer = &player;
    aim.targetMgr = mgr.get();
    // The aim runs along the z axis, so a centre's distance from it is the length of its x and y:
    // (3, 4, 30) is 5 away.
    auto offLine = [](IShotTarget* t) {
        const engine::vec3 c = t->transCenter()->transform().position();
        return std::hypot(c.x, c.y);
    };
    // The expected target is worked out from the real centres, not from the table's x values, so
    // the check holds wherever loading put them.
    IShotTarget* nearest = real[0];
    for (IShotTarget* t : real)
        if (offLine(t) < offLine(nearest))
            nearest = t;
    // Called directly, with no frame stepped, so the result rests only on the links set above.
    const auto& proj = aim.findMiniProjection(true);
    EXPECT_EQ(proj.nearTarObj, nearest);
    EXPECT_NEAR(proj.min_distance, offLine(nearest), 1e-3f);
    EXPECT_FLOAT_EQ(proj.nearRadius, 1.8f);

    // A dead target is no longer offered.
    mgr->roundTargets[0][1]->IsDead(true);
    // The lookup is asked again because `real` was fetched before the death and still holds three.
    EXPECT_EQ(lookup.realTargets(0).size(), 2u);
}

} // namespace
} // namespace targettest
