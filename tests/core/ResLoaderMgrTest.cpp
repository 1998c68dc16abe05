/*
 * Exercises a loader that serves templates and scenes from a resources folder or from bundle
 * files, with a cache in front of it. Each fixture test gets a fresh folder tree, world and
 * loader, because the loader, the state machine and the core hold process-wide state. Asynchronous
 * loads move on only when the world is stepped, so those tests start a load, step until its
 * callback has run and then look at the result, the cache and the open bundles. Modes are written
 * as sums of bit flags, and much of the checking is about which bits store an answer.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundles.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BundleWriter.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/ResLoaderMgr.h"

namespace {

namespace fs = std::filesystem;
using Tarvo::Loader::ResCacheMode;
using Tarvo::Loader::ResLoaderMgr;
using Tarvo::Loader::ResObject;
using Tarvo::Loader::ResObjects;

// Lets the tables list flag combinations as plain numbers, such as 9 for 8 + 1. In these tests 8
// selects the bundle route unless 4 is also set, 1 keeps a synchronous load out of the cache, 2
// makes an asynchronous load store its answer, and 16 adds a scene to the open ones.
ResCacheMode mode(int m) {
    return static_cast<ResCacheMode>(m);
}

std::string nameOf(const ResObject& obj) {
    auto t = std::dynamic_pointer_cast<engine::Template>(obj);
    return t ? t->root().name() : std::string("<none>");
}

void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the next line runs.
    std::ofstream(p, std::ios::trunc) << text;
}

// Records each level change as "from>to", so a test can check both the order and the number of
// announcements.
class LevelLog : public Tarvo::FSM::IGameState {
public:
    void OnLogin(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
    void OnMuteChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
    void OnLevelChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>& p) override {
        auto l = std::any_cast<Tarvo::FSM::LevelChanged>(p.obj);
        changes.push_back(l.curLevel + ">" + l.targetLevel);
    }
    std::vector<std::string> changes;
};

// Built-in resources "UnPack/A", "UnPack/B", the scenes "First" and "Next",
// and the bundle "BG/Fields" (assets Field01, Field02 and the scene
// "BundleField") under the persistent root. The routine host sits under a
// kept object tagged "Global", as in the game.
class ResLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that go on at the same time out of each other's folders;
        // the removal below clears what an earlier run with the same id left behind.
        root = fs::temp_directory_path() / ("tarvo-resloader-" + std::to_string(::getpid()));
        fs::remove_all(root);
        writeText(root / "res/UnPack/A.template", R"({ "name": "A" })");
        writeText(root / "res/UnPack/B.template", R"({ "name": "B" })");
        writeText(root / "res/Scenes/First.scene", R"({ "children": [ { "name": "F" } ] })");
        writeText(root / "res/Scenes/Next.scene", R"({ "children": [ { "name": "N" } ] })");
        engine::BundleWriter w;
        w.addAsset("Field01", "Fields/Field01.template", R"({ "name": "Field01" })");
        w.addAsset("Field02", "Fields/Field02.template", R"({ "name": "Field02" })");
        w.addScene("Scenes/BundleField.scene", R"({ "children": [ { "name": "BF" } ] })");
        fs::create_directories(root / "persist/BG");
        ASSERT_TRUE(w.write(root / "persist/BG/Fields.ab"));
        engine::BundleWriter other;
        other.addAsset("Other01", "Other01.template", R"({ "name": "Other01" })");
        ASSERT_TRUE(other.write(root / "persist/BG/Other.ab"));

        // Old singletons go before the new world and assets exist, so no loader or state machine
        // from an earlier test is carried into this one.
        Singleton<ResLoaderMgr>::DestroyInstance();
        Singleton<Tarvo::FSM::GamePlayFSM>::DestroyInstance();
        TarvoCore::Core::resetForTests();
        world = std::make_unique<engine::World>();
        assets = std::make_unique<engine::Assets>(
            *world, engine::Assets::Folders{root / "res", root / "streaming", root / "persist"});
        // The level-change tests expect "First" as the scene being left, so it has to be active
        // before any of them starts.
        ASSERT_TRUE(world->scenes().load("First"));
        engine::GameObject& global = engine::GameObject::create("Global");
        global.tag("Global");
        global.keepAcrossLoads();
        TarvoCore::Core::GameFSM = Tarvo::FSM::GamePlayFSM::Instance();
        // The state machine is given the address of a fixture member; TearDown destroys the
        // machine while that member is still alive.
        TarvoCore::Core::GameFSM->registerStateReceiver(&levels);
        loader = ResLoaderMgr::Instance();
    }
    void TearDown() override {
        // The world is shut down while the assets still exist. The assets were built on a
        // reference to the world, so they are released before it.
        world->shutdown();
        assets.reset();
        world.reset();
        Singleton<ResLoaderMgr>::DestroyInstance();
        Singleton<Tarvo::FSM::GamePlayFSM>::DestroyInstance();
        TarvoCore::Core::resetForTests();
        fs::remove_all(root);
    }
    // The condition is tested before each step, so nothing is stepped if it already holds. The
    // final call decides the result, so a callback that arrives in the very last step still
    // counts.
    template <typename F> bool stepUntil(F done, int limit = 30) {
        for (int i = 0; i < limit && !done(); ++i)
            world->step();
        return done();
    }
    // Gives null when the bundle is not open, which is how the tests see that a load has closed
    // it. The path is dereferenced unchecked, so the bundle file must exist.
    std::shared_ptr<engine::AssetBundle> fieldsBundle() const {
        return assets->bundles().find(*assets->bundles().pathFor("BG/Fields"));
    }

    fs::path root;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Assets> assets;
    ResLoaderMgr* loader = nullptr;
    LevelLog levels;
};

TEST(ResCacheModeTest, BundleRouteOnlyWithAssetBundleAndWithoutPrefab) {
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {4, false},  {5, false},  {8, true},
                                          {9, true},  {10, true}, {12, false}, {13, false}, {24, true}};
    // The route needs 8 set and 4 clear: 24 = 16 + 8 takes it, 12 = 8 + 4 does not.
    for (auto [m, bundle] : cases)
        EXPECT_EQ(ResLoaderMgr::loadFlag(mode(m)), bundle) << m;
    EXPECT_TRUE(Tarvo::Loader::ResCacheModeExt::IsSet(mode(6), mode(2)));
    // All bits of the second value must be present. 6 = 4 + 2 shares the 2 with 3 = 2 + 1 but
    // lacks the 1, so the answer is false.
    EXPECT_FALSE(Tarvo::Loader::ResCacheModeExt::IsSet(mode(6), mode(3)));
}

TEST_F(ResLoaderTest, SynchronousLoadsCacheUnlessNoCacheIsSet) {
    const std::pair<int, bool> cases[] = {{0, true},  {4, true},  {2, true},
                                          {5, false}, {3, false}, {1, false}};
    for (auto [m, cached] : cases) {
        // Without this the entry stored by an earlier round would make a mode that stores nothing
        // look as if it did.
        loader->FreeAll();
        ResObject obj = loader->Load("UnPack/A", "", mode(m));
        EXPECT_EQ(nameOf(obj), "A") << m;
        EXPECT_EQ(loader->isCached("UnPack/A"), cached) << m;
    }
}

TEST_F(ResLoaderTest, CachedLoadAnswersWithoutTheResourcesAndRemembersMisses) {
    ResObject first = loader->Load("UnPack/A", "", mode(4));
    fs::remove(root / "res/UnPack/A.template");
    first.reset(); // nothing else holds it: only the cache can answer now
    EXPECT_EQ(nameOf(loader->Load("UnPack/A", "", mode(4))), "A");
    // With bit 1 set the cache is not asked, so the load goes to the deleted file and finds
    // nothing.
    EXPECT_EQ(loader->Load("UnPack/A", "", mode(5)), nullptr);

    EXPECT_EQ(loader->Load("UnPack/Late", "", mode(4)), nullptr);
    writeText(root / "res/UnPack/Late.template", R"({ "name": "Late" })");
    EXPECT_EQ(loader->Load("UnPack/Late", "", mode(4)), nullptr); // the miss is remembered
    loader->FreeCache("UnPack/Late");
    EXPECT_EQ(nameOf(loader->Load("UnPack/Late", "", mode(4))), "Late");

    loader->AddCache(nullptr, "UnPack/B"); // an entry already there stays
    loader->AddCache(loader->Load("UnPack/A", "", mode(4)), "UnPack/B");
    // The null stored first is a full entry: the second AddCache did not replace it, and it hides
    // the B template that does exist on disk.
    EXPECT_EQ(loader->Load("UnPack/B", "", mode(4)), nullptr);
}

TEST_F(ResLoaderTest, AsynchronousCacheHitCallsBackInsideLoadAsyncWithoutProgress) {
    // B is stored under the name of A on purpose: an answer named "B" can only have come from the
    // cache, not from the file.
    loader->AddCache(loader->Load("UnPack/B", "", mode(5)), "UnPack/A");
    int progress = 0;
    std::string got;
    loader->LoadAsync(
        "UnPack/A", "x", mode(4), [&](float) { ++progress; },
        [&](ResObject o, const std::string& n, const std::string& a) { got = nameOf(o) + n + a; });
    // No step has been made, so the callback ran inside the call. The text is the object's name,
    // the file name and the asset name joined together.
    EXPECT_EQ(got, "BUnPack/Ax");
    EXPECT_EQ(progress, 0);
}

TEST_F(ResLoaderTest, AsynchronousLoadsStoreOnlyWithCache) {
    // mode, stored afterwards
    const std::pair<int, bool> cases[] = {{0, false}, {4, false}, {5, false}, {3, true}, {6, true}};
    // Only bit 2 decides here. Mode 3 stores although bit 1 is set, and mode 0, which stores in a
    // synchronous load, does not.
    for (auto [m, stored] : cases) {
        loader->FreeAll();
        std::vector<float> progress;
        ResObject got;
        std::string asset = "?";
        bool done = false;
        loader->LoadAsync(
            "UnPack/A", "", mode(m), [&](float p) { progress.push_back(p); },
            [&](ResObject o, const std::string&, const std::string& a) {
                got = o;
                asset = a;
                done = true;
            });
        EXPECT_FALSE(done) << m;
        ASSERT_TRUE(stepUntil([&] { return done; })) << m;
        EXPECT_EQ(nameOf(got), "A") << m;
        EXPECT_EQ(asset, "") << m;
        EXPECT_FALSE(progress.empty()) << m;
        // Progress never reports 1, so a caller must take the end of the load from the other
        // callback.
        for (float p : progress)
            EXPECT_LT(p, 1.0f) << m;
        EXPECT_EQ(loader->isCached("UnPack/A"), stored) << m;
    }
}

TEST_F(ResLoaderTest, RepeatedSynchronousBundleLoadReusesTheOpenBundle) {
    // Mode 9 keeps the answer out of the cache, so the second load has to go to the bundle itself.
    EXPECT_EQ(nameOf(loader->Load("BG/Fields", "Field01", mode(9))), "Field01");
    auto bundle = loader->openBundle("BG/Fields");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(nameOf(loader->Load("BG/Fields", "Field02", mode(9))), "Field02");
    EXPECT_EQ(loader->openBundle("BG/Fields"), bundle);
    EXPECT_EQ(assets->bundles().openBundles().size(), 1u);
    loader->UnLoad("BG/Fields");
    // The test still holds a pointer to the bundle here, so unloading closes it even while others
    // refer to it.
    EXPECT_FALSE(bundle->isOpen());
    EXPECT_EQ(loader->openBundle("BG/Fields"), nullptr);
}

TEST_F(ResLoaderTest, CacheIsKeyedByFileNameAlone) {
    EXPECT_EQ(nameOf(loader->Load("BG/Fields", "Field01", mode(8))), "Field01");
    // Mode 8 stored Field01 under "BG/Fields", and the asset name is not part of the key. To read
    // several assets of one bundle, use a mode with bit 1, such as 9, or the multi-load.
    EXPECT_EQ(nameOf(loader->Load("BG/Fields", "Field02", mode(8))), "Field01");
}

TEST_F(ResLoaderTest, AsynchronousBundleLoadClosesTheBundleAndMissingOrClimbingNamesGiveNothing) {
    std::vector<std::string> got;
    auto done = [&](ResObject o, const std::string& n, const std::string& a) {
        got.push_back(nameOf(o) + "|" + n + "|" + a);
    };
    // An empty asset name looks for "Fields", which this bundle lacks, so the answer is empty. The
    // callback then gets the file name as the asset name, as the expected list shows.
    loader->LoadAsync("BG/Fields", "", mode(10), {}, done); // the asset named like the file's last part
    loader->LoadAsync("BG/Fields", "Field02", mode(9), {}, done);
    // A missing bundle and a name that climbs out of the folder still call back, with a null
    // object, so nobody waits forever.
    loader->LoadAsync("BG/Missing", "X", mode(9), {}, done);
    loader->LoadAsync("../outside", "", mode(9), {}, done);
    ASSERT_TRUE(stepUntil([&] { return got.size() == 4; }));
    // The four loads may finish in any order, so the answers are sorted before they are compared.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"<none>|../outside|", "<none>|BG/Fields|BG/Fields",
                                             "<none>|BG/Missing|X", "Field02|BG/Fields|Field02"}));
    EXPECT_TRUE(loader->isCached("BG/Fields")); // mode 10 stores, even an empty answer
    EXPECT_EQ(fieldsBundle(), nullptr);
}

TEST_F(ResLoaderTest, SynchronousMultiLoadFillsOneSlotPerNameAndClosesTheBundle) {
    // Slots follow the order of the request, and an unknown name leaves a null in its place, so
    // slot i belongs to name i.
    ResObjects some = loader->LoadAssets("BG/Fields", std::vector<std::string>{"Field02", "Nope", "Field01"});
    ASSERT_EQ(some.size(), 3u);
    EXPECT_EQ(nameOf(some[0]), "Field02");
    EXPECT_EQ(some[1], nullptr);
    EXPECT_EQ(nameOf(some[2]), "Field01");
    // No list at all means every asset. The bundle's scene is not counted, so the two templates
    // remain.
    EXPECT_EQ(loader->LoadAssets("BG/Fields", std::nullopt).size(), 2u);
    EXPECT_EQ(fieldsBundle(), nullptr);
}

std::vector<std::string> names(const ResObjects& objs) {
    std::vector<std::string> out;
    for (const auto& o : objs)
        out.push_back(nameOf(o));
    return out;
}

TEST_F(ResLoaderTest, MultiLoadsUnderWayAtOnceKeepTheirOwnResults) {
    std::vector<std::string> a, b;
    std::string nameA;
    loader->LoadAssetsAsync("BG/Fields", std::vector<std::string>{"Field02", "Field01"},
                            [&](ResObjects o, const std::string& n) {
                                a = names(o);
                                nameA = n;
                            });
    // Started before any step has been made, so both loads are under way together and results
    // shared between them would mix.
    loader->LoadAssetsAsync("BG/Other", std::vector<std::string>{"Other01"},
                            [&](ResObjects o, const std::string&) { b = names(o); });
    ASSERT_TRUE(stepUntil([&] { return !a.empty() && !b.empty(); }, 60));
    EXPECT_EQ(a, (std::vector<std::string>{"Field02", "Field01"}));
    EXPECT_EQ(nameA, "Fields"); // the bundle file's name without folders and extension
    EXPECT_EQ(b, (std::vector<std::string>{"Other01"}));
    EXPECT_EQ(fieldsBundle(), nullptr);
}

TEST_F(ResLoaderTest, MultiLoadOfNoNamesAnswersEmptyAndOfAllNamesLeavesTheBundleOpen) {
    bool emptyDone = false;
    // An empty list asks for nothing, unlike nullopt, which asks for everything. The flag starts
    // false, so only a callback with an empty result can set it.
    loader->LoadAssetsAsync("BG/Fields", std::vector<std::string>{},
                            [&](ResObjects o, const std::string&) { emptyDone = o.empty(); });
    ASSERT_TRUE(stepUntil([&] { return emptyDone; }));
    EXPECT_EQ(fieldsBundle(), nullptr);

    std::vector<std::string> all;
    std::string name;
    loader->LoadAssetsAsync("BG/Fields", std::nullopt, [&](ResObjects o, const std::string& n) {
        all = names(o);
        name = n;
    });
    ASSERT_TRUE(stepUntil([&] { return !all.empty(); }));
    EXPECT_EQ(all, (std::vector<std::string>{"Field01", "Field02"}));
    // This route reports the full file name, where a load by names reports only "Fields". It also
    // leaves the bundle open, which the synchronous load of all names does not.
    EXPECT_EQ(name, "BG/Fields");
    EXPECT_NE(fieldsBundle(), nullptr);
}

TEST_F(ResLoaderTest, AsynchronousSceneLoadAnnouncesTheLevelChange) {
    std::vector<float> progress;
    std::string done;
    loader->LoadSceneAsync(
        "Next", mode(4), [&](const std::string&, float p) { progress.push_back(p); },
        [&](const std::string& n) { done = n; });
    ASSERT_TRUE(stepUntil([&] { return !done.empty(); }));
    EXPECT_EQ(done, "Next");
    EXPECT_EQ(world->scenes().activeSceneName(), "Next");
    EXPECT_EQ(levels.changes, (std::vector<std::string>{"First>Next"}));
    EXPECT_FALSE(progress.empty());

    done.clear();
    // Bit 16 keeps "Next" open beside the new scene, so two are open, and the change is still
    // announced. The empty progress callback is allowed.
    loader->LoadSceneAsync("First", mode(4 | 16), {}, [&](const std::string& n) { done = n; });
    ASSERT_TRUE(stepUntil([&] { return !done.empty(); }));
    EXPECT_EQ(world->scenes().openScenes().size(), 2u); // additive
    EXPECT_EQ(levels.changes.back(), "Next>First");
}

TEST_F(ResLoaderTest, BundleSceneLoadsTheFirstListedSceneWithoutALevelChange) {
    std::string done;
    loader->LoadSceneAsync("BG/Fields", mode(8), {}, [&](const std::string& n) { done = n; });
    ASSERT_TRUE(stepUntil([&] { return !done.empty(); }));
    // The callback receives the requested file name, while the active scene carries the name of
    // the scene inside the bundle.
    EXPECT_EQ(done, "BG/Fields");
    EXPECT_EQ(world->scenes().activeSceneName(), "BundleField");
    EXPECT_TRUE(levels.changes.empty());

    done.clear();
    loader->LoadSceneAsync("BG/Missing", mode(8), {}, [&](const std::string& n) { done = n; });
    // A missing bundle also ends in the callback, and the scene that was active stays active.
    ASSERT_TRUE(stepUntil([&] { return !done.empty(); }));
    EXPECT_EQ(world->scenes().activeSceneName(), "BundleField");

    // The synchronous call has switched the scene by the time it returns, without a step.
    loader->LoadScene("Next", mode(4));
    EXPECT_EQ(world->scenes().activeSceneName(), "Next");
}

} // namespace
