/*
 * Packs templates and a scene into .ab archives with BundleWriter, or builds faulty archives by
 * hand with ZipWriter, and opens them through the bundle registry of the fixture's Assets. The
 * tests follow a bundle from pathFor and open or openAsync, through named loads and reference
 * lookups, to close, and check what outlives the close. The async cases drive world.step()
 * themselves, since requests advance with frames. The last test reads loose package files instead
 * of bundles.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Log.h"
#include "engine/io/Zip.h"
#include "engine/scene/Scene.h"

namespace engine::test {
namespace {

class BundleTest : public AssetsTest {
protected:
    // "BG/Field01.ab": a field template referring to a template inside the
    // bundle and to one only the built-in resources have, plus a scene.
    io::Path writeFieldBundle() {
        BundleWriter w;
        // "spawn" names the path inside the archive without its extension, not the asset name
        // "Target". "muzzle" is an object path below the template's own root.
        w.addAsset("Field01", "Fields/Field01.template", R"({
          "name": "Field01",
          "components": [ { "type": "Spawner", "fields": { "count": 2, "muzzle": "Post", "spawn": "Fields/Target" } } ],
          "children": [ { "name": "Post" } ] })");
        // The root is called BundleTarget because the built-in resources hold a Fields/Target too;
        // the root's name tells which of the two a lookup found. Its own "spawn" points at
        // Prefabs/Arrow, which is not packed here.
        w.addAsset("Target", "Fields/Target.template", R"({ "name": "BundleTarget",
          "components": [ { "type": "Spawner", "fields": { "spawn": "Prefabs/Arrow" } } ] })");
        w.addAsset("Extra", "Fields/Extra.template", R"({ "name": "Extra" })");
        w.addScene("Scenes/Field01.scene", R"({ "children": [ { "name": "FieldRoot" } ] })");
        // pathFor gives an empty result for a refused name, so the dereference relies on
        // "BG/Field01" being an accepted one.
        const io::Path path = *assets->bundles().pathFor("BG/Field01");
        EXPECT_TRUE(w.write(path));
        return path;
    }
    // Both built-in files have to exist for the lookup order to show: Fields/Target competes with
    // the bundle's copy, while Prefabs/Arrow can be found only here.
    void SetUp() override {
        resource("Prefabs/Arrow.template", R"({ "name": "BuiltInArrow" })");
        resource("Fields/Target.template", R"({ "name": "BuiltInTarget" })");
        open();
    }
};

TEST_F(BundleTest, LoadsNamedAssetsResolvingInsideTheBundleFirst) {
    auto bundle = assets->bundles().open(writeFieldBundle());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "Field01");
    // Names come back in the order they were added, and the scene is listed apart from the assets.
    EXPECT_EQ(bundle->assetNames(), (std::vector<std::string>{"Field01", "Target", "Extra"}));
    EXPECT_EQ(bundle->scenePaths(), (std::vector<std::string>{"Scenes/Field01.scene"}));

    auto field = bundle->load<Template>("Field01");
    ASSERT_TRUE(field);
    auto* s = field->root().get<Spawner>();
    ASSERT_TRUE(s && s->spawn);
    EXPECT_EQ(s->spawn->root().name(), "BundleTarget"); // the bundle's, not the built-in one
    ASSERT_TRUE(s->spawn->root().get<Spawner>()->spawn);
    EXPECT_EQ(s->spawn->root().get<Spawner>()->spawn->root().name(), "BuiltInArrow"); // falls back

    GameObject& copy = field->instantiate();
    // The "count" field is already restored when the component's create hook runs.
    EXPECT_EQ(copy.get<Spawner>()->countSeenInCreate, 2);
    // The reference is bound to the copy's own Post child, not to the one in the template.
    EXPECT_EQ(copy.get<Spawner>()->muzzle.get(), copy.findPath("Post"));

    EXPECT_FALSE(bundle->load<Template>("Nope"));
    // The name exists, but it belongs to a template, so asking for a scene gives null instead of a
    // wrongly typed object.
    EXPECT_FALSE(bundle->load<SceneAsset>("Field01")); // of another kind
    EXPECT_EQ(bundle->loadAll().size(), 3u);
}

TEST_F(BundleTest, OpeningTwiceReusesAndClosingKeepsTakenObjects) {
    const io::Path path = writeFieldBundle();
    auto a = assets->bundles().open(path);
    // The same file spelled with an extra "/./" step; the registry must see one bundle, not two.
    auto b = assets->bundles().open(path.parent_path() / "." / path.filename());
    EXPECT_EQ(a, b);
    auto field = a->load<Template>("Field01");
    a->close();
    EXPECT_FALSE(a->isOpen());
    EXPECT_FALSE(assets->bundles().find(path));
    ASSERT_TRUE(field);
    // The template was taken before the close and holds its spawn reference, so copies can still
    // be made without the archive.
    EXPECT_EQ(field->instantiate().get<Spawner>()->spawn->root().name(), "BundleTarget");
    // Loading from a closed bundle gives null and logs the reason; it does not reopen the file.
    log::Capture logs;
    EXPECT_FALSE(a->load<Template>("Extra"));
    EXPECT_TRUE(logs.contains("closed"));
    a->close(); // twice does nothing
    auto c = assets->bundles().open(path);
    ASSERT_TRUE(c);
    // "a" is still held here, so its address cannot have been reused and the comparison really
    // proves a new bundle.
    EXPECT_NE(c, a);
}

TEST_F(BundleTest, ScenesOfABundleLoadByName) {
    auto bundle = assets->bundles().open(writeFieldBundle());
    ASSERT_TRUE(bundle);
    // Opening the bundle is enough to register its scenes, under the file name without folder or
    // extension: "Scenes/Field01.scene" becomes "Field01".
    ASSERT_TRUE(world.scenes().contains("Field01"));
    bundle->close(); // its scenes stay loadable
    auto req = world.scenes().loadAsync("Field01", LoadMode::Additive);
    waitFor(*req);
    ASSERT_TRUE(req->scene());
    EXPECT_TRUE(req->scene()->findRoot("FieldRoot"));
}

TEST_F(BundleTest, OpensAsynchronouslyWithProgress) {
    const io::Path path = writeFieldBundle();
    auto req = assets->bundles().openAsync(path);
    // An open takes two frames: the first step brings progress to one half, the second delivers
    // the bundle.
    world.step();
    EXPECT_FLOAT_EQ(req->progress(), 0.5f);
    EXPECT_FALSE(req->isDone());
    world.step();
    ASSERT_TRUE(req->isDone());
    ASSERT_TRUE(req->bundle());
    EXPECT_EQ(assets->bundles().find(path), req->bundle());
    // Open already: the next request answers with the same bundle.
    auto again = assets->bundles().openAsync(path);
    EXPECT_EQ(waitFor(*again), 1);
    EXPECT_EQ(again->bundle(), req->bundle());

    // Two opens in flight at once end with one bundle.
    req->bundle()->close();
    // Both requests are made before any step, so neither finds the bundle open yet. The later one
    // must pick up the bundle of the earlier one instead of opening the file again.
    auto first = assets->bundles().openAsync(path);
    auto second = assets->bundles().openAsync(path);
    waitFor(*second);
    ASSERT_TRUE(first->bundle());
    EXPECT_EQ(first->bundle(), second->bundle());

    auto missing = assets->bundles().openAsync(root / "persistent" / "None.ab");
    // The capture starts after the request but before any frame, and still sees the message,
    // because the file is only tried while frames run. A missing file completes the request with a
    // null bundle.
    log::Capture logs;
    waitFor(*missing);
    EXPECT_FALSE(missing->bundle());
    EXPECT_TRUE(logs.contains("None.ab"));
}

// Requests on one bundle form a queue. After one step the first request is partly through its
// three assets and the second has not begun, so the completion callbacks fire in the order of the
// calls, even for the name that does not exist.
TEST_F(BundleTest, AsyncLoadsRunInRequestOrder) {
    auto bundle = assets->bundles().open(writeFieldBundle());
    std::vector<std::string> order;
    auto all = bundle->loadAllAsync();
    auto one = bundle->loadAsync("Extra", typeid(Template));
    auto none = bundle->loadAsync("Missing");
    all->completed.add([&](AsyncRequest&) { order.push_back("all"); });
    one->completed.add([&](AsyncRequest&) { order.push_back("one"); });
    none->completed.add([&](AsyncRequest&) { order.push_back("none"); });
    world.step();
    EXPECT_GT(all->progress(), 0.0f);
    EXPECT_LT(all->progress(), 1.0f);
    EXPECT_EQ(one->progress(), 0.0f); // waits for the earlier request
    waitFor(*none);
    EXPECT_EQ(order, (std::vector<std::string>{"all", "one", "none"}));
    EXPECT_EQ(all->assets().size(), 3u);
    ASSERT_TRUE(one->assetAs<Template>());
    EXPECT_EQ(one->assetAs<Template>()->root().name(), "Extra");
    EXPECT_FALSE(none->asset());
}

TEST_F(BundleTest, PendingLoadsFinishEmptyWhenTheBundleCloses) {
    auto bundle = assets->bundles().open(writeFieldBundle());
    auto all = bundle->loadAllAsync();
    // One step is too short to load all three assets, so the close hits a request that is still
    // under way. It must finish with what it has, or a caller waiting on it would wait forever.
    world.step();
    bundle->close();
    waitFor(*all);
    EXPECT_TRUE(all->isDone());
    EXPECT_LT(all->assets().size(), 3u);
}

// Each file fails at a different stage: not an archive, an archive without index.json, an index
// that is cut off, and no file at all.
TEST_F(BundleTest, BadBundlesGiveNothingAndNameTheFile) {
    const io::Path dir = root / "persistent";
    io::WriteAllText(dir / "NotZip.ab", "plain text");
    {
        auto zip = io::ZipWriter::Create(dir / "NoIndex.ab");
        zip->AddFile("a.template", io::ToBytes("{}"));
        zip->Close();
    }
    {
        auto zip = io::ZipWriter::Create(dir / "BadIndex.ab");
        zip->AddFile("index.json", io::ToBytes("{ \"assets\": 3"));
        zip->Close();
    }
    for (const char* name : {"NotZip", "NoIndex", "BadIndex", "Missing"}) {
        // A fresh capture per name, so a message about one file cannot satisfy the check for the
        // next.
        log::Capture logs;
        EXPECT_FALSE(assets->bundles().open(*assets->bundles().pathFor(name))) << name;
        EXPECT_TRUE(logs.contains(std::string(name) + ".ab")) << name;
    }
}

TEST_F(BundleTest, IndexEntriesNeverLeaveTheArchive) {
    // Entries naming files outside the archive, or missing ones, are left out.
    {
        auto zip = io::ZipWriter::Create(root / "persistent" / "Evil.ab");
        // Only "ok" names a file that is present in the archive. Of the scenes, the first leaves
        // the archive and the second exists but is not a .scene file, so none remains. One bad
        // entry drops that entry, not the whole bundle.
        zip->AddFile("index.json", io::ToBytes(R"({ "assets": [
            { "name": "up", "file": "../resources/Prefabs/Arrow.template" },
            { "name": "abs", "file": "/etc/hosts.template" },
            { "name": "gone", "file": "Gone.template" },
            { "name": "ok", "file": "Ok.template" } ],
          "scenes": [ "../Evil.scene", "Ok.template" ] })"));
        zip->AddFile("Ok.template", io::ToBytes(R"({ "name": "Ok" })"));
        zip->Close();
    }
    log::Capture logs;
    auto bundle = assets->bundles().open(root / "persistent" / "Evil.ab");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->assetNames(), (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(bundle->scenePaths().empty());
    EXPECT_TRUE(logs.contains("refused the index entry \"../resources/Prefabs/Arrow.template\""));
    EXPECT_FALSE(bundle->load<Template>("up"));
    // Asking by path is no way around the index: the path is refused as well, although the fixture
    // did write that Arrow file.
    EXPECT_FALSE(bundle->load<Template>("../resources/Prefabs/Arrow"));
}

TEST_F(BundleTest, BundleNamesAreCheckedAndMayHoldFolders) {
    EXPECT_EQ(*assets->bundles().pathFor("BG/Field01"), root / "persistent" / "BG/Field01.ab");
    log::Capture logs;
    // Parent steps, absolute paths and the empty name give no path at all, so nothing can be
    // opened from them.
    for (const char* bad : {"../x", "/abs", "BG/../../x", ""})
        EXPECT_FALSE(assets->bundles().pathFor(bad)) << bad;
    EXPECT_TRUE(logs.contains("refused the bundle name"));
}

// A read completes in the step after the call. Failure is reported in the request itself, as empty
// bytes plus an error naming the file, so callers check error() rather than the log.
TEST_F(AssetsTest, PackageReadCompletesNextFrameWithBytesOrError) {
    open();
    io::CreateDirectories(root / "streaming" / "ReadWritePath" / "Config");
    io::WriteAllText(root / "streaming" / "ReadWritePath" / "Config" / "Engine.cfg", "{\"a\":1}");
    auto ok = assets->package().read(root / "streaming" / "ReadWritePath/Config/Engine.cfg");
    auto bad = assets->package().read(root / "streaming" / "Nothing.zip");
    EXPECT_FALSE(ok->isDone());
    world.step();
    ASSERT_TRUE(ok->isDone());
    EXPECT_EQ(ok->text(), "{\"a\":1}");
    EXPECT_EQ(ok->error(), "");
    // release() drops the bytes once the text has been used; the request itself remains valid.
    ok->release();
    EXPECT_TRUE(ok->bytes().empty());
    ASSERT_TRUE(bad->isDone());
    EXPECT_TRUE(bad->bytes().empty());
    EXPECT_NE(bad->error().find("Nothing.zip"), std::string::npos);
}

} // namespace
} // namespace engine::test
