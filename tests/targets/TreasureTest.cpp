// Treasure registration, the per-match reset, pause and resume, the appearance
// with its seeded place, hits down to the blast, and the paid rewards.

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "src/core/RandomGenerator.h"
#include "src/core/VexaAnimUtility.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/ArrowObject.h"
#include "src/targets/TargetObject.h"
#include "src/targets/Treasure.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

// Fixture for the treasure tests. The manager comes from Instance() and outlives a single test, so
// SetUp puts its registrations, its counters and its total back to a known state before any
// treasure is built. The two templates differ in name and kind alone, which lets a test compare
// gold with cash.
class TreasureTest : public TargetWorld {
protected:
    void SetUp() override {
        TargetWorld::SetUp();
        // Two seconds long: the appearance test steps the clock to either side of this length to
        // catch the end.
        writeClip("fly", 2.0f, 4.0f);
        writeClip("spin", 1.0f);
        addScores(1, {10});
        mgr = TreasureManager::Instance();
        // Registrations left by an earlier test would point at objects of a world that is gone, so
        // they are dropped before initData.
        mgr->vexaTreasureObjects.clear();
        mgr->initData(0, 0, nullptr);
        // The running total needs its own reset, because initData clears the received counts but
        // leaves the total as it was.
        mgr->totalGain(0);
        writeTreasure("treasure_gold", TreasureType::Treasure_Gold);
        writeTreasure("treasure_cash", TreasureType::Treasure_Cash);
    }
    void writeTreasure(const std::string& name, TreasureType type) {
        Json tpl = ringTarget(name, 1);
        // The fields name children of the template: "root" is the part that is shown and hidden,
        // "boom" the blast. The reward of 300 is what the blowing-up test expects to be paid.
        tpl["components"].push_back({{"type", "TreasureTarget"},
                                     {"fields",
                                      {{"tType", static_cast<int>(type)},
                                       {"reward", 300},
                                       {"rootTrans", "root"},
                                       {"gExplorePs", "boom"}}}});
        // With playAutomatically off, a clip that is found playing was started by the treasure's
        // own code and not by the component.
        tpl["children"][1]["components"] =
            Json::array({{{"type", "Animation"},
                          {"fields",
                           {{"clips", {"Prefabs/AnimationClips/fly", "Prefabs/AnimationClips/spin"}},
                            {"playAutomatically", false}}}}});
        // The blast starts inactive and has a nested system, so a test can tell that the hit
        // activates it and that play reaches the children too.
        tpl["children"].push_back(
            {{"name", "boom"},
             {"active", false},
             {"components", Json::array({{{"type", "ParticleSystem"}}})},
             {"children", Json::array({{{"name", "sparks"},
                                        {"components", Json::array({{{"type", "ParticleSystem"}}})}}})}});
        writeTemplate(name, tpl);
    }
    // A registered treasure of the row's template and lives.
    TreasureTarget* treasure(int32_t id, const std::string& res, int32_t life = 1) {
        // The last argument of addRow becomes the treasure's curHp once it is registered: a row
        // with 3 lives needs three hits.
        auto t = TargetObject::GetTarget(&host, addRow(id, res, 2, life), host.root, "treasure", nullptr,
                                         false, false);
        EXPECT_TRUE(t);
        if (!t)
            return nullptr;
        // The treasure refers to its target through tarObj, which has to be locked, so the fixture
        // holds the owning pointer for the length of the test. keep[0] is the first treasure made,
        // keep[1] the second.
        keep.push_back(t);
        mgr->init(t);
        return t->m_objShape->get<TreasureTarget>();
    }
    // Gives -1 when there is no player proxy, a value that can't be mistaken for an empty purse.
    int32_t gold() {
        auto* p = Tarvo::Data::DataCore::Instance()->getNetworkProxy<Tarvo::Data::PlayerProxy>();
        return p ? static_cast<int32_t>(p->curGold()) : -1;
    }
    // The play speed of "fly": 1 while running, 0 while paused, and -1 if the animation or its
    // state is missing, so a broken set-up doesn't read as a pause.
    static float speedOf(TreasureTarget* t) {
        engine::AnimationState* s = t->anim ? t->anim->state("fly") : nullptr;
        return s ? s->speed() : -1.0f;
    }

