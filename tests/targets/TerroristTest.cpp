// Terrorist-wave targets: the controller's appearance and attack cycle, gun
// bullets, bombs, punches, hostages, blasts and saves.

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/mvc/Mediator.h"
#include "engine/render/SpriteRenderer.h"
#include "src/core/VexaFacade.h"
#include "src/shooting/MagicNum.h"
#include "src/targets/TargetObject.h"
#include "src/targets/Terrorist.h"
#include "tests/targets/BreakWorld.h"

namespace targettest {
namespace {

using engine::vec3;
using Type = TargetTerrorist::TargetType;
constexpr float kFrame = 1.0f / 60.0f;

// Hears the attacks and hostage cries with the game time they came at.
class AttackListener : public engine::mvc::Mediator {
public:
    // Keeps a reference to the world, so the listener must be unregistered before the world goes.
    explicit AttackListener(engine::World& w) : Mediator("AttackListener"), world(w) {}
    // HandleNotification files whatever is not "BulletHit" under hostages, so a name added here
    // needs a branch of its own there.
    std::vector<std::string> ListNotificationInterests() const override {
        return {"BulletHit", "HitHostage"};
    }
    void HandleNotification(const engine::mvc::Notification& n) override {
        (n.Name() == "BulletHit" ? bullets : hostages).push_back(world.time().time());
    }
    engine::World& world;
    std::vector<float> bullets, hostages;
};

// Builds one terrorist at a time and measures game time from its activation. ctrl, ctrlObj and
// terr describe the latest build, and the expected times in the tests are sums of the clip lengths
// and controller delays set here.
class TerroristTest : public BreakWorld {
protected:
    void SetUp() override {
        BreakWorld::SetUp();
        // These lengths feed the timelines below; changing one moves the expected shots, landings
        // and the moment a saved hostage vanishes.
        for (auto [c, len] : {std::pair{"appear", 0.5f},
                              {"wait", 0.4f},
                              {"idle", 0.3f},
                              {"hit", 0.2f},
                              {"death", 0.2f},
                              {"reaction", 0.6f}})
            writeClip(c, len);
        addScores(1, {10, 9, 8});
        // BulletHitPos is static and shared by the whole process, so TearDown puts the old value
        // back. Its height of 1 enters the bomb test's arc.
        savedHitPos = MagicNum::BulletHitPos;
        MagicNum::BulletHitPos = {0, 1, 0};
        listener = std::make_shared<AttackListener>(*world);
        VexaFacade::Instance()->RegisterMediator(listener);
    }
    void TearDown() override {
        // Comes before the base TearDown, which destroys the world that the listener refers to.
        VexaFacade::Instance()->RemoveMediator("AttackListener");
        MagicNum::BulletHitPos = savedHitPos;
        BreakWorld::TearDown();
    }
    // A controller (appearDelay 1, fireInterval 0.5, a 0.5 s appearance) holding
    // a terrorist of `type` (wait 0.4 s, idle 0.3 s) whose bullet has a flash.
    std::shared_ptr<TargetObject> build(Type type, bool controller = true, bool waitClip = true) {
        // Node indexes below follow ringTarget's child order: 0 is "body", which gets the clips,
        // and 3 is "bullet", which gets the flash.
        Json tpl = ringTarget("terr", 3);
        Json clips = Json::array();
        // With waitClip false, the clip file still exists but is left out of the Animation's list.
        for (const char* c : {"wait", "idle", "hit", "death", "reaction"})
            if (waitClip || std::string(c) != "wait")
                clips.push_back(std::string("Prefabs/AnimationClips/") + c);
        tpl["children"][0]["components"] = Json::array(
            {{{"type", "Animation"}, {"fields", {{"clips", clips}, {"playAutomatically", false}}}}});
        tpl["children"][3]["children"] =
            Json::array({{{"name", "flash"}, {"components", Json::array({{{"type", "SpriteRenderer"}}})}}});
        tpl["components"].push_back(
            {{"type", "TargetTerrorist"}, {"fields", {{"type", int(type)}, {"bullet", "bullet"}}}});
        writeTemplate("terr", tpl);
        // Three lives let the tests tell a hit from a kill: a hostage survives a hit and a blast,
        // while one blast kills the other kinds.
        Row row = addRow(9, "terr", 2, 3);
        engine::GameObject* parent = host.root;
        // Without a controller the target hangs directly under the host root, and ctrl and ctrlObj
        // keep their earlier values.
        if (controller) {
            ctrlObj = &engine::GameObject::create("wave_slot");
            ctrlObj->setParent(host.root, engine::Reparent::KeepLocal);
            auto& anim = ctrlObj->add<engine::Animation>();
            anim.addClip(assets->resources().load<engine::AnimationClip>("Prefabs/AnimationClips/appear"),
                         "appear");
            ctrl = &ctrlObj->add<TerroristController>();
            ctrl->appearDelay = 1.0f;
            ctrl->fireInterval = 0.5f;
            parent = ctrlObj;
        }
        auto t = TargetObject::GetTarget(&host, row, parent, "", nullptr, false, false);
        // A plain pointer into the target, so the caller has to hold the returned shared_ptr for
        // as long as it uses terr. The next build points it elsewhere.
        terr = t->m_terrorist.get();
        // Taken just before Activate, so that the appearance delay counts from zero in since(),
        // runTo() and rel().
        t0 = world->time().time();
        t->Activate();
        return t;
    }
    float since() const { return world->time().time() - t0; }
    // Takes a time since the last build, not a duration: runTo(2.8f) after runTo(2.45f) advances
    // about 0.35 s, and a time already past does nothing. The 1e-4 margin keeps float error in the
    // summed frames from causing an extra step.
    void runTo(float seconds) {
        while (since() < seconds - 1e-4f)
            step();
    }
    std::vector<float> rel(const std::vector<float>& ts) const {
        std::vector<float> out;
        for (float t : ts)
            out.push_back(t - t0);
        return out;
    }
    // Counts exact matches over the whole capture, so the numbers are totals since the log was
    // opened, not since the last call.
    int heard(const engine::log::Capture& log, const std::string& s) {
        int n = 0;
        for (const auto& e : log.entries())
            n += e.text == "targets: sound " + s;
        return n;
    }

