/*
 * Runs the shooting scene's real prefabs in a flight scene and checks what the match's screen, the
 * shields and the score voice do with them. The fixture registers a listener on the shared facade
 * before each test and removes it afterwards, so a test can step a few frames and then count the
 * ready notices. The root tests reach that notice from an instantiated rig and from a loaded
 * scene, and check that bad screen roots send none. The shield and score tests instead read the
 * cues that the scene's sound double records.
 */
#include <set>

#include "FlightScene.h"
#include "engine/base/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/mvc/Mediator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaFacade.h"
#include "src/data/CommonDefines.h"
#include "src/shooting/Shield.h"
#include "src/shooting/Shoot.h"
#include "src/shooting/ShootResultSound.h"
#include "src/shooting/ShootViewBase.h"

namespace flighttest {
namespace {

using engine::GameObject;

// Counts "sready" as the match's screen hears it.
class ReadyListener : public engine::mvc::Mediator {
public:
    ReadyListener() : Mediator("ReadyListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {Shoot::kReady}; }
    void HandleNotification(const engine::mvc::Notification& n) override {
        ++heard;
        // Both flags are sticky: once a notice has carried a body or a type, a later bare one
        // cannot clear them.
        withBody = withBody || n.HasBody();
        withType = withType || !n.Type().empty();
    }
    int heard = 0;
    bool withBody = false;
    bool withType = false;
};

class ShootingRoot : public FlightScene {
protected:
    ShootingRoot() {
        // The screens' full view registers itself in the game; here the base stands in for it.
        world->components().add<ShootViewBase>("ShootView");
        VexaFacade::Instance()->RegisterMediator(listener);
    }
    // The name must be the one the listener passes to its Mediator base, since the removal goes by
    // name and not by pointer.
    ~ShootingRoot() override { VexaFacade::Instance()->RemoveMediator("ReadyListener"); }
    // Member initialisers run before the constructor body, so the listener already exists when the
    // body registers it.
    std::shared_ptr<ReadyListener> listener = std::make_shared<ReadyListener>();
};

TEST_F(ShootingRoot, TheRigsRootLoadsTheScreenOnceHandsItTheShooterAndAnnouncesReady) {
    auto rig = assets->resources().load<engine::Template>("UnPack/ShootScene");
    ASSERT_NE(rig, nullptr);
    GameObject& root = rig->instantiate();
    ASSERT_NE(root.get<Shoot>(), nullptr);
    EXPECT_EQ(root.get<Shoot>()->mTranShooter.get(), root.findPath("Shooter"));
    auto* track = root.findPath("TrackCamera")->get<LocalMoveCamera>();
    ASSERT_NE(track, nullptr);
    EXPECT_FLOAT_EQ(track->m_destSideRange, 1.5f);
    frame(3);
    EXPECT_EQ(listener->heard, 1);
    EXPECT_FALSE(listener->withBody || listener->withType);
    // The views are gathered from all the objects rather than looked up by name, so a screen
    // loaded twice would show up as a second entry.
    std::vector<ShootViewBase*> views;
    for (GameObject* o : GameObject::all(true))
        if (auto* v = o->get<ShootViewBase>())
            views.push_back(v);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->mTransShooter.get(), root.findPath("Shooter"));
}

TEST_F(ShootingRoot, TheSceneShootHoldsTheRigAndStartsTheMatch) {
    Tarvo::Loader::ResLoaderMgr::Instance()->LoadScene("Shoot", Tarvo::Loader::ResCacheMode::Prefab);
    ASSERT_EQ(world->scenes().activeSceneName(), "Shoot");
    GameObject* rig = GameObject::findByName("ShootScene");
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(rig->findPath("Shooter"), nullptr);
    EXPECT_NE(rig->findPath("TrackCamera")->get<LocalMoveCamera>(), nullptr);
    frame(3);
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(ShootingRoot, AScreenRootThatIsMissingOrHasNoViewSendsNothing) {
    engine::log::Capture log;
    Shoot& shoot = GameObject::create("root").add<Shoot>();
    shoot.LoadFinished(nullptr);
    EXPECT_TRUE(log.contains("UnPack/ShootRoot"));
    // A shield prefab is a valid template without the view component, so this call gets past the
    // null case and reaches the second message.
    auto bare = assets->resources().load<engine::Template>("Prefabs/Shield/Shield");
    shoot.LoadFinished(bare);
    EXPECT_TRUE(log.contains("has no ShootView"));
    EXPECT_EQ(listener->heard, 0);
}

TEST_F(ShootingRoot, AShieldBreaksIntoItsBrokenLookOrJustHides) {
    auto tpl = assets->resources().load<engine::Template>("Prefabs/Shield/Shield");
    ASSERT_NE(tpl, nullptr);
    GameObject& shieldRoot = tpl->instantiate();
    GameObject* body = shieldRoot.findPath("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->tag(), "shield");
    GameObject* broken = shieldRoot.findPath("goBroken");
    EXPECT_FALSE(broken->activeSelf());
    body->get<Shield>()->HitShield({0, 0, 10});
    EXPECT_FALSE(body->activeSelf());
    EXPECT_TRUE(broken->activeSelf());

    // This shield is added to an empty object with no broken look to show, so the hit can only
    // hide the object itself.
    Shield& bare = GameObject::create("bare").add<Shield>();
    bare.HitShield({0, 0, 0});
    EXPECT_FALSE(bare.gameObject().activeSelf());
    // The cues add up over the test: one from the prefab's shield and one from the bare one,
    // neither looped.
    EXPECT_EQ(sound.cues, (std::vector<SoundEnum>{SoundEnum::SE_MISS_METAL, SoundEnum::SE_MISS_METAL}));
    EXPECT_EQ(sound.loops, (std::vector<bool>{false, false}));
}

TEST_F(ShootingRoot, TheRoundsTotalIsSpokenFromEitherTable) {
    struct Case {
        int32_t total;
        std::set<SoundEnum> allowed; // empty: silent
    };
    // The totals cover both ends: 0, -1 and 31 are silent, 25 has one possible cue, and 30, 7 and
    // 1 have two each.
    const Case cases[] = {
        {0, {}},
        {-1, {}},
        {31, {}},
        {25, {SoundEnum::VO_25}},
        {30, {SoundEnum::VO_30, SoundEnum::VO_30POINT}},
        {7, {SoundEnum::VO_7, SoundEnum::VO_7POINT}},
        {1, {SoundEnum::VO_1, SoundEnum::VO_1POINT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        std::set<SoundEnum> heard;
        // One call plays at most one cue, so both tables show only over many calls. If the two
        // were drawn evenly, 40 calls would miss one of them with a chance of about 2 in 2^40.
        for (int i = 0; i < 40; ++i) {
            // Cleared before each call so that the limit of one cue applies to a single call and
            // not to the running total.
            sound.cues.clear();
            ShootResultSound::PlayScoreSound(nullptr, c.total);
            ASSERT_LE(sound.cues.size(), 1u);
            if (!sound.cues.empty())
                heard.insert(sound.cues[0]);
        }
        EXPECT_EQ(heard, c.allowed); // both tables are drawn
    }
}

} // namespace
} // namespace flighttest
