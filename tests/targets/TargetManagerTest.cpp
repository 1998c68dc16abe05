// The match's targets: loading a field row, the rounds, the lookups and the
// blasts.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "src/shooting/ShootData.h"
#include "src/targets/MissCollider.h"
#include "src/targets/TargetKinds.h"
#include "src/targets/TargetManager.h"
#include "src/targets/TargetObject.h"
#include "src/targets/Treasure.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

class TargetManagerTest : public TargetWorld {
protected:
    void SetUp() override {
        TargetWorld::SetUp();
        addScores(1, {10, 9, 8});
        writeTemplate("ring", ringTarget("ring", 3));
        writeTemplate("deco", plainTarget("deco"));
        // The backstop that load places behind the targets is built from this template; missColl
        // refers to its MissCollider.
        writeResource("UnPack/MissingFire.template",
                      {{"name", "MissingFire"},
                       {"components", Json::array({{{"type", "MissCollider"}}, {{"type", "BoxCollider"}}})}});
        // The distance marks need a mesh and a material of their own, because loading may switch a
        // mark's material to grey.
        for (int d : {30, 50, 70}) {
            const std::string name = "cmsdistancesign@" + std::to_string(d);
            Json mark = plainTarget(name);
            mark["components"].push_back({{"type", "MeshFilter"}, {"fields", {{"mesh", "Primitives/Box"}}}});
            mark["components"].push_back(
                {{"type", "MeshRenderer"}, {"fields", {{"materials", {"Materials/mark"}}}}});
            writeTemplate(name, mark);
        }
        writeResource("Materials/mark.material", {{"shader", "Tarvo/Diffuse"}});
    }
    // Builds a new manager and then destroys the one from the previous call, so a reference
    // returned earlier must not be used after a second call.
    TargetManager& manager() {
        mgr = std::make_unique<TargetManager>(&host);
        return *mgr;
    }
    // Defaults to attribute 2 with one life, so a single hit kills; PosZ gives the target its
    // depth.
    Row ringRow(int32_t id, float z, int32_t attrib = 2) {
        Row r = addRow(id, "ring", attrib, 1);
        r->PosZ = z;
        return r;
    }
    // Compares row ids, which repeat when a row is loaded twice; the ID() of a target is a
    // different number.
    std::vector<int32_t> ids(const TargetManager::TargetList& list) {
        std::vector<int32_t> out;
        for (const auto& t : list)
            out.push_back(t->m_targetData->ID);
        return out;
    }
    // Tests with count first, because operator[] would create an empty round and spoil later
    // checks that a round does not exist.
    std::vector<int32_t> roundIds(TargetManager& m, int32_t r) {
        return m.roundTargets.count(r) ? ids(m.roundTargets[r]) : std::vector<int32_t>{};
    }
    std::unique_ptr<TargetManager> mgr;
};

TEST_F(TargetManagerTest, LoadFilesRoundsMarksAndTheBackstopBehindTheFarthest) {
    ringRow(101, 40);
    ringRow(102, 80);
    // There is no row for -50 or for 70, so the marks that load are 30, -30 and 50 even though the
    // text names 70. PosX carries the sign that picks the side of the track.
    for (int id : {30, -30, 50})
        addRow(id, "cmsdistancesign@" + std::to_string(std::abs(id)), 0, 0)->PosX = id;
    addGroup(1, {101});
    addGroup(2, {102});
    // Round-factor group 9 gives round 0 target group 1 and round 1 target group 2; field 7 points
    // to group 9.
    addRoundFactor(9, 0, "1");
    addRoundFactor(9, 1, "2");
    engine::log::Capture log;
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9, "30,50,70@12"), nullptr, TreasureManager::Instance());
    EXPECT_EQ(roundIds(m, 0), std::vector<int32_t>{101});
    EXPECT_EQ(roundIds(m, 1), std::vector<int32_t>{102});
    // Round -1 holds the distance marks and -2 the treasures. Round -2 must not even exist here,
    // since the gold economy is off.
    EXPECT_EQ(roundIds(m, -1), (std::vector<int32_t>{30, -30, 50}));
    EXPECT_EQ(m.roundTargets.count(-2), 0u);
    // maxRound is the index of the last round, so two rounds give 1.
    EXPECT_EQ(host.info.maxRound, 1);
    EXPECT_FLOAT_EQ(m.Max_Target_Z(), 80.0f);
    EXPECT_FLOAT_EQ(m.Min_Target_Z(), 40.0f);
    EXPECT_FLOAT_EQ(m.MaxTrackZ(), 100.0f);
    // The following camera reads both depths through the shooting code's lookup.
    const ITargetLookup& lookup = m;
    EXPECT_FLOAT_EQ(lookup.get_Max_Tractor_Z(), 100.0f);
    EXPECT_FLOAT_EQ(lookup.Min_Target_Z(), 40.0f);
    ASSERT_TRUE(m.missColl);
    EXPECT_EQ(m.missColl->gameObject().parent(), host.root);
    EXPECT_FLOAT_EQ(m.missColl->gameObject().transform().position().z, 210.0f);
    // The bundle caches serve the loading only and are emptied by its end.
    EXPECT_TRUE(m.cachedAb.empty() && m.cachedObj.empty());
    // Five targets are the three marks plus one ring in each of the two rounds.
    EXPECT_TRUE(log.contains("targets: field 7: 5 targets, 2 rounds"));
    // Marks stand at their distance from the mark text, on their own side.
    EXPECT_FLOAT_EQ(m.roundTargets[-1][1]->m_objShape->transform().localPosition().x, -12.0f);
}