    TreasureManager* mgr = nullptr;
    std::vector<std::shared_ptr<TargetObject>> keep;
};

TEST_F(TreasureTest, RegistrationTakesTheTargetAndALaterOneReplacesAGoneOneIsAbsent) {
    capital(true);
    EXPECT_TRUE(mgr->enable());
    TreasureTarget* first = treasure(1, "treasure_gold", 3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->treasureMgr, mgr);
    EXPECT_EQ(first->curHp, 3);
    EXPECT_FALSE(first->Exist());
    EXPECT_EQ(first->tarObj.lock(), keep[0]);
    EXPECT_EQ(first->anim.get(), keep[0]->m_objShape->findDeep("ctrl")->get<engine::Animation>());

    // Same kind as the first, so it takes over that kind's single slot. Destroying it must leave
    // the slot reading null, not the first treasure again and not a dead pointer.
    TreasureTarget* second = treasure(2, "treasure_gold");
    EXPECT_EQ(mgr->registered(TreasureType::Treasure_Gold), second);
    engine::GameObject::destroyImmediate(&second->gameObject());
    EXPECT_EQ(mgr->registered(TreasureType::Treasure_Gold), nullptr);

    mgr->receivedTimes[TreasureType::Treasure_Gold] = 2;
    // The bounds go in with the larger one first and are stored just as given; putting them in
    // order is left to appear().
    mgr->initData(60, 20, &host.rng);
    EXPECT_EQ(mgr->receivedTimes.at(TreasureType::Treasure_Gold), 0);
    EXPECT_EQ(mgr->receivedTimes.at(TreasureType::Treasure_Cash), 0);
    EXPECT_EQ(mgr->minZ, 60);
    EXPECT_EQ(mgr->maxZ, 20);
    EXPECT_EQ(mgr->random, &host.rng);
    EXPECT_FALSE(mgr->createTreasure());
    mgr->saveCache();
    capital(false);
    EXPECT_FALSE(mgr->enable());
}

TEST_F(TreasureTest, AppearDrawsZThenXAndAgainOnlyResumes) {
    TreasureTarget* t = treasure(1, "treasure_gold");
    ASSERT_TRUE(t);
    // Hidden by hand, so that finding it active later proves that appear() switched it on.
    keep[0]->m_objShape->findDeep("root")->setActive(false);
    // Twin generators with the same seed and the same Init. Drawing from the second in the
    // expected order, z before x, predicts the position; a swapped order or an extra draw would
    // make the two disagree.
    RandomGenerator rng(77), same(77);
    rng.Init(50);
    same.Init(50);
    // The bounds 60 and 20 are put in order as 20 and 60, then both move up by 10. The result is
    // false for a fresh appearance and true when the treasure was already out.
    EXPECT_FALSE(t->appear(60, 20, &rng)); // swapped: z in [30, 70]
    const int32_t z = same.GetRange(30, 70);
    const int32_t x = same.GetRange(-8, 8);
    EXPECT_EQ(t->gameObject().transform().position(), engine::vec3(x, 0, z));
    EXPECT_TRUE(t->Exist());
    EXPECT_TRUE(keep[0]->m_objShape->findDeep("root")->activeSelf());
    EXPECT_TRUE(t->anim->isPlaying("fly"));

    // Paused first, so that a speed of 1 after the second call shows that it resumed the clip.
    VexaAnimUtility::SafePause(t->anim.get());
    EXPECT_TRUE(t->appear(60, 20, &rng));
    EXPECT_EQ(rng.index(), same.index()) << "no draw while out";
    EXPECT_FLOAT_EQ(speedOf(t), 1.0f);

    // 1.9 s is short of the 2 s clip and 2.1 s is past it, so the treasure has to go between the
    // two steps.
    stepSeconds(1.9f);
    EXPECT_TRUE(t->Exist());
    stepSeconds(0.2f);
    EXPECT_FALSE(t->Exist()) << "onEnd after the first clip's length";
}

