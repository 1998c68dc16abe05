// Building a target from its row and template: name, parent, pose, rings,
// clips and marks.

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "src/targets/TargetManager.h"
#include "src/targets/TargetObject.h"
#include "src/targets/Treasure.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

// Writes templates, clips and table rows, has TargetObject::GetTarget turn them into a target, and
// reads the result back from its fields and scene objects. The files and scores a test relies on
// are in place before build() runs, since names are resolved there. A target that cannot be built
// comes back as an empty pointer, while a missing clip or score group still yields a target and a
// log line.
class TargetBuildTest : public TargetWorld {
protected:
    // A null parent falls back to the host's root. That is separate from noParent, which is handed
    // on unchanged and decides how the row's angles are applied.
    std::shared_ptr<TargetObject> build(const Row& row, engine::GameObject* parent,
                                        const std::string& mark = "", bool noParent = false) {
        return TargetObject::GetTarget(&host, row, parent ? parent : host.root, mark, nullptr, noParent,
                                       false);
    }
};

TEST_F(TargetBuildTest, NamedPlacedScaledAndWaitingUnderItsParent) {
    writeTemplate("ring", ringTarget("ring", 3));
    addScores(1, {10, 9, 8});
    Row row = addRow(5, "ring");
    row->PosX = 1, row->PosY = 2, row->PosZ = 30;
    row->RY = 90;
    row->Scale = 2;
    engine::GameObject& parent = engine::GameObject::create("Parent", host.root);
    // The turned parent tells local angles from world ones: RY 90 stays 90 locally, which is 135
    // in the world. The noParent build below must read 90 in the world instead.
    parent.transform().localEulerAngles({0, 45, 0});
    auto t = build(row, &parent);
    ASSERT_TRUE(t);
    engine::GameObject* go = t->m_objShape.get();
    EXPECT_EQ(go->name(), "ring");
    // A shape without a treasure is no treasure to the following camera.
    EXPECT_FALSE(static_cast<IShotTarget&>(*t).hitTreasure());
    // The component is added after the build and the answer changes at once, so hitTreasure()
    // looks at the shape when called and does not keep a result from the build.
    go->add<TreasureTarget>();
    EXPECT_TRUE(static_cast<IShotTarget&>(*t).hitTreasure());
    EXPECT_EQ(go->parent(), &parent);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(t->IsWait());
    EXPECT_FALSE(t->IsDead());
    EXPECT_TRUE(t->animFirstPlay);
    EXPECT_EQ(go->transform().localPosition(), engine::vec3(1, 2, 30));
    EXPECT_NEAR(go->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(go->transform().localScale(), engine::vec3(2.0f));
    EXPECT_EQ(t->ID(), static_cast<int32_t>(go->instanceId()));

    // Without a parent of its own the angles are world angles.
    auto free = build(row, nullptr, "", true);
    EXPECT_NEAR(free->m_objShape->transform().eulerAngles().y, 90.0f, 1e-3f);
}

// Ring names count from 1 and score indexes from 0: collider "2" gives index 1, and with scores 7,
// 10, 9 that is 10. Looking up a score value instead gives a position counted from 1, so 9 is at
// 3. Mixing the two lookups shifts the ring by one.
TEST_F(TargetBuildTest, RingsFromColliderNamesAndShatterFromTheLargestScore) {
    writeTemplate("ring", ringTarget("ring", 3));
    addScores(1, {7, 10, 9});
    auto t = build(addRow(5, "ring"), nullptr);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isRealTarget());
    EXPECT_EQ(t->m_dicScoreColliders.size(), 3u);
    engine::GameObject* ring2 = t->m_objShape->findDeep("2");
    const engine::Collider* c2 = ring2->get<engine::Collider>();
    EXPECT_TRUE(t->FindCollider(c2));
    EXPECT_EQ(t->getScoreIndex(c2), 1);
    EXPECT_EQ(t->getScoreIndex(static_cast<const engine::Collider*>(nullptr)), -1);
    EXPECT_EQ(t->getScore(1), 10);
    EXPECT_EQ(t->getScore(3), -1);
    EXPECT_EQ(t->getScoreIndex(9), 3); // 1-based
    EXPECT_EQ(t->getScoreIndex(4), -1);
    // Shatter points start at the largest score, 10, neither the first one, 7, nor the sum, 26.
    EXPECT_EQ(t->m_shatter(), 10);
    EXPECT_EQ(t->m_totalShatter, 10);
    EXPECT_EQ(t->transCenter(), t->m_objShape.get());
    EXPECT_EQ(t->m_transArrowRoot.get(), t->m_objShape->findDeep("root"));
}

