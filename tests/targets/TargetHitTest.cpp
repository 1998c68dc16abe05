// A target handed arrow hits: rings, lives, death, explosions, effects,
// bullets, the ring blink and stuck arrows.

#include <gtest/gtest.h>

#include <any>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/mvc/Mediator.h"
#include "engine/physics/Collider.h"
#include "src/core/VexaFacade.h"
#include "src/screens/ScoreAnim.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/ShootData.h"
#include "src/targets/TargetLook.h"
#include "src/targets/TargetObject.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

// Hears "ex" through the facade.
class ExListener : public engine::mvc::Mediator {
public:
    // TearDown removes the mediator by this same name.
    ExListener() : Mediator("ExListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"ex"}; }
    void HandleNotification(const engine::mvc::Notification& n) override {
        // A body that is not a float reads as null; recording -1 keeps the notification in the
        // count and makes the wrong type visible.
        const float* f = n.BodyAs<float>();
        bodies.push_back(f ? *f : -1.0f);
    }
    std::vector<float> bodies;
};

// Takes the place of the real pop-up. The score_anim template written in SetUp names this type, so
// the target builds it through its normal loading path and each showScore call lands in a list.
class RecordingScoreAnim : public ScoreAnim {
public:
    void showScore(int32_t score, bool head, const engine::vec3&) override { shown.push_back({score, head}); }
    std::vector<std::pair<int32_t, bool>> shown;
};

// Answers one clip for every ring and records which ring was asked.
class RecordingAudio : public TargetAudioPool {
public:
    std::shared_ptr<engine::AudioClip> getTargetEffect(TargetEffStatus status, int index) const override {
        // Recorded before the answer, so a request counts even while clip is still null.
        asked.push_back({status, index});
        return clip;
    }
    using TargetAudioPool::getTargetEffect;
    std::shared_ptr<engine::AudioClip> clip;
    // Mutable because the overridden getter is const but has to log its calls.
    mutable std::vector<std::pair<TargetEffStatus, int>> asked;
};

std::shared_ptr<engine::AudioClip> tinyClip(const std::string& name) {
    // A mono 8 kHz 16-bit WAV holding two silent samples.
    const std::vector<uint8_t> wav = {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W', 'A', 'V', 'E',
                                      'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                                      0x40, 0x1F, 0,   0,   0x80, 0x3E, 0, 0, 2,   0,   16,  0,
                                      'd',  'a',  't', 'a', 4,    0,    0, 0, 0,   0,   0,   0};
    return engine::AudioClip::loadMemory(wav, name);
}

class TargetHitTest : public TargetWorld {
protected:
    void SetUp() override {
        TargetWorld::SetUp();
        // The clip lengths matter to the tests: the death clip's 0.7 s is the moment that the
        // hiding checks step across.
        writeClip("kick", 0.3f);
        writeClip("fall", 0.7f);
        addScores(1, {10, 9, 8});
        // The component type has to be known under this name for the score_anim template below to
        // create it.
        world->components().add<RecordingScoreAnim>("RecordingScoreAnim");
        writeResource(
            "UnPack/shatter_mesh.template",
            {{"name", "shatter_mesh"}, {"components", Json::array({{{"type", "ShatterMeshView"}}})}});
        writeResource(
            "UnPack/score_anim.template",
            {{"name", "score_anim"}, {"components", Json::array({{{"type", "RecordingScoreAnim"}}})}});
        // The facade is shared by the whole process, so TearDown has to take the listener out
        // again or later tests would still notify it.
        VexaFacade::Instance()->RegisterMediator(listener);
    }
    void TearDown() override {
        VexaFacade::Instance()->RemoveMediator("ExListener");
        TargetWorld::TearDown();
    }
    // Builds an activated three-ring target from row 5. The template is written before GetTarget
    // reads it, and the clip names go into the row before the target is built from it. Entries in
    // extra become further components on the template's root.
    std::shared_ptr<TargetObject> build(int32_t attrib, int32_t life, const Json& extra = Json::array()) {
        Json tpl = ringTarget("ring", 3);
        for (const auto& c : extra)
            tpl["components"].push_back(c);
        writeTemplate("ring", tpl);
        Row row = addRow(5, "ring", attrib, life);
        row->Hit = "kick";
        row->Death = "fall";
        auto t = TargetObject::GetTarget(&host, row, host.root, "", nullptr, false, false);
        t->Activate();
        return t;
    }
    engine::Collider* ring(TargetObject& t, int n) {
        return t.m_objShape->findDeep(std::to_string(n))->get<engine::Collider>();
    }
    // A hit on ring n (1-based) scoring as the target's table says.
    std::shared_ptr<ShootResult> hitOn(TargetObject& t, int n) {
        // The score comes from the target's own lookups, collider to index to score, rather than
        // from a constant. With the table {10, 9, 8}, ring 1 gives 10 and ring 3 gives 8.
        engine::Collider* c = ring(t, n);
        const int32_t idx = t.getScoreIndex(c);
        auto sr = ShootResult::GetData(t.ID(), idx, t.getScore(idx), c, {0, 0, -1}, {0, 0, 1},
                                       {0.1f, 0.2f, 30}, 0.5f);
        // Every result also joins the fixture's shot, so the list grows over a test and may hold
        // rings other than the one being handled.
        shot.listResults.push_back(sr);
        return sr;
    }
    void shoot(TargetObject& t, int n, int sequence = 0) {
        t.OnCollider(shot, *hitOn(t, n), sequence, nullptr);
    }
    bool playing(TargetObject& t, const char* state) { return t.m_aniHitDeath->isPlaying(state); }