TEST_F(TargetManagerTest, TreasureIsLoadedOnlyWithTheGoldEconomyAndNeverSetsTheNearestDepth) {
    Json gold = ringTarget("treasure_gold", 1);
    gold["components"].push_back({{"type", "TreasureTarget"}});
    writeTemplate("treasure_gold", gold);
    // Depth 5 is nearer than the ring at 40, so a treasure that counted would pull the minimum
    // down to 5.
    addRow(1, "treasure_gold", 0, 1)->PosZ = 5;
    ringRow(101, 40);
    addGroup(1, {101});
    addRoundFactor(9, 0, "1");
    TargetManager& off = manager();
    off.load(nullptr, field(7, 9), nullptr, TreasureManager::Instance());
    EXPECT_EQ(off.roundTargets.count(-2), 0u);

    // The switch comes before the next manager loads, because it decides during load whether
    // treasure rows are taken in.
    capital(true);
    TargetManager& on = manager();
    on.load(nullptr, field(7, 9), nullptr, TreasureManager::Instance());
    EXPECT_EQ(roundIds(on, -2), std::vector<int32_t>{1});
    ASSERT_EQ(on.treasureTargets.count(TreasureType::Treasure_Gold), 1u);
    EXPECT_TRUE(on.treasureTargets[TreasureType::Treasure_Gold]->isTreasure());
    EXPECT_FLOAT_EQ(on.Min_Target_Z(), 40.0f);
    // The treasure manager receives the depth range of the ordinary targets, here a single ring
    // and so 40 for both ends.
    EXPECT_EQ(TreasureManager::Instance()->minZ, 40);
    EXPECT_EQ(TreasureManager::Instance()->maxZ, 40);
    EXPECT_EQ(TreasureManager::Instance()->vexaTreasureObjects.count(TreasureType::Treasure_Gold), 1u);
    EXPECT_FALSE(TreasureManager::Instance()->createTreasure());

    // The treasure joins a round by its kind; it stays in its own round too.
    on.switchRoundTarget(-2, 0, TreasureType::Treasure_Cash);
    EXPECT_EQ(roundIds(on, 0), std::vector<int32_t>{101});
    on.switchRoundTarget(-2, 0, TreasureType::Treasure_Gold);
    EXPECT_EQ(roundIds(on, 0), (std::vector<int32_t>{101, 1}));
    EXPECT_EQ(roundIds(on, -2), std::vector<int32_t>{1});
    on.switchRoundTarget(-2, 4, TreasureType::Treasure_Gold); // no round 4: nothing
    EXPECT_EQ(on.roundTargets.count(4), 0u);
}