TEST_F(TargetBuildTest, ListedCollidersOnlyAndNoScoreGroupLogged) {
    Json tpl = ringTarget("ring", 3);
    // The template has three rings, but a collider list restricts the target to those it names,
    // here one.
    tpl["components"][0]["fields"]["colliders"] = Json::array({"body/score/3"});
    tpl["components"][0]["fields"]["shape"]["center"] = "body";
    writeTemplate("ring", tpl);
    // The capture must exist before build(), which is where the missing score group is logged.
    engine::log::Capture log;
    auto t = build(addRow(8, "ring"), nullptr);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->m_dicScoreColliders.size(), 1u);
    EXPECT_EQ(t->transCenter(), t->m_objShape->findDeep("body"));
    EXPECT_EQ(t->getScore(0), -1);
    EXPECT_EQ(t->m_shatter(), 0);
    EXPECT_TRUE(log.contains("row 8: no score group 1"));
}

// The control clip is found under its own name, while the hit and death clips are found under
// "hit" and "death" whatever their files are called. Playback code can therefore use fixed
// aliases.
TEST_F(TargetBuildTest, ClipsUnderAliasesAndTheWaitAndStayForms) {
    writeTemplate("ring", ringTarget("ring", 1));
    writeClip("move", 2.0f);
    writeClip("fall_wait", 0.5f);
    writeClip("drop", 0.7f);
    addScores(1, {10});
    Row row = addRow(5, "ring");
    row->CtrlAniFileName = "move";
    row->Hit = "fall_wait";
    row->Death = "drop";
    auto t = build(row, nullptr);
    ASSERT_TRUE(t->m_aniEventCtrl);
    EXPECT_EQ(&t->m_aniEventCtrl->gameObject(), t->m_objShape->findDeep("ctrl"));
    EXPECT_NE(t->m_aniEventCtrl->state("move"), nullptr);
    EXPECT_FALSE(t->m_aniEventCtrl->playAutomatically());
    ASSERT_TRUE(t->m_aniHitDeath);
    EXPECT_NE(t->m_aniHitDeath->state("hit"), nullptr);
    EXPECT_NE(t->m_aniHitDeath->state("death"), nullptr);
    EXPECT_TRUE(t->bWaitWhenHited);
    EXPECT_FALSE(t->bStayWhenHited);

    // The same row is edited and built again; the flag is read from the new target, as the first
    // one keeps what its own build found.
    row->Hit = "fall_stay";
    writeClip("fall_stay", 0.5f);
    EXPECT_TRUE(build(row, nullptr)->bStayWhenHited);
}

TEST_F(TargetBuildTest, AutoPlayMakesTheControlClipTheDefault) {
    writeTemplate("ring", ringTarget("ring", 1));
    writeClip("spin", 1.0f);
    // The attribute 128 turns automatic play on. The test above builds a control clip without it
    // and gets playAutomatically() false.
    Row row = addRow(5, "ring", 128);
    row->CtrlAniFileName = "spin";
    auto t = build(row, nullptr);
    ASSERT_TRUE(t->m_aniEventCtrl && t->m_aniEventCtrl->clip());
    EXPECT_EQ(t->m_aniEventCtrl->clip()->name(), "spin");
    EXPECT_TRUE(t->m_aniEventCtrl->playAutomatically());
}

TEST_F(TargetBuildTest, MissingPiecesAreSkippedWithOneLineEach) {
    writeTemplate("ring", ringTarget("ring", 1));
    Row row = addRow(6, "ring");
    row->Hit = "nothing_here";
    engine::log::Capture log;
    auto t = build(row, nullptr);
    ASSERT_TRUE(t);
    EXPECT_TRUE(log.contains("row 6: no clip \"nothing_here\""));
    // The animation component exists even though its clip was not found, so the state is null and
    // playing it reports a length of 0.
    EXPECT_EQ(t->m_aniHitDeath->state("hit"), nullptr);
    EXPECT_EQ(t->PlayAnimation(TargetObjAniState::hit), 0.0f);

    log.clear();
    EXPECT_FALSE(build(addRow(7, "no_such_template"), nullptr));
    EXPECT_TRUE(log.contains("row 7: no template \"no_such_template\""));
    // A name that climbs out with ".." or starts at "/" gives no target, just like an unknown
    // template.
    EXPECT_FALSE(build(addRow(9, "../escape"), nullptr));
    EXPECT_FALSE(build(addRow(10, "/abs/ring"), nullptr));
}

