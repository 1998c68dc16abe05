/*
 * Covers the built-in resources from file to live object: templates and scenes are written as
 * JSON, loaded by path, instantiated, and checked for restored fields and references. Loaded
 * assets are shared while somebody holds them and are read again afterwards. Async requests
 * advance only through world.step(), so those tests count frames. The last test follows the Assets
 * object itself, which acts as the world's resolver for as long as it exists.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine::test {
namespace {

// "muzzle" is a path below the root, so it starts at Grip and leaves out Bow. "spawn" is a
// resource path and needs a second file.
const char* kBow = R"({
  "name": "Bow",
  "components": [ { "type": "Spawner", "fields": { "count": 3, "muzzle": "Grip/Muzzle", "spawn": "Prefabs/Arrow" } } ],
  "children": [ { "name": "Grip", "position": [0, 1, 0], "children": [ { "name": "Muzzle" } ] } ]
})";
const char* kArrow = R"({ "name": "Arrow" })";

TEST_F(AssetsTest, LoadsTemplateByPathAndInstantiatesWithRestoredFieldsAndReferences) {
    resource("Prefabs/Bow.template", kBow);
    resource("Prefabs/Arrow.template", kArrow);
    Resources& res = open().resources();

    auto bow = res.load<Template>("Prefabs/Bow");
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->resourcePath(), "Prefabs/Bow");
    GameObject& copy = bow->instantiate();
    auto* s = copy.get<Spawner>();
    ASSERT_TRUE(s);
    // The values are recorded inside the create hook, which proves that fields and references are
    // restored before it runs, not just by the time instantiate() returns.
    EXPECT_EQ(s->countSeenInCreate, 3);
    EXPECT_TRUE(s->muzzleSeenInCreate);
    ASSERT_TRUE(copy.findPath("Grip/Muzzle"));
    EXPECT_EQ(s->muzzle.get(), copy.findPath("Grip/Muzzle"));
    ASSERT_TRUE(s->spawn);
    EXPECT_EQ(s->spawn->root().name(), "Arrow");
    // The referenced template is the same object a direct load gives while it is alive.
    EXPECT_EQ(res.load<Template>("Prefabs/Arrow"), s->spawn);
}

TEST_F(AssetsTest, MissingOtherKindAndUnsafePathsGiveNothing) {
    resource("Prefabs/Arrow.template", kArrow);
    Resources& res = open().resources();
    log::Capture logs;
    EXPECT_FALSE(res.load<Template>("Prefabs/Nothing"));
    EXPECT_FALSE(res.load<SceneAsset>("Prefabs/Arrow")); // a template is not a scene
    EXPECT_TRUE(res.load<Asset>("Prefabs/Arrow"));       // the base type takes any kind
    // A missing asset or one of another kind is an ordinary answer and logs no error, so callers
    // may probe for paths. Unsafe paths, tried next, are reported.
    EXPECT_EQ(logs.count(log::Level::Error), 0);
    // The third path would lead back to an existing file, but any ".." is refused without working
    // out where it ends.
    for (const char* bad : {"../resources/Prefabs/Arrow", "/etc/passwd", "Prefabs/../Prefabs/Arrow", ""}) {
        EXPECT_FALSE(res.load<Template>(bad)) << bad;
    }
    EXPECT_TRUE(logs.contains("refused the resource path"));
}

// The library does not keep assets alive by itself: aliveCount falls to 0 with the last outside
// reference. Rewriting the file in between shows that the second load reads from disk and not from
// a cache.
TEST_F(AssetsTest, SharesALoadedAssetWhileHeldAndLoadsAnewAfterRelease) {
    resource("Prefabs/Arrow.template", kArrow);
    Resources& res = open().resources();
    auto a = res.load<Template>("Prefabs/Arrow");
    EXPECT_EQ(res.load<Template>("Prefabs/Arrow"), a);
    EXPECT_EQ(res.library().aliveCount(), 1u);
    const Template* first = a.get();
    a.reset();
    EXPECT_EQ(res.library().aliveCount(), 0u);
    resource("Prefabs/Arrow.template", R"({ "name": "Arrow2" })");
    auto b = res.load<Template>("Prefabs/Arrow");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->root().name(), "Arrow2"); // read from the file again
    (void)first;
}

TEST_F(AssetsTest, MalformedTemplatesGiveNothingAndNameTheFile) {
    struct Case {
        const char* text;
        const char* why;
    };
    // One case each for text that does not parse, JSON that is not an object, and an object
    // without a name. "why" is a piece of the message that must be logged.
    const Case cases[] = {
        {"{ \"name\": \"A\", ", "not valid JSON"},
        {"[1, 2]", "template"},
        {"{ \"children\": [] }", "name"},
    };
    int i = 0;
    for (const Case& c : cases) {
        const std::string file = "Bad/T" + std::to_string(i++) + ".template";
        resource(file, c.text);
    }
    Resources& res = open().resources();
    for (int k = 0; k < i; ++k) {
        log::Capture logs;
        const std::string path = "Bad/T" + std::to_string(k);
        EXPECT_FALSE(res.load<Template>(path)) << path;
        EXPECT_TRUE(logs.contains(path + ".template")) << path;
        EXPECT_TRUE(logs.contains(cases[k].why)) << path;
    }
}

// The variant path is the folder, "v" with the number, then the name: version 2 of Deer is
// "Targets/v2/Deer". Where that file does not exist, as for version 3 or for Boar, the plain
// "Targets/Deer" or "Targets/Boar" is used, and null comes back only if both are missing.
TEST_F(AssetsTest, VariantCopyIsLookedUpFirst) {
    resource("Targets/v2/Deer.template", R"({ "name": "DeerV2" })");
    resource("Targets/Deer.template", R"({ "name": "Deer" })");
    resource("Targets/Boar.template", R"({ "name": "Boar" })");
    Resources& res = open().resources();
    EXPECT_EQ(res.loadVariant<Template>("Targets/", 2, "Deer")->root().name(), "DeerV2");
    EXPECT_EQ(res.loadVariant<Template>("Targets/", 3, "Deer")->root().name(), "Deer");
    EXPECT_EQ(res.loadVariant<Template>("Targets/", 2, "Boar")->root().name(), "Boar");
    EXPECT_FALSE(res.loadVariant<Template>("Targets/", 2, "Fox"));
}

// The first step brings the request to one half and the second completes it, so a caller can show
// progress and never gets the asset inside the call itself.
TEST_F(AssetsTest, AsyncLoadReportsProgressAndCompletesInALaterFrame) {
    resource("Prefabs/Arrow.template", kArrow);
    Resources& res = open().resources();
    auto req = res.loadAsync<Template>("Prefabs/Arrow");
    EXPECT_FALSE(req->isDone());
    EXPECT_EQ(req->progress(), 0.0f);
    world.step();
    EXPECT_FALSE(req->isDone());
    EXPECT_FLOAT_EQ(req->progress(), 0.5f);
    world.step();
    ASSERT_TRUE(req->isDone());
    ASSERT_TRUE(req->assetAs<Template>());
    EXPECT_EQ(req->assetAs<Template>()->root().name(), "Arrow");

    auto missing = res.loadAsync<Template>("Prefabs/None");
    EXPECT_EQ(waitFor(*missing), 1);
    EXPECT_FALSE(missing->asset());
}

TEST_F(AssetsTest, AsyncLoadMadeInsideAFrameWaitsForTheNextOne) {
    resource("Prefabs/Arrow.template", kArrow);
    Resources& res = open().resources();
    std::shared_ptr<ResourceRequest> req;
    // Makes its call once, from inside the update of a running frame, and then clears it so that
    // later frames do not start another request.
    struct Starter : Behaviour {
        std::function<void()> fn;
        void onUpdate() override {
            if (fn)
                fn();
            fn = nullptr;
        }
    };
    auto& s = GameObject::create("starter").add<Starter>();
    // The path does not exist on purpose: a missing asset needs a single step, so the request must
    // be open after the frame that made it and done after the next. An existing one would take
    // two.
    s.fn = [&] { req = res.loadAsync<Template>("Prefabs/None"); };
    world.step();
    ASSERT_TRUE(req);
    EXPECT_FALSE(req->isDone());
    world.step();
    EXPECT_TRUE(req->isDone());
}

TEST_F(AssetsTest, RoutineWaitsOnARequest) {
    resource("Prefabs/Arrow.template", kArrow);
    Resources& res = open().resources();
    struct Host : Behaviour {};
    auto& host = GameObject::create("host").add<Host>();
    std::shared_ptr<Template> got;
    std::vector<float> progress;
    // A coroutine lambda finds its captures through the closure object, not in its own frame. The
    // closure is therefore a named local that outlives the steps below; calling a temporary lambda
    // would leave the captures dangling after the first suspension.
    auto routine = [&]() -> Routine {
        auto req = res.loadAsync<Template>("Prefabs/Arrow");
        while (!req->isDone()) {
            progress.push_back(req->progress());
            co_yield nextFrame();
        }
        got = req->assetAs<Template>();
    };
    host.startRoutine(routine());
    // More frames than the two a load needs, so the routine gets to run past its loop.
    for (int i = 0; i < 5; ++i)
        world.step();
    ASSERT_TRUE(got);
    // The loop body runs before the first yield, so the first value is taken before the request
    // has moved.
    EXPECT_EQ(progress.front(), 0.0f);
}

TEST_F(AssetsTest, BuiltInScenesLoadByNameWithTheirSettings) {
    resource("Prefabs/Arrow.template", kArrow);
    resource("Scenes/Shoot.scene", R"({
      "settings": { "ambient": [0.1, 0.2, 0.3, 1], "fog": { "enabled": true, "mode": "Exponential", "density": 0.05 } },
      "children": [ { "name": "ShootRoot", "components": [ { "type": "Spawner", "fields": { "count": 7, "spawn": "Prefabs/Arrow" } } ] },
                    { "name": "Ground", "position": [0, -1, 0] } ] })");
    open();
    ASSERT_TRUE(world.scenes().contains("Shoot"));
    ASSERT_TRUE(world.scenes().load("Shoot"));
    Scene* scene = world.scenes().activeScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->name(), "Shoot");
    ASSERT_EQ(scene->rootCount(), 2u);
    GameObject* shootRoot = scene->findRoot("ShootRoot");
    ASSERT_TRUE(shootRoot);
    // Components in a scene file have their fields restored before the create hook, just as in a
    // template.
    EXPECT_EQ(shootRoot->get<Spawner>()->countSeenInCreate, 7);
    ASSERT_TRUE(shootRoot->get<Spawner>()->spawn);
    EXPECT_FLOAT_EQ(scene->findRoot("Ground")->transform().position().y, -1.0f);
    const SceneSettings& s = SceneSettings::active();
    EXPECT_TRUE(s.hasAmbient);
    EXPECT_FLOAT_EQ(s.ambient.g, 0.2f);
    EXPECT_TRUE(s.fog.enabled);
    EXPECT_EQ(s.fog.mode, "Exponential");
}

TEST_F(AssetsTest, BadSceneSettingsGiveNoScene) {
    // An unknown fog mode rejects the whole scene instead of loading it without fog, and the log
    // names both the file and the setting.
    resource("Scenes/Broken.scene", R"({ "settings": { "fog": { "mode": "Purple" } }, "children": [] })");
    Resources& res = open().resources();
    log::Capture logs;
    EXPECT_FALSE(res.load<SceneAsset>("Scenes/Broken"));
    EXPECT_TRUE(logs.contains("Broken.scene"));
    EXPECT_TRUE(logs.contains("fog mode"));
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

// The resolver is tied to the lifetime of the Assets object: absent before open(), installed by
// it, and taken away again by the reset, so the world is not left pointing at a destroyed object.
TEST_F(AssetsTest, InstallsTheBuiltInResourcesAsTheWorldsResolverWhileItLives) {
    resource("Prefabs/Arrow.template", R"({ "name": "Arrow" })");
    EXPECT_EQ(Assets::currentOrNull(), nullptr);
    open();
    EXPECT_EQ(&Assets::current(), assets.get());
    ASSERT_TRUE(world.assetResolver());
    // This template comes from text in memory, not through Resources, so "Prefabs/Arrow" can be
    // found only through the resolver passed in.
    auto t = Template::fromJson(
        nlohmann::json::parse(
            R"({ "name": "Quiver", "components": [ { "type": "Spawner", "fields": { "spawn": "Prefabs/Arrow" } } ] })"),
        world, world.assetResolver());
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->root().get<Spawner>()->spawn);
    EXPECT_EQ(t->root().get<Spawner>()->spawn->root().name(), "Arrow");
    assets.reset();
    EXPECT_EQ(Assets::currentOrNull(), nullptr);
    EXPECT_FALSE(world.assetResolver());
}

} // namespace
} // namespace engine::test
