/*
 * Writes real asset bundles into a scratch folder and loads bow models and skins from them with
 * EquipLoader and BowLoader. A test calls init to choose the model, skin and kind, then loadSync
 * or loadAsync, and steps the world until the late parts arrive. The two loaders differ in timing:
 * EquipLoader puts the skin on some frames after loadSync returns, while BowLoader hands over a
 * model that already wears it. Failures are followed to their visible end, such as a null object,
 * a log line or a crash report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/CrashReporter.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "src/core/BowLoader.h"
#include "tests/support/LoaderWorld.h"

namespace {

using engine::GameObject;
using Tarvo::EquipType;
using Tarvo::Loader::BowLoader;
using Tarvo::Loader::EquipLoader;

// A model with a mesh renderer, an inactive child with a skinned mesh
// renderer, and a material of its own; the skin is a 2x2 texture.
const char* kModel = R"({ "name": "model",
  "components": [ { "type": "MeshFilter", "fields": { "mesh": "Primitives/Box" } },
                  { "type": "MeshRenderer", "fields": { "materials": ["Mats/Wood"] } } ],
  "children": [ { "name": "limb", "active": false,
                  "components": [ { "type": "SkinnedMeshRenderer", "fields": { "materials": ["Mats/Wood"] } } ] } ] })";

// Builds the skin by saving an image and reading the file back. The 16 bytes are 2 x 2 pixels of
// four channels.
engine::io::Bytes pngBytes(const std::filesystem::path& scratch) {
    engine::Image img;
    img.width = 2;
    img.height = 2;
    img.rgba.assign(16, 200);
    EXPECT_TRUE(img.savePng(scratch.string()));
    return *engine::io::ReadAllBytes(scratch);
}

// Supplies two model bundles, one skin bundle and a mount object for the loaded pieces to hang
// from.
class EquipLoaderTest : public loadertest::LoaderWorld {
protected:
    void SetUp() override {
        LoaderWorld::SetUp();
        // The model's asset is named as init names it: "Bow01", "Sub/Bow01".
        for (const char* name : {"Bow01", "Sub/Bow01"}) {
            // The name is both the asset name and the tail of the bundle path, so "Sub/Bow01" lies
            // in "Prefabs/Bow/Sub/Bow01" under its full name.
            engine::BundleWriter model;
            model.addAsset(name, "model.template", kModel);
            // A second asset in the bundle, so the model has to be picked by name.
            model.addAsset("spare", "spare.template", R"({ "name": "spare" })");
            // Packed under the path that kModel refers to, so the material travels with the model.
            model.addFile("Mats/Wood.material", engine::io::ToBytes(R"({ "shader": "Tarvo/Diffuse" })"));
            ASSERT_TRUE(writeBundle(model, std::string("Prefabs/Bow/") + name));
        }
        engine::BundleWriter skin;
        skin.addAsset("Bow01_skin", "skin.png", pngBytes(dir / "skin.png"));
        ASSERT_TRUE(writeBundle(skin, "Prefabs/Bow/Bow01_skin"));
        // Called once the bundles are on disk.
        openAssets(res());
        mount = &GameObject::create("mount");
        // A layer of its own makes it visible that a loaded piece takes over the layer of its
        // mount.
        mount->layer(5);
    }

    // Every mesh and skinned renderer of `obj` shows `tex` on its own material.
    static void expectSkin(GameObject& obj, const std::shared_ptr<engine::Texture>& tex) {
        auto* mesh = obj.get<engine::MeshRenderer>();
        auto* skinned = obj.findPath("limb")->get<engine::SkinnedMeshRenderer>();
        // A failed assertion returns from this helper alone; the calling test carries on after it.
        ASSERT_TRUE(mesh && skinned);
        // The casts to the common base give the list a single element type.
        for (engine::Renderer* r :
             {static_cast<engine::Renderer*>(mesh), static_cast<engine::Renderer*>(skinned)}) {
            ASSERT_TRUE(r->sharedMaterial());
            // Compares pointers, so both renderers must share the very same texture object and not
            // equal copies.
            EXPECT_EQ(r->sharedMaterial()->mainTexture(), tex);
        }
    }

    GameObject* mount = nullptr;
};

TEST_F(EquipLoaderTest, InitNamesTheBundlesAndANoneOrEmptySkinLoadsNone) {
    EquipLoader loader;
    loader.init("Bow01", "Bow01_skin", EquipType::Bow);
    EXPECT_EQ(loader.assetFilePath(), "Prefabs/Bow/Bow01");
    EXPECT_EQ(loader.assetNames(), std::vector<std::string>{"Bow01"});
    EXPECT_EQ(loader.assetImgFilePath(), "Prefabs/Bow/Bow01_skin");
    EXPECT_TRUE(loader.skinRequired());
    for (const char* none : {"none", ""}) {
        // The same loader is set up again for each round, so init must also clear the skin left by
        // the call above.
        loader.init("Bow01", none, EquipType::Bow);
        EXPECT_FALSE(loader.skinRequired()) << none;
        GameObject* bow = loader.loadSync(mount);
        ASSERT_NE(bow, nullptr);
        // Gives a skin load started by mistake a few frames to show up before the texture is
        // checked.
        steps(5);
        EXPECT_EQ(bow->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture(), nullptr) << none;
    }
}

TEST_F(EquipLoaderTest, LoadSyncNamesTheCopyAfterTheAssetAndSkinsItsOwnMaterials) {
    EquipLoader loader;
    loader.init("Bow01", "Bow01_skin", EquipType::Bow);
    GameObject* bow = loader.loadSync(mount);
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->name(), "Bow01");
    EXPECT_EQ(bow->parent(), mount);
    EXPECT_EQ(bow->findPath("limb")->layer(), 5);
    // One renderer is on the root and one on the inactive limb, so inactive children are included.
    EXPECT_EQ(loader.renderers().size(), 2u);
    // A second copy shares the model's material and must keep its texture.
    GameObject* other = loader.loadSync(nullptr);
    ASSERT_NE(other, nullptr);
    // Taken before a frame has run, so this is the material as the model brought it. It must still
    // have no texture once the first copy has its skin.
    auto shared = other->get<engine::MeshRenderer>()->sharedMaterial();
    // loadSync returns the model at once, but the skin comes in a later frame.
    ASSERT_TRUE(stepUntil(
        [&] { return bow->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture() != nullptr; }));
    auto skin = bow->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture();
    // The width of 2 identifies the image written in SetUp.
    EXPECT_EQ(skin->width(), 2);
    expectSkin(*bow, skin);
    // The skinned copy has been given a material of its own; writing to the common one would have
    // coloured the other copy too.
    EXPECT_NE(bow->get<engine::MeshRenderer>()->sharedMaterial(), shared);
    EXPECT_EQ(shared->mainTexture(), nullptr);
}

TEST_F(EquipLoaderTest, LoadSyncNamesTheCopyAfterTheAssetAndLoadAsyncAfterTheBundleFile) {
    EquipLoader loader;
    loader.init("Sub/Bow01", "none", EquipType::Bow);
    GameObject* sync = loader.loadSync(mount);
    ASSERT_NE(sync, nullptr);
    // loadSync keeps the full asset name "Sub/Bow01", whereas the loadAsync result below carries
    // just the last part of the bundle path, "Bow01".
    EXPECT_EQ(sync->name(), "Sub/Bow01");
    bool called = false;
    GameObject* bow = nullptr;
    loader.loadAsync(mount, [&](GameObject* g) {
        called = true;
        bow = g;
    });
    ASSERT_TRUE(stepUntil([&] { return called; }));
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->name(), "Bow01");
    EXPECT_EQ(bow->parent(), mount);
}

TEST_F(EquipLoaderTest, AMissingModelGivesNothingAndAMissingSkinKeepsTheTexture) {
    EquipLoader loader;
    loader.init("Bow09", "none", EquipType::Bow);
    EXPECT_EQ(loader.loadSync(mount), nullptr);
    bool called = false;
    // Starts out non-null, so the null checked below must have come from the callback.
    GameObject* got = mount;
    loader.loadAsync(mount, [&](GameObject* g) {
        called = true;
        got = g;
    });
    ASSERT_TRUE(stepUntil([&] { return called; }));
    EXPECT_EQ(got, nullptr);

    // Capturing starts after the missing-model part, so the messages from that part are not in it.
    engine::log::Capture logs;
    loader.init("Bow01", "Bow09_skin", EquipType::Bow);
    GameObject* bow = loader.loadSync(mount);
    ASSERT_NE(bow, nullptr);
    // The missing skin is found out about after loadSync has returned, so some frames must pass
    // before the log is read.
    steps(10);
    EXPECT_EQ(bow->get<engine::MeshRenderer>()->sharedMaterial()->mainTexture(), nullptr);
    EXPECT_TRUE(logs.contains("Prefabs/Bow/Bow09_skin"));
}

TEST_F(EquipLoaderTest, BowLoaderPutsTheSkinOnEachCopyBothWays) {
    BowLoader loader;
    loader.init("Bow01", "Bow01_skin", EquipType::Bow);
    GameObject* sync = loader.loadSync(mount);
    ASSERT_NE(sync, nullptr);
    // No stepping here: BowLoader has its texture ready when loadSync returns.
    ASSERT_TRUE(loader.texture());
    EXPECT_EQ(sync->name(), "Bow01");
    expectSkin(*sync, loader.texture());

    bool called = false;
    GameObject* async = nullptr;
    loader.loadAsync(mount, [&](GameObject* g) {
        called = true;
        async = g;
    });
    ASSERT_TRUE(stepUntil([&] { return called; }));
    ASSERT_NE(async, nullptr);
    EXPECT_EQ(async->name(), "Bow01");
    // The asynchronous copy wears the same texture object by the time its callback has run.
    expectSkin(*async, loader.texture());

    loader.init("Bow09", "none", EquipType::Bow);
    called = false;
    // Set to a real object again, so that the null below is known to come from the second
    // callback.
    async = mount;
    loader.loadAsync(mount, [&](GameObject* g) {
        called = true;
        async = g;
    });
    ASSERT_TRUE(stepUntil([&] { return called; }));
    EXPECT_EQ(async, nullptr);
}

TEST_F(EquipLoaderTest, BowLoaderReportsAModelBundleThatCannotBeLoaded) {
    const auto reports = dir / "reports";
    // Directs reports to a folder of this test before the load that fails.
    engine::device::CrashReporter::Initialize({"id", reports});
    BowLoader loader;
    loader.init("Bow09", "none", EquipType::Bow);
    EXPECT_EQ(loader.loadSync(mount), nullptr);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(reports))
        files.push_back(e.path());
    // One failed load must write exactly one report.
    ASSERT_EQ(files.size(), 1u);
    const std::string text = engine::io::ReadAllText(files[0]).value_or("");
    // The path follows "asset_file_path" without a separator, and the closing line break shows
    // that nothing comes after the asset name.
    EXPECT_NE(text.find("reason: Android Load Bow AssetBundle Error.asset_file_pathPrefabs/Bow/Bow09;"
                        "asset_names = Bow09\n"),
              std::string::npos)
        << text;
}

// The message is built by a static function, so no world or bundles are needed. An empty path, an
// empty name and an empty name list all read "null".
TEST(BowLoaderMessageTest, EmptyPartsReadNull) {
    const std::string head = "Android Load Bow AssetBundle Error.asset_file_path";
    EXPECT_EQ(BowLoader::loadErrorMessage("B/b", {"b"}), head + "B/b;asset_names = b");
    EXPECT_EQ(BowLoader::loadErrorMessage("", {""}), head + "null;asset_names = null");
    EXPECT_EQ(BowLoader::loadErrorMessage("B/b", {}), head + "B/b;asset_names = null");
}

} // namespace