    ShootData shot;
    std::shared_ptr<ExListener> listener = std::make_shared<ExListener>();
};

TEST_F(TargetHitTest, AnImmortalTargetPlaysHitForEveryHit) {
    // Attribute 0 takes no lives: three hits on a target with a single life leave m_life at 1.
    auto t = build(0, 1);
    for (int i = 0; i < 3; ++i) {
        shoot(*t, 1);
        EXPECT_TRUE(playing(*t, "hit"));
        EXPECT_EQ(t->m_life, 1);
        EXPECT_FALSE(t->IsDead());
    }
}

TEST_F(TargetHitTest, LivesRunOutIntoDeathAndAPenetrableBodyHidesAfterItsClip) {
    struct Case {
        int32_t attrib;
        bool hiddenAfterDeath;
    };
    // Both cases lose two lives the same way; just the attribute differs, and with it whether the
    // body is switched off once the death clip has run.
    for (const Case& c : {Case{2, false}, Case{4, true}}) {
        auto t = build(c.attrib, 2);
        shoot(*t, 1);
        EXPECT_EQ(t->m_life, 1);
        EXPECT_TRUE(playing(*t, "hit"));
        shoot(*t, 2);
        EXPECT_TRUE(t->IsDead());
        EXPECT_TRUE(playing(*t, "death"));
        // The death clip lasts 0.7 s. At 0.6 s the body must still show; the next 0.2 s brings the
        // time to 0.8 s, past the end.
        stepSeconds(0.6f);
        EXPECT_TRUE(t->m_objShape->activeSelf()) << c.attrib;
        stepSeconds(0.2f);
        EXPECT_EQ(t->m_objShape->activeSelf(), !c.hiddenAfterDeath) << c.attrib;
        shoot(*t, 1); // a dead target ignores hits
        EXPECT_EQ(t->m_life, 0);
    }
    // The hide after the death clip finds its object gone: nothing happens.
    auto gone = build(4, 1);
    // One life, so this hit kills at once and leaves the hide pending for the end of the clip.
    shoot(*gone, 1);
    engine::GameObject::destroyImmediate(gone->m_objShape.get());
    stepSeconds(1.0f);
    // The handle tests false once its object is destroyed, which is how a late callback can tell
    // that nothing is left to hide.
    EXPECT_FALSE(gone->m_objShape);
}

TEST_F(TargetHitTest, RandomOneTargetsWaitAfterAHitUnlessShatterModeClearsTheBit) {
    // 64 makes the target wait after a hit instead of dying.
    auto t = build(64, 1);
    shoot(*t, 1);
    EXPECT_TRUE(t->IsWait());
    EXPECT_TRUE(playing(*t, "hit"));

    shatterMode(true);
    // 66 is 64 + 2, so outside shatter mode it would carry two attributes. Here the effective
    // attribute is 0, and two hits on one life neither make it wait nor kill it.
    auto s = build(66, 1);
    EXPECT_EQ(s->viewAttribute(), 0);
    shoot(*s, 1);
    shoot(*s, 1);
    EXPECT_FALSE(s->IsWait());
    EXPECT_FALSE(s->IsDead());
    EXPECT_EQ(s->m_life, 1);
}

TEST_F(TargetHitTest, ShatterDamageFeedsTheGaugeAndPopUpAndExplodesOnceAtZero) {
    shatterMode(true);
    const Json extra = Json::array({{{"type", "VexaBounds"}}, {{"type", "GeneralExplode"}}});
    auto t = build(0, 1, extra);
    step(10); // the gauge and the pop-up arrive
    // Asserted, not expected, because the lines below dereference both views.
    ASSERT_TRUE(t->shatterMeshView && t->scoreAnimView);
    EXPECT_EQ(t->shatterMeshView->curValue, 10);
    auto* pop = dynamic_cast<RecordingScoreAnim*>(t->scoreAnimView.get());

    // Ring 3 scores 8; ring 1 scores 10, the whole value: a head shot.
    auto sr = hitOn(*t, 3);
    // Called directly instead of through shoot, so that the flag written into the result can be
    // read afterwards.
    t->OnCollider(shot, *sr, 0, nullptr);
    EXPECT_TRUE(sr->bShatter);
    EXPECT_EQ(t->m_shatter(), 2);
    EXPECT_EQ(t->shatterMeshView->curValue, 2);
    EXPECT_TRUE(listener->bodies.empty());
    // Ring 1 takes 10 from the remaining 2; the counter stops at 0 instead of falling to -8, and
    // reaching 0 sends the single "ex" notification.
    shoot(*t, 1);
    EXPECT_EQ(t->m_shatter(), 0);
    EXPECT_EQ(pop->shown, (std::vector<std::pair<int32_t, bool>>{{8, false}, {10, true}}));
    EXPECT_EQ(listener->bodies, std::vector<float>{1.3f});
    // A hit that feeds the gauge does not start the hit clip.
    EXPECT_FALSE(playing(*t, "hit"));
    shoot(*t, 2); // the emptied target does not explode again
    EXPECT_EQ(listener->bodies.size(), 1u);

    // A hit scoring 0 leaves the counter and shows nothing.
    auto z = build(0, 1, extra);
    step(10);
    ASSERT_TRUE(z->scoreAnimView);
    // Built by hand because no ring in the table scores 0.
    auto zero = ShootResult::GetData(z->ID(), 0, 0, ring(*z, 1), {}, {}, {}, 0);
    z->OnCollider(shot, *zero, 0, nullptr);
    EXPECT_EQ(z->m_shatter(), 10);
    EXPECT_FALSE(zero->bShatter);
    EXPECT_TRUE(dynamic_cast<RecordingScoreAnim*>(z->scoreAnimView.get())->shown.empty());
}

TEST_F(TargetHitTest, TheEyeLayerSoundsAndEachHitAsksForItsOwnRing) {
    auto t = build(0, 1);
    ring(*t, 2)->gameObject().layer(greenEye);
    auto audio = std::make_unique<RecordingAudio>();
    // A plain pointer kept for reading, since ownership moves into the target on the next line. It
    // stays valid as long as the target keeps this pool.
    RecordingAudio* rec = audio.get();
    t->audioPool = std::move(audio);
    engine::log::Capture log;
    auto sr = hitOn(*t, 2);
    hitOn(*t, 3); // a later entry of the shot's list must not lend its ring
    t->OnCollider(shot, *sr, 0, nullptr);
    EXPECT_TRUE(log.contains("sound SE_HIT_EYE"));
    ASSERT_FALSE(rec->asked.empty());
    // Ring 2 was handled, so 2 must be asked for, although ring 3 is the newest entry in the shot.
    EXPECT_EQ(rec->asked.back(), (std::pair<TargetEffStatus, int>{TargetEffStatus::HitBase, 2}));
}

// The sequence number delays the ring sound by 0.07 s per step: sequence 0 sounds at once, 1 at
// 0.07 s and 2 at 0.14 s.
TEST_F(TargetHitTest, APenetratingShotsRingSoundsFollowOneAnother) {
    auto t = build(0, 1);
    auto audio = std::make_unique<RecordingAudio>();
    audio->clip = tinyClip("ring_bell");
    ASSERT_TRUE(audio->clip);
    t->audioPool = std::move(audio);
    engine::log::Capture log;
    auto count = [&] {
        int n = 0;
        for (const auto& e : log.entries())
            n += e.text.find("sound ring_bell") != std::string::npos;
        return n;
    };
    // All three calls come in the same frame, so any spacing between the sounds comes from the
    // target itself.
    for (int seq = 0; seq < 3; ++seq)
        t->playEffect(TargetEffStatus::Hit, {}, 1, seq);
    EXPECT_EQ(count(), 1);
    stepSeconds(0.05f);
    EXPECT_EQ(count(), 1);
    stepSeconds(0.05f); // 0.1 s: the second (0.07 s)
    EXPECT_EQ(count(), 2);
    stepSeconds(0.1f); // 0.2 s: the third (0.14 s)
    EXPECT_EQ(count(), 3);
}

TEST_F(TargetHitTest, FireSendsTheBulletUpAndHidesIt) {
    auto t = build(2, 1);
    engine::log::Capture log;
    t->Fire();
    engine::GameObject* b = t->bullet();
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(log.contains("sound SE_SHOOT3"));
    // The bullet is still visible at 0.25 s and must be hidden by 0.55 s.
    stepSeconds(0.25f);
    EXPECT_TRUE(b->activeSelf());
    stepSeconds(0.3f);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_NEAR(glm::distance(b->transform().position(), engine::vec3(0, 5, 0)), 0.0f, 1e-3f);

    writeTemplate("plain", plainTarget("plain"));
    auto none = TargetObject::GetTarget(&host, addRow(9, "plain"), host.root, "", nullptr, false, false);
    // Without this the first target's shot would still be in the log and the check below would
    // fail.
    log.clear();
    none->Fire();
    EXPECT_FALSE(log.contains("SE_SHOOT3"));
}

TEST_F(TargetHitTest, TheRingBlinksOnTheRendererGatherAndEndsOff) {
    auto t = build(2, 1, Json::array({{{"type", "TargetRendererGather"}}}));
    engine::GameObject* node = t->m_objShape->findDeep("2");
    // Starting switched off shows that the blink itself turns the node on, right inside the call.
    node->setActive(false);
    t->sparkleOnCollision(nullptr, 1);
    EXPECT_TRUE(node->activeSelf());
    // Counts on/off switches over 90 steps. The node was just seen on and must end off, so a
    // passing run has an odd number of changes.
    int changes = 0;
    bool last = true;
    for (int i = 0; i < 90; ++i) {
        step();
        changes += node->activeSelf() != last;
        last = node->activeSelf();
    }
    EXPECT_GE(changes, 10);
    EXPECT_FALSE(node->activeSelf());

    auto plain = build(2, 1); // no gather: no blink
    engine::GameObject* n2 = plain->m_objShape->findDeep("2");
    n2->setActive(false);
    plain->sparkleOnCollision(nullptr, 1);
    EXPECT_FALSE(n2->activeSelf());
}

TEST_F(TargetHitTest, StuckArrowsHangUnderTheColliderTheRootOrTheTarget) {
    auto t = build(2, 1);
    engine::GameObject& arrow = engine::GameObject::create("Arrow");
    ArrowObject& a = arrow.add<ArrowObject>();
    // The parent is chosen in order: the collider that was hit, then the arrow root, then the
    // target's own object. Each call below takes away one choice to reach the next.
    t->attachArrow(&a, ring(*t, 3));
    EXPECT_EQ(arrow.parent(), &ring(*t, 3)->gameObject());
    t->attachArrow(&a, nullptr);
    EXPECT_EQ(arrow.parent(), t->m_objShape->findDeep("root"));
    t->m_transArrowRoot.reset();
    t->attachArrow(&a, nullptr);
    EXPECT_EQ(arrow.parent(), t->m_objShape.get());
    // A null arrow must be ignored; the test passes if this returns.
    t->attachArrow(nullptr, nullptr);
}

} // namespace
} // namespace targettest