// The text after the first '@' sets the size of x and a further part sets y; z stays as
// configured. With "30,50@12@3" and x0 4, the position (4, 2, 30) becomes (12, 3, 30). A part that
// is no number leaves its own axis alone and does not stop the other from being read.
TEST_F(TargetBuildTest, MarksStandAtTheDistanceOfTheMarkText) {
    writeTemplate("cmsdistancesign@30", plainTarget("cmsdistancesign@30"));
    struct Case {
        std::string mark;
        float x0;
        engine::vec3 expected;
    };
    const Case cases[] = {
        {"30,50@12", 4.0f, {12, 0, 30}}, // x takes the sign of the configured x
        {"30,50@12", -4.0f, {-12, 0, 30}},
        {"30,50@12@3", 4.0f, {12, 3, 30}},    // a second part gives the height
        {"30,50", 4.0f, {4, 2, 30}},          // no '@': as configured
        {"30,50@x@3", 4.0f, {4, 3, 30}},      // a bad distance keeps x
        {"30,50@12@high", 4.0f, {12, 2, 30}}, // a bad height keeps y
    };
    for (const Case& c : cases) {
        Row row = addRow(30, "cmsdistancesign@30", 0, 0);
        row->PosX = c.x0, row->PosY = 2, row->PosZ = 30;
        auto t = build(row, nullptr, c.mark);
        ASSERT_TRUE(t) << c.mark;
        EXPECT_TRUE(t->isDistanceMark());
        // Marks are active as soon as they are built, unlike the ring target in the first test,
        // which waits inactive.
        EXPECT_TRUE(t->m_objShape->activeSelf()) << c.mark;
        EXPECT_TRUE(t->m_dicScoreColliders.empty());
        EXPECT_EQ(t->m_objShape->transform().localPosition(), c.expected) << c.mark << " x0 " << c.x0;
    }
}

TEST_F(TargetBuildTest, TheSpecDistanceLooksForTheMarkNumber) {
    writeTemplate("cmsdistancesign@50", plainTarget("cmsdistancesign@50"));
    auto t = build(addRow(50, "cmsdistancesign@50", 0, 0), nullptr, "30,50");
    EXPECT_TRUE(t->theSpecDistance("30,50,70"));
    // The text passed in is what counts: this mark was built with "30,50", yet "30,70" has no 50
    // and gives false.
    EXPECT_FALSE(t->theSpecDistance("30,70"));
}

// The row's attribute is 66 + 4 + 16 = 86. In shatter mode on field 1 the 66 is taken out, leaving
// 20; with the mode off, or on field 101, all of 86 remains.
TEST_F(TargetBuildTest, ViewAttributeFollowsShatterModeAndTheChosenField) {
    writeTemplate("ring", ringTarget("ring", 1));
    auto t = build(addRow(5, "ring", 66 | 4 | 16), nullptr);
    struct Case {
        bool shatter;
        int32_t field;
        int32_t view;
    };
    for (const Case& c : {Case{false, 1, 86}, Case{true, 1, 20}, Case{true, 101, 86}}) {
        shatterMode(c.shatter, c.field);
        EXPECT_EQ(t->viewAttribute(), c.view) << c.shatter << " " << c.field;
    }
    // The loop ends with shatter mode on, so it is switched off before the remaining checks.
    shatterMode(false);
    EXPECT_FALSE(t->IsStopArrowMoving());
    EXPECT_TRUE(t->hasDistanceLimit());
    EXPECT_EQ(t->distanceLimit(), TargetDistanceLimit::Short_1);
    // Bits 16 and 32 together select the distance limit: 16 alone gives Short_1, 32 alone Short_2,
    // and 48, which is both, Short_3.
    EXPECT_EQ(build(addRow(6, "ring", 48), nullptr)->distanceLimit(), TargetDistanceLimit::Short_3);
    EXPECT_EQ(build(addRow(7, "ring", 32), nullptr)->distanceLimit(), TargetDistanceLimit::Short_2);
}

} // namespace
} // namespace targettest