TEST_F(TreasureTest, PauseAndResumeTheGoldOneOnlyWhileOutAndOn) {
    TreasureTarget* goldT = treasure(1, "treasure_gold");
    TreasureTarget* cash = treasure(2, "treasure_cash");
    ASSERT_TRUE(goldT && cash);
    RandomGenerator rng(5);
    rng.Init(10);
    goldT->appear(10, 20, &rng);
    cash->appear(10, 20, &rng);

    mgr->pauseTreasure(); // the economy is off
    EXPECT_FLOAT_EQ(speedOf(goldT), 1.0f);
    capital(true);
    mgr->pauseTreasure();
    EXPECT_FLOAT_EQ(speedOf(goldT), 0.0f);
    EXPECT_FLOAT_EQ(speedOf(cash), 1.0f);
    mgr->resumeTreasure();
    EXPECT_FLOAT_EQ(speedOf(goldT), 1.0f);

    // Ended by hand: from here on the gold one is registered but not out, and a pause must pass it
    // by.
    goldT->onEnd();
    mgr->pauseTreasure();
    EXPECT_FLOAT_EQ(speedOf(goldT), 1.0f) << "not out: no pause";
    EXPECT_EQ(TreasureControl::Instance(), mgr);
}

TEST_F(TreasureTest, TheLastHitBlowsItUpPaysAndLetsTheArrowGo) {
    TreasureTarget* t = treasure(1, "treasure_gold", 3);
    ASSERT_TRUE(t);
    RandomGenerator rng(5);
    rng.Init(10);
    t->appear(10, 20, &rng);
    engine::GameObject* root = keep[0]->m_objShape->findDeep("root");
    // An arrow stuck in the target hangs under the root. The blast hides that root, so the arrow
    // has to be detached first or it would stay a child of a hidden object.
    engine::GameObject& arrow = engine::GameObject::create("arrow", root);
    arrow.add<ArrowObject>();
    const int32_t before = gold();

    // Two of three lives: it is still out, one life is left and nothing has been paid.
    t->OnHit();
    t->OnHit();
    EXPECT_TRUE(t->Exist());
    EXPECT_EQ(t->curHp, 1);
    EXPECT_EQ(mgr->totalGain(), 0);
    t->OnHit();
    EXPECT_FALSE(t->Exist());
    EXPECT_FALSE(t->anim->isPlaying());
    engine::GameObject* boom = keep[0]->m_objShape->findDeep("boom");
    EXPECT_TRUE(boom->activeSelf());
    EXPECT_TRUE(boom->get<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(boom->findDeep("sparks")->get<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(arrow.parent(), nullptr);
    EXPECT_FALSE(arrow.activeSelf());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(mgr->totalGain(), 300);
    EXPECT_EQ(gold(), before + 300);
    // The timed end set up by appear() must be cancelled by the blast, or it would still fire on a
    // treasure that has already gone.
    EXPECT_FALSE(t->isCallPending("onEnd"));
}

TEST_F(TreasureTest, RewardsStopAtEachKindsLimitAndCashPaysNothing) {
    const int32_t before = gold();
    // Trace with 100 a time: gold pays twice, to 200, and its third try changes neither total nor
    // count. Cash counts once, adds nothing to the total, and its second try isn't counted.
    struct Step {
        TreasureType type;
        int32_t wantGain, wantTimes;
    } steps[] = {
        {TreasureType::Treasure_Gold, 100, 1}, {TreasureType::Treasure_Cash, 100, 1},
        {TreasureType::Treasure_Gold, 200, 2}, {TreasureType::Treasure_Gold, 200, 2},
        {TreasureType::Treasure_Cash, 200, 1},
    };
    for (const Step& s : steps) {
        mgr->gainTreasure(s.type, 100);
        EXPECT_EQ(mgr->totalGain(), s.wantGain);
        EXPECT_EQ(mgr->receivedTimes[s.type], s.wantTimes);
    }
    EXPECT_EQ(gold(), before + 200);
    // The counts are back at zero, so gold pays again, and the 5 lands on top of the 200 that
    // initData left in place.
    mgr->initData(0, 0, nullptr);
    mgr->gainTreasure(TreasureType::Treasure_Gold, 5);
    EXPECT_EQ(mgr->totalGain(), 205) << "the total is the shoot screen's to reset";
}

} // namespace
} // namespace targettest