TEST_F(TargetManagerTest, MarkTextsLoadTheirDistancesBothSidesOrNothing) {
    for (int id : {30, -30, 50, -50, 70, -70})
        addRow(id, "cmsdistancesign@" + std::to_string(std::abs(id)), 0, 0);
    struct Case {
        std::optional<std::string> mark;
        std::vector<int32_t> loaded;
    };
    // The largest distance named acts as a ceiling: "50" also brings in the marks at 30, and "29"
    // stays below every mark. What follows @ does not change which marks load. One unreadable
    // distance, as in "30,abc", cancels the whole text.
    const Case cases[] = {
        {"30,50,70", {30, -30, 50, -50, 70, -70}},
        {"70@4@1", {30, -30, 50, -50, 70, -70}},
        {"50", {30, -30, 50, -50}},
        {"29", {}},
        {"30,abc", {}},
        {"NONE", {}},
        {"", {}},
        {std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // A fresh manager for each case, so marks from the case before cannot add up.
        TargetManager& m = manager();
        m.LoadMarkTargets(c.mark);
        EXPECT_EQ(roundIds(m, -1), c.loaded) << c.mark.value_or("<none>");
    }
}

TEST_F(TargetManagerTest, TheGroupChoiceFollowsTheSeedNotTheEngineRandom) {
    // Each group holds exactly one row, 201 to 203, so the row found in a round tells which group
    // was picked.
    for (int g = 1; g <= 3; ++g) {
        ringRow(200 + g, 10.0f * g);
        addGroup(g, {200 + g});
    }
    for (int r = 0; r < 6; ++r)
        addRoundFactor(9, r, "1,2,3");
    std::vector<int32_t> first;
    for (int run = 0; run < 2; ++run) {
        // The engine's generator gets a different seed in each run, 1 and then 978, while the
        // host's seed stays 4321. A pick that drew on the engine's generator could differ between
        // the runs.
        world->random().seed(static_cast<std::uint64_t>(run) * 977 + 1);
        FakeHost seeded(4321);
        seeded.root = host.root;
        TargetManager m(&seeded);
        m.load(nullptr, field(7, 9), nullptr, nullptr);
        std::vector<int32_t> picked;
        // at() throws on an empty round, so a round that failed to load ends the test instead of
        // reading past the list.
        for (int r = 0; r < 6; ++r)
            picked.push_back(roundIds(m, r).at(0));
        // Repeats the pick outside the manager: same seed, same Init, and the round number as the
        // index of the draw. The draw is capped at 2, the last of three groups, so a draw of 2 or
        // 3 both give row 200 + 1 + 2 = 203.
        RandomGenerator expected(4321);
        expected.Init(50);
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(picked[r], 200 + 1 + std::min(expected.GetRange(r, 0, 3), 2)) << r;
        if (run == 0)
            first = picked;
        else
            EXPECT_EQ(picked, first);
    }
}

TEST_F(TargetManagerTest, BadGroupTextsAndEmptyRoundGroupsLoadNothingAndSayWhy) {
    ringRow(101, 40);
    // Row 999 does not exist; it is reported and skipped while 101 from the same group still
    // loads.
    addGroup(1, {101, 999});
    // Round 0 cannot be read and stays absent, but it must not stop round 1 from loading.
    addRoundFactor(9, 0, "x");
    addRoundFactor(9, 1, "1");
    engine::log::Capture log;
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    EXPECT_EQ(m.roundTargets.count(0), 0u);
    EXPECT_EQ(roundIds(m, 1), std::vector<int32_t>{101});
    EXPECT_TRUE(log.contains("target group \"x\" is not a number"));
    EXPECT_TRUE(log.contains("no target row 999"));

    log.clear();
    TargetManager& empty = manager();
    empty.load(nullptr, field(8, 77, "30"), nullptr, nullptr);
    EXPECT_TRUE(log.contains("field 8: round-factor group 77 has no rows"));
    // The backstop is made even when the field has no rounds, so arrows still have something
    // behind the targets to hit.
    EXPECT_TRUE(empty.missColl);
}

TEST_F(TargetManagerTest, ChildrenGoUnderTheirNodesAndRoundChildrenIntoLaterRounds) {
    Json owner = ringTarget("owner", 1);
    owner["children"].push_back({{"name", "a"}, {"position", {0, 0, 10}}});
    owner["children"].push_back({{"name", "n0"}});
    // Entry i of roundTargetIds belongs to i rounds after the owner's own: 304 joins round 0,
    // while 305 and 306 go to round 1. Only one node is listed, so just the first entry has a
    // place under the owner.
    owner["components"].push_back(
        {{"type", "TargetChild"},
         {"fields",
          {{"nodes", {"n0"}}, {"roundTargetIds", {"304", "305#bad#306"}}, {"roundIntervals", {5.0, 6.0}}}}});
    writeTemplate("owner", owner);
    Row row = addRow(301, "owner", 2, 1);
    row->PosZ = 30;
    // Child ids and node names are matched by position. 302 goes with "a", the unreadable x is
    // skipped with its empty name, and 303 has an empty name too and hangs directly under the
    // owner.
    row->Child = "302#x#303";
    row->cNode = "a##";
    ringRow(302, 5);
    ringRow(303, 1);
    for (int id : {304, 305, 306})
        ringRow(id, 2);
    addGroup(1, {301});
    addRoundFactor(9, 0, "1");
    engine::log::Capture log;
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    // The order is part of the check: the owner, then its children, then the round child.
    EXPECT_EQ(roundIds(m, 0), (std::vector<int32_t>{301, 302, 303, 304}));
    EXPECT_EQ(roundIds(m, 1), (std::vector<int32_t>{305, 306}));
    // The round table has one round only; the round children add round 1, and maxRound has to
    // follow.
    EXPECT_EQ(host.info.maxRound, 1);
    EXPECT_EQ(host.info.roundIntervals, (std::vector<float>{5.0f, 6.0f}));
    const auto& r0 = m.roundTargets[0];
    engine::GameObject* ownerGo = r0[0]->m_objShape.get();
    EXPECT_EQ(r0[1]->m_objShape->parent(), ownerGo->findDeep("a"));
    EXPECT_EQ(r0[2]->m_objShape->parent(), ownerGo);
    EXPECT_EQ(r0[3]->m_objShape->parent(), ownerGo->findDeep("n0"));
    // Without a node a round child is placed under the host's root, not under its owner.
    EXPECT_EQ(m.roundTargets[1][0]->m_objShape->parent(), host.root);
    EXPECT_TRUE(log.contains("child \"x\" is not a row id"));
    EXPECT_TRUE(log.contains("no node for round child 305"));
    // Under "a" at world z 40, PosZ 5 counts as depth 45.
    EXPECT_FLOAT_EQ(m.Max_Target_Z(), 45.0f);
}

TEST_F(TargetManagerTest, TheNearestDepthKeepsARealTargetAtZero) {
    // Depth 0 is a real value here, so "no depth yet" needs its own flag; treating 0 as unset
    // would give 10 instead.
    ringRow(101, 0);
    ringRow(102, 10);
    // This row is in no group and never loads, so its -5 must not reach the minimum.
    ringRow(103, -5, 2);
    addGroup(1, {101, 102});
    addRoundFactor(9, 0, "1");
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    EXPECT_TRUE(m.hasMin_Target_Z());
    EXPECT_FLOAT_EQ(m.Min_Target_Z(), 0.0f);
    m.LoadTree(addRow(104, "ring", 2, 1), nullptr, 0, "");
    m.LoadTree(m.roundTargets[0][0]->m_targetData, nullptr, 0, "");
    TargetManager& neg = manager();
    neg.LoadTree(addRow(105, "deco", 2, 1), nullptr, 0, ""); // not real: ignored
    // A negative depth counts as well: the minimum goes below 0 instead of stopping there.
    neg.LoadTree(ringRow(106, -5), nullptr, 0, "");
    EXPECT_FLOAT_EQ(neg.Min_Target_Z(), -5.0f);
}

TEST_F(TargetManagerTest, RebornChainsLinkTheFirstFreeSuccessorAndStopAtARepeatedRow) {
    // With die rule 1 or 2 the successor named by ReID is loaded along with the row, so 402
    // appears although no group lists it.
    Row a = ringRow(401, 20);
    a->DieRule = 1;
    a->ReID = 402;
    Row b = ringRow(402, 30);
    b->DieRule = 1;
    b->ReID = 401; // leads back: the chain stops
    b->RX = 10;
    Row self = ringRow(403, 20);
    self->DieRule = 2;
    // The shortest loop, a row that names itself; it must load once and stay without a successor.
    self->ReID = 403;
    // Two rows want the same successor but only one 405 is loaded. The first in the list, 404,
    // gets it and 406 goes without.
    for (int id : {404, 406}) {
        Row r = ringRow(id, 20);
        r->DieRule = 4; // linked, but the chain is not loaded with it
        r->ReID = 405;
    }
    ringRow(405, 50);
    addGroup(1, {401, 403, 404, 406, 405});
    addRoundFactor(9, 0, "1");
    engine::log::Capture log;
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    // 402 stands directly behind 401, since the chain is loaded before the next row of the group.
    EXPECT_EQ(roundIds(m, 0), (std::vector<int32_t>{401, 402, 403, 404, 406, 405}));
    EXPECT_TRUE(log.contains("row 401: the reborn chain comes back to this row"));
    EXPECT_TRUE(log.contains("row 403: the reborn chain comes back to this row"));
    const auto& r0 = m.roundTargets[0];
    // The links are weak pointers, so they must be locked for reading, and two linked targets do
    // not keep each other alive.
    EXPECT_EQ(r0[0]->nextTarObj.lock(), r0[1]);
    EXPECT_EQ(r0[1]->prevTarObj.lock(), r0[0]);
    EXPECT_TRUE(r0[1]->nextTarObj.expired()); // never back into its own chain
    EXPECT_TRUE(r0[2]->nextTarObj.expired()); // never itself
    EXPECT_EQ(r0[3]->nextTarObj.lock(), r0[5]);
    EXPECT_TRUE(r0[4]->nextTarObj.expired()); // the only 405 is taken
    // Successors are parked at one common place whatever depth their rows give, 30 for 402 and 50
    // for 405. The rotation from the row is kept, as the angle of 10 below shows.
    EXPECT_NEAR(glm::distance(r0[1]->getWorldPos(), engine::vec3(0, -10, -10)), 0.0f, 1e-4f);
    EXPECT_NEAR(r0[1]->m_objShape->transform().eulerAngles().x, 10.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(r0[5]->getWorldPos(), engine::vec3(0, -10, -10)), 0.0f, 1e-4f);
}

TEST_F(TargetManagerTest, PostProcessingWidensBoundsAndGreysMarksTheFieldDoesNotName) {
    Json ring = ringTarget("wide", 1);
    ring["children"].push_back(
        {{"name", "skin"},
         {"components", Json::array({{{"type", "MeshFilter"}, {"fields", {{"mesh", "Primitives/Box"}}}}})}});
    // The gather names the node whose mesh filter is to be widened.
    ring["components"].push_back(
        {{"type", "TargetRendererGather"}, {"fields", {{"all_MeshFilter", {"skin"}}}}});
    writeTemplate("wide", ring);
    addRow(101, "wide", 2, 1);
    addRow(30, "cmsdistancesign@30", 0, 0);
    addRow(50, "cmsdistancesign@50", 0, 0);
    addGroup(1, {101});
    addRoundFactor(9, 0, "1");
    TargetManager& m = manager();
    // 50 is the ceiling, so the mark at 30 still loads, but it is not named in the text and
    // therefore turns grey.
    m.load(nullptr, field(7, 9, "50@8"), nullptr, nullptr);
    auto* filter = m.roundTargets[0][0]->m_objShape->findDeep("skin")->get<engine::MeshFilter>();
    const engine::Bounds b = filter->mesh()->bounds;
    // Only the reported bounds are checked: x reads 100 while y stays at 1, so the widening does
    // not apply to every axis, and the centre remains at the origin.
    EXPECT_FLOAT_EQ(b.size.x, 100.0f);
    EXPECT_FLOAT_EQ(b.size.y, 1.0f);
    EXPECT_EQ(b.center, engine::vec3(0.0f));
    // The two keywords are a pair, so a grey mark must have one switched on and the other switched
    // off.
    auto grey = [](const std::shared_ptr<TargetObject>& t) {
        auto mat = t->m_objShape->get<engine::MeshRenderer>()->material();
        return mat->isKeywordEnabled("GRAY_ON") && !mat->isKeywordEnabled("GRAY_OFF");
    };
    const auto& marks = m.roundTargets[-1];
    // Asserted first, because the checks below index into the list and rely on this order.
    ASSERT_EQ(ids(marks), (std::vector<int32_t>{30, 50}));
    EXPECT_TRUE(grey(marks[0]));
    EXPECT_FALSE(grey(marks[1]));
}

TEST_F(TargetManagerTest, RandomOneTargetsAreReleasedOneARoundOnceAllWereHit) {
    for (int id : {501, 502, 503})
        ringRow(id, 20, 64);
    addGroup(1, {501, 502, 503});
    addRoundFactor(9, 0, "1");
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    ASSERT_EQ(m.roundRandomTargets[0].size(), 3u);
    // A copy, because showRoundTarget moves waiting targets out of the round's pool and the test
    // still needs all three in their first order.
    auto pool = m.roundRandomTargets[0];
    m.showRoundTarget(0);
    for (const auto& t : pool)
        EXPECT_FALSE(t->IsWait());
    // Setting the wait flag stands for a hit on this kind of target.
    pool[0]->IsWait(true);
    pool[1]->IsWait(true);
    m.showRoundTarget(0);
    EXPECT_EQ(m.waitTargets.size(), 2u);
    EXPECT_TRUE(pool[0]->IsWait() && pool[1]->IsWait()); // one left in the pool: none released
    pool[2]->IsWait(true);
    std::vector<TargetObject*> released;
    // The first pass moves the third target into the waiting list, which empties the pool and
    // starts the releases. Each pass then frees one target, and setting it to wait again stands
    // for the next hit.
    for (int round = 0; round < 4; ++round) {
        m.showRoundTarget(0);
        for (const auto& t : m.waitTargets)
            if (!t->IsWait()) {
                released.push_back(t.get());
                t->IsWait(true);
            }
    }
    ASSERT_EQ(m.waitTargets.size(), 3u);
    const auto& w = m.waitTargets;
    // Releases go through the waiting list in order and wrap round: 0, 1, 2 and then 0 again.
    EXPECT_EQ(released, (std::vector<TargetObject*>{w[0].get(), w[1].get(), w[2].get(), w[0].get()}));
}

TEST_F(TargetManagerTest, RoundsClearCarryAndFire) {
    ringRow(601, 20);
    ringRow(602, 20);
    addRow(603, "deco", 2, 1);
    addGroup(1, {601, 602, 603});
    addGroup(2, {603});
    addRoundFactor(9, 0, "1");
    addRoundFactor(9, 1, "2");
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    // A round that does not exist counts as cleared.
    EXPECT_TRUE(m.checkRoundTarget(5));
    EXPECT_TRUE(m.checkRoundTarget(1)); // decorations never hold a round open
    EXPECT_FALSE(m.checkRoundTarget(0));
    m.showRoundTarget(0);
    // The return value counts the targets that fired: both rings, but not the decoration. An
    // unknown round gives 0.
    EXPECT_EQ(m.roundFire(0), 2);
    EXPECT_EQ(m.roundFire(9), 0);
    m.roundTargets[0][0]->IsDead(true);
    m.roundToNextRound(0);
    // The living targets are appended behind what round 1 already had. The dead 601 is left out,
    // and 603 appears twice: round 1's own copy and the one carried over.
    EXPECT_EQ(roundIds(m, 1), (std::vector<int32_t>{603, 602, 603}));
    m.roundToNextRound(1); // the last round: nothing to carry into
    EXPECT_EQ(m.roundTargets.count(2), 0u);
    // With both rings dead only the decoration is alive, so round 0 counts as cleared.
    m.roundTargets[0][1]->IsDead(true);
    EXPECT_TRUE(m.checkRoundTarget(0));
    // No target here has the penetrable attribute, and round 5 does not exist; both answer false.
    EXPECT_FALSE(m.isInteractive(0));
    EXPECT_FALSE(m.isInteractive(5));
}

TEST_F(TargetManagerTest, PenetrableCollidersSwitchOffAndOnForTheAim) {
    ringRow(701, 20, 4);
    ringRow(702, 20, 2);
    addGroup(1, {701, 702});
    addRoundFactor(9, 0, "1");
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    // One penetrable target, 701 with attribute 4, is enough to make the round interactive.
    EXPECT_TRUE(m.isInteractive(0));
    auto enabled = [](const std::shared_ptr<TargetObject>& t) {
        return t->m_objShape->findDeep("1")->get<engine::Collider>()->enabled();
    };
    // Only penetrable targets are switched; the ring of 702 keeps its collider on throughout.
    m.roundInteractiveCollision(0, false);
    EXPECT_FALSE(enabled(m.roundTargets[0][0]));
    EXPECT_TRUE(enabled(m.roundTargets[0][1]));
    m.roundTargets[0][0]->IsDead(true);
    m.roundInteractiveCollision(0, true); // a dead target stays off
    EXPECT_FALSE(enabled(m.roundTargets[0][0]));
}

TEST_F(TargetManagerTest, LookupsAnswerByColliderAndIdAndTheLiveRealTargets) {
    ringRow(801, 20);
    ringRow(802, 20);
    addRow(803, "deco", 2, 1);
    addGroup(1, {801, 802, 803});
    addRoundFactor(9, 0, "1");
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    // The shooting code reaches the manager through this static lookup and not through a
    // reference.
    EXPECT_EQ(ITargetLookup::tm(), &m);
    const auto& r0 = m.roundTargets[0];
    const engine::Collider* c = r0[1]->m_objShape->findDeep("2")->get<engine::Collider>();
    EXPECT_EQ(m.foundTarget(0, c), r0[1].get());
    // The search is limited to the round given, so a known collider under the wrong round finds
    // nothing.
    EXPECT_EQ(m.foundTarget(1, c), nullptr);
    EXPECT_EQ(m.FindObject(0, r0[0]->ID()), r0[0].get());
    EXPECT_EQ(m.FindObject(0, 1), nullptr); // blast results carry id 1: never a target
    r0[0]->IsDead(true);
    // Returns nothing for an unknown round, so it is tested before use. Dead 801 and the
    // decoration 803 are left out, which leaves 802.
    ASSERT_TRUE(m.foundRealTarget(0));
    EXPECT_EQ(ids(*m.foundRealTarget(0)), std::vector<int32_t>{802});
    EXPECT_FALSE(m.foundRealTarget(3));
    // Starts as an inverted range, so that any score in the table moves both ends: {10, 9, 8}
    // gives 8 to 10.
    int32_t lo = 100, hi = 0;
    m.getScoreRange(1, lo, hi);
    EXPECT_EQ(lo, 8);
    EXPECT_EQ(hi, 10);
    // Table 99 does not exist; the values from the call before must stay as they are.
    m.getScoreRange(99, lo, hi);
    EXPECT_EQ(lo, 8);
    // The target is already in round 0 and is added again without a check for duplicates, so the
    // three entries become four.
    m.switchRoundTarget(r0[2], 0);
    EXPECT_EQ(m.roundTargets[0].size(), 4u);
    m.switchRoundTarget(r0[2], 6);
    EXPECT_EQ(m.roundTargets.count(6), 0u);
    // The random pools have to be emptied along with the rounds, since they also hold targets.
    m.ClearAll();
    EXPECT_TRUE(m.targets.empty() && m.roundTargets.empty() && m.roundRandomTargets.empty());
}

TEST_F(TargetManagerTest, ABlastReachesTerroristsStrictlyCloserThanItsDistance) {
    Json terr = ringTarget("gunman", 1);
    terr["components"].push_back({{"type", "TargetTerrorist"}, {"fields", {{"explodeHitScore", 7}}}});
    writeTemplate("gunman", terr);
    // The three stand at x = 5, 10 and 15, so the middle one lies exactly on the blast's limit.
    for (int i = 0; i < 3; ++i) {
        Row r = addRow(901 + i, "gunman", 2, 1);
        r->PosX = 5.0f * static_cast<float>(i + 1);
    }
    addGroup(1, {901, 902, 903});
    addRoundFactor(9, 0, "1");
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    // The blast looks for its targets in the current round and adds its hits to the current shot,
    // so both must be set before the call.
    host.info.curRound = 0;
    host.info.curShoot(std::make_shared<ShootData>());
    m.BumbExplode(0, 0, 0, 10.0f, &host.info);
    const auto& results = host.info.curShoot()->listResults;
    ASSERT_EQ(results.size(), 1u); // 5 away: in; 10 away: not strictly closer
    // A blast hit has no collider and carries the fixed id 1. Its score of 7 comes from the
    // explodeHitScore field and not from the ring table.
    EXPECT_EQ(results[0]->id, 1);
    EXPECT_EQ(results[0]->hitScoreIndex, 0);
    EXPECT_EQ(results[0]->hitScore, 7);
    EXPECT_FALSE(results[0]->hitCollider);
    // Without match info there is nowhere to put the results; the call must simply return.
    m.BumbExplode(0, 0, 0, 10.0f, nullptr);
}

TEST_F(TargetManagerTest, PausesSkipTheDeadAndUnfreezeReachesPhysicalTargets) {
    writeClip("move", 2.0f);
    Json phys = ringTarget("flyer", 1);
    phys["components"].push_back({{"type", "PhysicalTarget"}});
    writeTemplate("flyer", phys);
    for (int id : {951, 952}) {
        Row r = addRow(id, "flyer", 2, 1);
        r->CtrlAniFileName = "move";
    }
    addGroup(1, {951, 952});
    addRoundFactor(9, 0, "1");
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    // Showing the round starts the move clips, whose speed the checks below read.
    m.showRoundTarget(0);
    m.roundTargets[0][1]->IsDead(true);
    // A pause sets the clip's speed to 0 and leaves it playing, so it can go on from the same
    // place. The dead target keeps speed 1.
    m.PauseRoundAnim(0);
    auto speed = [](const std::shared_ptr<TargetObject>& t) {
        return t->m_aniEventCtrl->state("move")->speed();
    };
    EXPECT_EQ(speed(m.roundTargets[0][0]), 0.0f);
    EXPECT_EQ(speed(m.roundTargets[0][1]), 1.0f);
    m.ResumeRoundAnim(0);
    EXPECT_EQ(speed(m.roundTargets[0][0]), 1.0f);
    // Unlike a pause, this ends the clip; the dead target is skipped again and goes on playing.
    m.StopRoundAnim(0);
    EXPECT_FALSE(m.roundTargets[0][0]->m_aniEventCtrl->isPlaying());
    EXPECT_TRUE(m.roundTargets[0][1]->m_aniEventCtrl->isPlaying());
    // Taken from the dead target on purpose: unfreezing must reach it although the pauses above
    // pass it by.
    PhysicalTarget* p = m.roundTargets[0][1]->m_objShape->get<PhysicalTarget>();
    p->freezeDuration = 3.0f;
    m.UnFreezeTargets();
    EXPECT_EQ(p->freezeDuration, 0.0f);
}

TEST_F(TargetManagerTest, DeathRulesResetRoundZeroOrLoadAFreshCopy) {
    Row reborn = ringRow(1001, 20);
    // Rule 2 resets the targets of round 0 in place, while rule 4 below loads another copy of the
    // row.
    reborn->DieRule = 2;
    Row always = ringRow(1002, 20);
    always->DieRule = 4;
    addGroup(1, {1001, 1002});
    addRoundFactor(9, 0, "1");
    TargetManager& m = manager();
    m.load(nullptr, field(7, 9), nullptr, nullptr);
    m.showRoundTarget(0);
    ShootData sd;
    auto kill = [&](const std::shared_ptr<TargetObject>& t) {
        const engine::Collider* c = t->m_objShape->findDeep("1")->get<engine::Collider>();
        auto sr = ShootResult::GetData(t->ID(), 0, 10, const_cast<engine::Collider*>(c), {}, {}, {}, 0);
        // The manager is passed along here because the death rules act on the whole round and not
        // just on the target that was hit.
        t->OnCollider(sd, *sr, 0, &m);
    };
    // Copies of the shared pointers, since the second kill appends to this list and could
    // invalidate references into it.
    auto first = m.roundTargets[0][0];
    auto second = m.roundTargets[0][1];
    kill(first);
    EXPECT_TRUE(first->IsDead());
    // One death with rule 2 marks both targets of round 0, not only the one that died.
    EXPECT_TRUE(first->animFirstPlay && second->animFirstPlay);
    kill(second);
    // The fresh copy goes to the end and the dead target keeps its place, so the indexes of
    // earlier entries do not shift.
    ASSERT_EQ(roundIds(m, 0), (std::vector<int32_t>{1001, 1002, 1002}));
    EXPECT_EQ(m.roundTargets[0][2]->m_objShape->parent(), host.root);
    EXPECT_FALSE(m.roundTargets[0][2]->IsDead());
}

TEST_F(TargetManagerTest, TheCurrentManagerGoesWithTheSceneThatMadeIt) {
    world->scenes().add("Shoot", [](engine::Scene&) {});
    world->scenes().add("Game", [](engine::Scene&) {});
    ASSERT_TRUE(world->scenes().load("Shoot"));
    // With a host, Instance creates the manager inside the current scene; with null it only
    // returns the one that exists, or null.
    TargetManager* m = TargetManager::Instance(&host);
    ASSERT_TRUE(m);
    EXPECT_EQ(TargetManager::Instance(nullptr), m);
    EXPECT_EQ(ITargetLookup::tm(), m);
    // Loading another scene destroys the manager, so m dangles from here on and must not be used.
    // Both ways of reaching it have to answer null.
    ASSERT_TRUE(world->scenes().load("Game"));
    EXPECT_EQ(TargetManager::Instance(nullptr), nullptr);
    EXPECT_EQ(ITargetLookup::tm(), nullptr);
}

} // namespace
} // namespace targettest