    std::shared_ptr<AttackListener> listener;
    engine::GameObject* ctrlObj = nullptr;
    TerroristController* ctrl = nullptr;
    TargetTerrorist* terr = nullptr;
    float t0 = 0.0f;
    vec3 savedHitPos{0.0f};
};

TEST_F(TerroristTest, AGunManAppearsAfterItsDelayAndFiresInItsCycle) {
    engine::log::Capture log;
    auto t = build(Type::Gun);
    ASSERT_TRUE(terr && ctrl);
    // The slot is parked 100 units down until it appears. The checks at 0.95 and 1.05 s bracket
    // the 1 s delay by three frames on either side.
    EXPECT_EQ(ctrlObj->transform().localPosition().y, -100.0f);
    runTo(0.95f);
    EXPECT_EQ(ctrlObj->transform().localPosition().y, -100.0f);
    runTo(1.05f);
    EXPECT_EQ(ctrlObj->transform().localPosition().y, 0.0f);
    EXPECT_TRUE(ctrlObj->get<engine::Animation>()->isPlaying("appear"));
    EXPECT_EQ(heard(log, "SE_FUSE"), 0);
    // appearance 0.5 + interval 0.5, wait clip 0.4: the shot at 2.4, landing 0.5 s later
    runTo(2.45f);
    EXPECT_TRUE(terr->isBulletFlying);
    EXPECT_EQ(heard(log, "SE_THOMPSON_FIRE"), 1);
    auto* flash = terr->bullet->firstChild()->get<engine::SpriteRenderer>();
    // The flash must have faded 0.4 s after the shot, while the bullet is still on its way to land
    // at 2.9.
    runTo(2.8f);
    EXPECT_NEAR(flash->color().a, 0.0f, 1e-3f);
    EXPECT_TRUE(listener->bullets.empty());
    runTo(4.0f);
    // then idle, the interval, the wait clip again: every 0.9 s
    ASSERT_EQ(listener->bullets.size(), 2u);
    // The second shot leaves at 2.4 + 0.9 = 3.3 and lands at 3.8; a third would land at 4.7, after
    // the run ends. The tolerance grows by a frame because each wait ends on a frame boundary and
    // the delays add up.
    EXPECT_NEAR(rel(listener->bullets)[0], 2.9f, 3 * kFrame);
    EXPECT_NEAR(rel(listener->bullets)[1], 3.8f, 4 * kFrame);
    EXPECT_FALSE(terr->bullet->activeSelf());
}

TEST_F(TerroristTest, APauseHoldsTheCycleButNotABulletInFlight) {
    auto t = build(Type::Gun);
    runTo(0.5f);
    // Pausing from 0.5 to 1.5 moves the appearance from 1.0 to 2.0, the shot from 2.4 to 3.4 and
    // the landing from 2.9 to 3.9.
    t->PauseAnimation();
    runTo(1.5f);
    EXPECT_EQ(ctrlObj->transform().localPosition().y, -100.0f);
    t->ResumeAnimation();
    runTo(3.45f); // the shot came one second late
    EXPECT_TRUE(terr->isBulletFlying);
    EXPECT_TRUE(listener->bullets.empty());
    // This pause falls between the shot at 3.4 and the landing at 3.9, so it shows that the flight
    // does not wait for a resume.
    t->PauseAnimation();
    runTo(4.0f);
    ASSERT_EQ(listener->bullets.size(), 1u);
    EXPECT_NEAR(rel(listener->bullets)[0], 3.9f, 3 * kFrame);
}

TEST_F(TerroristTest, TheDeadDoNotShootButABulletAlreadyFlyingStillLands) {
    {
        auto t = build(Type::Gun);
        // The wait clip runs from 2.0 to 2.4, so death at 2.2 comes before the shot and must
        // cancel it.
        runTo(2.2f); // the wait clip plays
        t->PlayAnimation(TargetObjAniState::death);
        runTo(4.0f);
        EXPECT_TRUE(listener->bullets.empty());
        EXPECT_FALSE(terr->bullet->activeSelf());
    }
    // The second build writes the same template and row again and restarts t0, so the earlier
    // timeline applies unchanged: the shot at 2.4, death at 2.5 and the landing at 2.9.
    auto t = build(Type::Gun);
    runTo(2.5f);
    t->PlayAnimation(TargetObjAniState::death);
    EXPECT_EQ(terr->bullet->parent(), nullptr); // detached, it goes on where it is
    runTo(4.0f);
    ASSERT_EQ(listener->bullets.size(), 1u);
    EXPECT_NEAR(rel(listener->bullets)[0], 2.9f, 3 * kFrame);
}

TEST_F(TerroristTest, ABoxerPunchesAfterItsFixedDelayEvenWhenPaused) {
    auto t = build(Type::Boxer);
    runTo(2.05f); // the wait clip started at 2.0
    t->PauseAnimation();
    runTo(3.3f);
    // Needs only one notification and reads the last, so a bullet landing before the punch does
    // not disturb the check. The punch comes 1.17 s after the wait clip starts at 2.0.
    ASSERT_GE(listener->bullets.size(), 1u);
    // its bullet lands at 2.9 as a gun's would; the punch at 3.17
    EXPECT_NEAR(rel(listener->bullets).back(), 3.17f, 2 * kFrame);
}

TEST_F(TerroristTest, ABombFliesAnArcAndComesBack) {
    engine::log::Capture log;
    auto t = build(Type::Bomb);
    // Set after build but before the first cycle reads it: 1.0 delay + 0.5 appearance + 4.0
    // interval + 0.4 wait clip puts the launch at 5.9. The flight takes 3 s and lands at 8.9.
    ctrl->fireInterval = 4.0f; // one bomb at a time
    runTo(1.05f);
    EXPECT_EQ(heard(log, "SE_FUSE"), 1);
    runTo(5.95f);
    EXPECT_EQ(heard(log, "SE_BOMB_FLY"), 1);
    engine::GameObject* bomb = terr->bullet.get();
    const vec3 start = t->m_objShape->transform().position();
    runTo(5.9f + 1.5f);
    const vec3 mid = bomb->transform().position();
    // Halfway through the flight the height is the mean of the start and the hit position's 1,
    // plus an arc of 2. A start at height 0 would give 2.5.
    EXPECT_NEAR(mid.y, (start.y + 1.0f) / 2 + 2.0f, 0.1f);
    t->PauseAnimation(); // the flight ignores pauses
    runTo(9.0f);
    ASSERT_EQ(listener->bullets.size(), 1u);
    EXPECT_NEAR(rel(listener->bullets)[0], 8.9f, 4 * kFrame);
    // Unlike a gun's bullet, which is inactive after landing, the bomb is back at its local origin
    // and visible again.
    EXPECT_TRUE(bomb->activeSelf());
    EXPECT_EQ(bomb->transform().localPosition(), vec3(0.0f));
    EXPECT_FALSE(terr->isBulletFlying);
}

TEST_F(TerroristTest, AHiddenBombSendsNothing) {
    auto t = build(Type::Bomb);
    ctrl->fireInterval = 4.0f;
    runTo(7.0f);
    // Hidden in mid-flight, between the launch at 5.9 and the end at 8.9. The flight still runs
    // out and shows the bomb again, but no "BulletHit" is sent.
    terr->bullet->setActive(false);
    runTo(9.0f);
    EXPECT_TRUE(listener->bullets.empty());
    EXPECT_TRUE(terr->bullet->activeSelf());
}

TEST_F(TerroristTest, HostagesCryOncePerHurtAndAreSavedWhileAlive) {
    engine::log::Capture log;
    auto t = build(Type::Hostage, false);
    t->PlayAnimation(TargetObjAniState::hit);
    terr->ExplodeHit({0, 0, -2}); // a blast reaches a hostage as a hit
    EXPECT_EQ(listener->hostages.size(), 2u);
    EXPECT_FALSE(t->IsDead());
    // Saving marks the hostage dead at once, but the object stays until the 0.6 s reaction clip is
    // over, hence the checks at 0.5 and 0.7.
    terr->Save();
    EXPECT_EQ(heard(log, "VO_THANKS"), 1);
    EXPECT_TRUE(t->IsDead());
    runTo(0.5f);
    EXPECT_TRUE(terr->gameObject().activeSelf());
    runTo(0.7f);
    EXPECT_FALSE(terr->gameObject().activeSelf());
    terr->Save(); // dead: nothing more
    EXPECT_EQ(heard(log, "VO_THANKS"), 1);
    // terr and t0 now belong to this second hostage. Its death brings the third cry, and the
    // scream count agrees with the notifications.
    auto k = build(Type::Hostage, false);
    k->PlayAnimation(TargetObjAniState::death);
    EXPECT_EQ(listener->hostages.size(), 3u);
    EXPECT_EQ(heard(log, "VO_SCREAM"), 3);
    runTo(5.0f); // without a controller there is no attack
    EXPECT_TRUE(listener->bullets.empty());
}

TEST_F(TerroristTest, ABlastKillsTheOtherKindsWhateverTheirLives) {
    for (Type type : {Type::Gun, Type::Bomb, Type::Boxer}) {
        auto t = build(type, false);
        ASSERT_EQ(t->m_life, 3);
        terr->ExplodeHit({0, 0, -2});
        EXPECT_TRUE(t->IsDead()) << int(type);
        terr->Save();
        EXPECT_TRUE(terr->gameObject().activeSelf());
    }
    EXPECT_TRUE(listener->hostages.empty());
}

// With no clip to wait for and a zero interval, nothing in the cycle takes time by itself. Each
// attack must still give up a frame, or the loop would never return control to the world.
TEST_F(TerroristTest, NoWaitClipAndNoIntervalStillTakeAFramePerAttack) {
    engine::log::Capture log;
    auto t = build(Type::Gun, true, false);
    ctrl->fireInterval = 0.0f;
    runTo(1.5f + kFrame); // the appearance is over: from here one shot a frame
    const int before = heard(log, "SE_THOMPSON_FIRE");
    step(10);
    // Shots may already have been fired by now, so the difference is counted; one either way over
    // ten steps allows for the frame boundary.
    const int shots = heard(log, "SE_THOMPSON_FIRE") - before;
    EXPECT_GE(shots, 9);
    EXPECT_LE(shots, 11);
}

TEST_F(TerroristTest, AControllerWithoutAnimationAppearsAtOnceAndSaysSo) {
    engine::log::Capture log;
    auto t = build(Type::Gun);
    ctrlObj->get<engine::Animation>()->removeClip("appear");
    engine::GameObject& bare = engine::GameObject::create("bare_slot");
    bare.setParent(host.root);
    auto& c = bare.add<TerroristController>();
    c.appearDelay = 0.0f;
    // Called directly on a slot that has no Animation component, with no delay: it logs the slot's
    // name and is in place after one step.
    c.Appear(terr);
    EXPECT_TRUE(log.contains("\"bare_slot\" has no animation"));
    step();
    EXPECT_EQ(bare.transform().localPosition().y, 0.0f);
}

} // namespace
} // namespace targettest
