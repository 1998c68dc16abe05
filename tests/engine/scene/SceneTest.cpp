/*
 * Loads scenes registered by name, built either by a function or from a Template, and checks what
 * is destroyed, kept and created, and when. Called between frames, load takes effect at once;
 * called within a frame it waits for the end of that frame, as loadAsync does. The fixture's
 * Global object is marked to survive single loads. Hooks and the sceneLoaded event go into one
 * shared journal, so the order of teardown, build and event can be compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

struct SceneFixture : WorldFixture {
    SceneFixture() {
        auto& scenes = world.scenes();
        // The builders capture this to reach j and run when their scene is loaded, so the fixture
        // must not move while its world can load.
        scenes.add("Splash", [this](Scene&) {
            GameObject& g = GameObject::create("Global");
            g.tag("Global");
            g.add<Recorder>(&j, "Global");
            g.keepAcrossLoads();
            GameObject::create("SplashView").add<Recorder>(&j, "SplashView");
        });
        scenes.add("Game", [this](Scene&) { GameObject::create("GameView").add<Recorder>(&j, "GameView"); });
        scenes.add("Bake_Garage", [](Scene&) { GameObject::create("GoField"); });
        scenes.sceneLoaded.add([this](Scene& s, LoadMode) { j.push_back("loaded " + s.name()); });
    }
};

TEST(Scenes, SingleLoadDestroysWhatIsNotKeptBeforeBuildingTheNext) {
    SceneFixture f;
    ASSERT_TRUE(f.world.scenes().load("Splash")); // outside a frame: at once
    EXPECT_EQ(f.world.scenes().activeSceneName(), "Splash");
    EXPECT_THAT(f.j, ElementsAre("Global.create", "Global.enabled", "SplashView.create", "SplashView.enabled",
                                 "loaded Splash"));
    GameObject* global = GameObject::findWithTag("Global");
    ASSERT_TRUE(global);
    EXPECT_TRUE(global->isKeptAcrossLoads());
    // Lets the start hooks pass so that they do not show up in the list below.
    f.frames(1);
    f.j.clear();

    // Inside a frame the load completes at the end of that frame.
    f.world.loop().addSystem(Stage::Update, [&] {
        // The system runs every frame; the check limits the load to frame 2.
        if (f.world.time().frameCount() == 2)
            f.world.scenes().load("Game");
    });
    f.frames(1);
    // SplashView finishes its afterUpdate before it is torn down, and GameView gets no update in
    // the frame that creates it.
    EXPECT_THAT(f.j, ElementsAre("Global.update", "SplashView.update", "Global.afterUpdate",
                                 "SplashView.afterUpdate", "SplashView.disabled", "SplashView.destroyed",
                                 "GameView.create", "GameView.enabled", "loaded Game"));
    EXPECT_EQ(f.world.scenes().activeSceneName(), "Game");
    EXPECT_EQ(GameObject::findByName("SplashView"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Global"), global);
}

TEST(Scenes, AdditiveLoadKeepsTheOpenScenesAndFindsByScene) {
    SceneFixture f;
    f.world.scenes().load("Splash");
    f.world.scenes().load("Bake_Garage", LoadMode::Additive);
    EXPECT_EQ(f.world.scenes().activeSceneName(), "Splash");
    ASSERT_TRUE(GameObject::findByName("SplashView"));
    Scene* field = f.world.scenes().find("Bake_Garage");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->findRoot("GoField"));
    EXPECT_EQ(f.world.scenes().find("Splash")->findRoot("GoField"), nullptr);
    EXPECT_EQ(f.world.scenes().openScenes().size(), 2u);
    // Instantiating into the field's scene, not the active one.
    GameObject& shoot = GameObject::instantiate(*GameObject::findByName("SplashView"), *field);
    EXPECT_EQ(shoot.scene(), field);
    // A later single load removes both, keeps the kept.
    f.world.scenes().load("Game");
    EXPECT_EQ(f.world.scenes().openScenes().size(), 1u);
    EXPECT_EQ(GameObject::findByName("GoField"), nullptr);
    EXPECT_TRUE(GameObject::findByName("Global"));
}

TEST(Scenes, AsyncLoadReportsProgressAndCompletesAtEndOfFrame) {
    SceneFixture f;
    f.world.scenes().load("Splash");
    auto req = f.world.scenes().loadAsync("Game");
    ASSERT_TRUE(req);
    EXPECT_FLOAT_EQ(req->progress(), 0.0f);
    // Starts at a value the checks below reject, as does doneInUpdate, so the test fails if the
    // system never runs.
    float seenInUpdate = -1.0f;
    bool doneInUpdate = true;
    // AfterUpdate comes before the end of the frame, where the load completes, so the system sees
    // 0.9 and not done.
    f.world.loop().addSystem(Stage::AfterUpdate, [&] {
        seenInUpdate = req->progress();
        doneInUpdate = req->isDone();
    });
    int completed = 0;
    req->completed.add([&](AsyncRequest&) { ++completed; });
    f.frames(1);
    EXPECT_FLOAT_EQ(seenInUpdate, 0.9f);
    EXPECT_FALSE(doneInUpdate);
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(req->progress(), 1.0f);
    ASSERT_TRUE(req->scene());
    EXPECT_EQ(req->scene()->name(), "Game");
    EXPECT_TRUE(GameObject::findByName("GameView"));
    EXPECT_EQ(GameObject::findByName("SplashView"), nullptr);
}

TEST(Scenes, RoutineWaitsForAnAsyncLoad) {
    SceneFixture f;
    f.world.scenes().load("Splash");
    f.frames(1);
    auto* host = GameObject::findByName("Global")->get<Recorder>();
    std::string seen;
    auto r = [](World* w, std::string* seen) -> Routine {
        // req is local to the coroutine frame and lives across the wait, so its scene can be read
        // afterwards.
        auto req = w->scenes().loadAsync("Bake_Garage", LoadMode::Additive);
        co_yield req;
        *seen = req->scene() ? req->scene()->name() : "none";
    };
    host->startRoutine(r(&f.world, &seen));
    f.frames(1);
    EXPECT_EQ(seen, ""); // done at the end of frame 2, resumed in frame 3
    f.frames(1);
    EXPECT_EQ(seen, "Bake_Garage");
}

TEST(Scenes, UnknownNamesFailClearlyAndChangeNothing) {
    SceneFixture f;
    f.world.scenes().load("Splash");
    // Starts after the Splash load, so the two counted errors come from the two failed calls.
    log::Capture cap;
    // A single load destroys the open scene, so an unknown name has to be refused before anything
    // is torn down.
    EXPECT_FALSE(f.world.scenes().load("Nowhere"));
    EXPECT_EQ(f.world.scenes().loadAsync("Nowhere"), nullptr);
    EXPECT_EQ(cap.count(log::Level::Error), 2);
    EXPECT_EQ(f.world.scenes().activeSceneName(), "Splash");
    EXPECT_TRUE(GameObject::findByName("SplashView"));
}

TEST(Scenes, TemplateSceneRemapsReferencesBetweenRoots) {
    // A mediator on one root finds the view on another root in its created hook.
    struct View : Behaviour {};
    struct Mediator : Behaviour {
        Ref<View> view;
        bool* sawView = nullptr;
        // Listing the Ref here lets copying point it at the copied View instead of the
        // prototype's. sawView is not listed, and the copy's hook still writes through it.
        void serialize(FieldArchive& ar) override { ar("view", view); }
        void onCreate() override { *sawView = view && view->gameObject().scene() == gameObject().scene(); }
    };
    SceneFixture f;
    bool sawView = false;
    auto content = std::make_shared<Template>(f.world, "scene");
    // Mediators is created before GameRoot, so its created hook finds the view only if both roots
    // are built before hooks run.
    auto& m = GameObject::create("Mediators", &content->root()).add<Mediator>();
    m.sawView = &sawView;
    m.view = &GameObject::create("GameRoot", &content->root()).add<View>();
    f.world.scenes().add("Shoot", content);
    f.world.scenes().load("Shoot");
    EXPECT_TRUE(sawView);
    EXPECT_FALSE(GameObject::findByName("Mediators")->get<Mediator>()->view->gameObject().isPrototype());
}

TEST(Scenes, TemplateSceneAndKeptChildDetaches) {
    SceneFixture f;
    auto content = std::make_shared<Template>(f.world, "scene");
    GameObject::create("UnPack", &content->root());
    GameObject& holder = GameObject::create("Holder", &content->root());
    GameObject::create("QuitRoot", &holder);
    f.world.scenes().add("Shoot", content);
    f.world.scenes().load("Shoot");
    EXPECT_TRUE(GameObject::findByName("UnPack")); // no copy suffix for scene content
    GameObject* quit = GameObject::findByPath("Holder/QuitRoot");
    ASSERT_TRUE(quit);
    quit->transform().localPosition({1, 2, 3});
    // Keeping a child takes it out of Holder, which the next single load destroys.
    quit->keepAcrossLoads();
    EXPECT_EQ(quit->parent(), nullptr);
    EXPECT_TRUE(quit->isKeptAcrossLoads());
    f.world.scenes().load("Game");
    EXPECT_EQ(GameObject::findByName("QuitRoot"), quit);
    EXPECT_EQ(GameObject::findByName("Holder"), nullptr);
    // Holder was never moved, so the local position 1, 2, 3 is also the world position, and
    // detaching keeps it.
    EXPECT_EQ(quit->transform().position(), vec3(1, 2, 3));
}

} // namespace
} // namespace engine::test
