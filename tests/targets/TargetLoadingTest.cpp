// Where a target's template and clips come from, and the bundle cache.

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/BundleWriter.h"
#include "engine/scene/Template.h"
#include "src/targets/CachedManager.h"
#include "src/targets/TargetEventAnimClip.h"
#include "src/targets/TargetObjLoader.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

class TargetLoadingTest : public TargetWorld {};

// Turns a missing template into text, so a failed load shows up as a readable mismatch instead of
// a null dereference.
std::string rootName(const std::shared_ptr<engine::Template>& t) {
    return t ? t->root().name() : "<none>";
}

TEST_F(TargetLoadingTest, OldIdsUseTheOldFoldersAtBothEndsOfTheRange) {
    writeTemplate("box", {{"name", "current"}});
    writeTemplate("box", {{"name", "old"}}, "Prefabs/Targets_old/");
    // The same clip name exists in both folders with different lengths, so the length alone tells
    // which folder answered.
    writeClip("swing", 1.0f);
    writeClip("swing", 2.0f, 0.0f, "Prefabs/AnimationClips_old/");
    // Both ends of the range are exclusive: 100001 to 199999 are old, while 100000 and 200000 are
    // current.
    const std::pair<int32_t, bool> cases[] = {
        {100000, false}, {100001, true}, {199999, true}, {200000, false}, {5, false}};
    for (auto [id, old] : cases) {
        EXPECT_EQ(TargetObjLoader::isOldVersion(id), old) << id;
        EXPECT_EQ(rootName(TargetObjLoader::loadTargetRes("box", id, false)), old ? "old" : "current") << id;
        auto clip = TargetObjLoader::loadAnimationClipRes("swing", id, false);
        ASSERT_TRUE(clip) << id;
        EXPECT_EQ(clip->length(), old ? 2.0f : 1.0f) << id;
    }
}

TEST_F(TargetLoadingTest, TheVariantFolderFirstThenThePlainFolder) {
    writeTemplate("box", {{"name", "plain"}});
    writeTemplate("box", {{"name", "variant2"}}, "Prefabs/Targets/v2/");
    writeTemplate("only_plain", {{"name", "only_plain"}});
    EXPECT_EQ(rootName(TargetObjLoader::loadTargetRes("box", 1, false)), "plain");
    // The same "box" request now finds the v2 copy first, while only_plain has no v2 copy and
    // falls back to the plain folder.
    variant(2);
    EXPECT_EQ(rootName(TargetObjLoader::loadTargetRes("box", 1, false)), "variant2");
    EXPECT_EQ(rootName(TargetObjLoader::loadTargetRes("only_plain", 1, false)), "only_plain");
    EXPECT_EQ(TargetObjLoader::loadTargetRes("missing", 1, false), nullptr);
}

// Counts the bundle loads through the bundle files: a bundle that was
// loaded keeps answering after its file is gone, a new load does not.
TEST_F(TargetLoadingTest, CachedManagerLoadsABundleAndAnObjectOnceAndRemembersMisses) {
    engine::BundleWriter w;
    w.addAsset("wave", "wave.anim", R"({ "name": "wave", "length": 1 })");
    w.addAsset("wave2", "wave2.anim", R"({ "name": "wave2", "length": 1 })");
    std::filesystem::create_directories(dir / "persist/TargetsEtc");
    const auto bundle = dir / "persist/TargetsEtc/fx.ab";
    ASSERT_TRUE(w.write(bundle));

    CachedManager cache;
    auto first = cache.loadAsset("TargetsEtc/fx", "wave");
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.cachedAb.size(), 1u);
    // Equal pointers: the second request returns the cached object and does not build another.
    EXPECT_EQ(cache.loadAsset("TargetsEtc/fx", "wave"), first);
    EXPECT_EQ(cache.loadAsset("TargetsEtc/fx", "missing"), nullptr);
    EXPECT_EQ(cache.cachedObj.size(), 2u); // the miss is kept too
    // Objects are keyed by bundle path, a slash and the asset name, so equal names in different
    // bundles stay apart.
    EXPECT_EQ(cache.cachedObj.count("TargetsEtc/fx/missing"), 1u);

    // The open bundle answers a further name although its file is gone.
    std::filesystem::remove(bundle);
    EXPECT_EQ(cache.loadAsset("TargetsEtc/fx", "wave"), first);
    EXPECT_TRUE(cache.loadAsset("TargetsEtc/fx", "wave2"));
    // Drops the bundles as well as the objects, so the next request has to go back to the file.
    cache.clearAll();
    EXPECT_TRUE(cache.cachedAb.empty() && cache.cachedObj.empty());
    // The caller's shared pointer keeps the clip alive after the cache has let go of it.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::AnimationClip>(first)->name(), "wave"); // still alive
    EXPECT_EQ(cache.loadAsset("TargetsEtc/fx", "wave"), nullptr); // the bundle is opened again: now gone
}

TEST_F(TargetLoadingTest, EventClipsByHandleAndName) {
    engine::BundleWriter w;
    w.addAsset("wave", "wave.anim", R"({ "name": "wave", "length": 1 })");
    w.addAsset("box", "box.template", R"({ "name": "box" })");
    std::filesystem::create_directories(dir / "persist/TargetsEtc");
    ASSERT_TRUE(w.write(dir / "persist/TargetsEtc/crowd.ab"));
    CachedManager cache;
    TargetEventAnimClip clips;
    // The part before # picks the bundle and the part after it the clip. The entry says "Crowd"
    // while the file is crowd.ab, so the case of the handle must not matter.
    auto wave = clips.load(&cache, "Crowd#wave");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->name(), "wave");
    // Each entry fails for its own reason: empty text, no separator (twice), an asset that is not
    // an animation clip, one part too many, and a bundle that does not exist. All give null
    // instead of an error.
    for (const char* clipEntry : {"", "none", "Crowd", "Crowd#box", "Crowd#wave#x", "Other#wave"})
        EXPECT_EQ(clips.load(&cache, clipEntry), nullptr) << clipEntry;
}

} // namespace
} // namespace targettest
