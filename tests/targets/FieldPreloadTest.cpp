/*
 * Runs the field preload for a template, a bundle and a baked scene, then checks what it left
 * behind. A test starts the preload, steps frames until the overlay is told "out" or a level
 * change is logged, and reads the fixture's event log, the static state in SOM and the active
 * scene. That static state outlives a preload, so a test that wants a fresh field first lets go of
 * the held one, and one that waits for a second "out" first clears the log.
 */
#include <gtest/gtest.h>

#include "FieldWorld.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "src/core/PrventMultipleCall.h"
#include "src/shooting/MagicNum.h"
#include "src/targets/BaseField.h"
#include "src/targets/FieldPlugins.h"
#include <filesystem>

namespace fieldtest {
namespace {

class FieldPreloadTest : public FieldWorld {
protected:
    // Takes the earliest match, as the log is in order of arrival; -1 means the event never came
    // and is no frame to subtract.
    long firstEventFrame(const std::string& what) const {
        for (const Event& e : *events)
            if (e.what == what)
                return e.frame;
        return -1;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (const Event& e : *events)
            n += e.what == what;
        return n;
    }
    // Preloads once and returns to the map the way the game does between matches.
    void playOnce(int challenge) {
        // A failed ASSERT leaves just this helper, not the calling test. The log is emptied at the
        // end because an old "out" would satisfy the next runUntilOut() at once.
        startPreload(challenge);
        ASSERT_TRUE(runUntilOut());
        events->clear();
    }
};

struct SequenceCase {
    const char* label;
    int challenge;
    const char* phases;
    const char* scene;
};

// The overlay sees, in order: "in", the 1 s wait, the field's own progress
// (0.5 x p: "low"; a bundle reports none), 0.5 once it stands ("half"),
// the shooting scene's progress (from 0.5), the level change, 2.0 and "out".
TEST_F(FieldPreloadTest, CreatedFieldsReportInOrder) {
    // None of the lines holds "high": no progress strictly between 0.5 and 2.0 is expected.
    // Repeated 0.5 values fold into one "half".
    const SequenceCase cases[] = {
        {"template", kTemplateChallenge, "in low half level:Game>Shoot done out", "Shoot"},
        {"bundle", kBundleChallenge, "in half level:Game>Shoot done out", "Shoot"},
        {"baked", kBakedChallenge, "in low half level:Game>Bake_Test done out", "Bake_Test"},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts with nothing held and on the map; otherwise the field of the case
        // before could be reused, giving Cached, and the level change would not read "Game>".
        SOM::goField.reset();
        SOM::forgetAll();
        ASSERT_TRUE(world->scenes().load("Game"));
        events->clear();
        startPreload(c.challenge);
        ASSERT_TRUE(runUntilOut());
        EXPECT_EQ(phases(), c.phases);
        EXPECT_EQ(activeScene(), c.scene);
        EXPECT_EQ(SOM::cacheStatus, SOM::CacheStatus::Create);
        // The overlay is shown a full second before anything loads.
        EXPECT_GE(firstEventFrame("pro") - firstEventFrame("in"), 50);
        ASSERT_TRUE(SOM::goField);
        EXPECT_NE(SOM::goField->get<BaseField>(), nullptr);
    }
}

TEST_F(FieldPreloadTest, FieldsAreNamedByTheirSource) {
    startPreload(kTemplateChallenge);
    ASSERT_TRUE(runUntilOut());
    EXPECT_EQ(SOM::goField->name(), "UnPack/FieldA");
    // Without this the second preload could find a held field, and a cached bundle sends no "out"
    // to wait for.
    SOM::safeFree();
    events->clear();
    startPreload(kBundleChallenge);
    ASSERT_TRUE(runUntilOut());
    EXPECT_EQ(SOM::goField->name(), "fields@FieldB");
}

// A preload while the field is still held reuses it: a template or bundle
// field tells the overlay nothing of its own, a baked field still ends with
// 2.0 and "out".
TEST_F(FieldPreloadTest, CachedFieldsSendOnlyWhatTheirPathSends) {
    playOnce(kTemplateChallenge);
    engine::GameObject* field = SOM::goField.get();
    // Switched off by hand so that the check of activeSelf() below proves the cached path switches
    // it on again.
    field->setActive(false);
    startPreload(kTemplateChallenge);
    // No "out" comes on this path, so the wait is for the level change; the five frames after it
    // give a stray "out" time to show up.
    ASSERT_TRUE(stepUntil([&] { return count("level:Shoot>Shoot") == 1; }));
    steps(5);
    EXPECT_EQ(count("in"), 0);
    EXPECT_EQ(count("out"), 0);
    for (const Event& e : *events) {
        if (e.what == "pro") {
            EXPECT_GE(e.value, 0.5f) << "only the shooting scene's progress";
        }
    }
    EXPECT_EQ(SOM::cacheStatus, SOM::CacheStatus::Cached);
    EXPECT_EQ(SOM::goField.get(), field);
    EXPECT_TRUE(field->activeSelf());

    SOM::goField.reset();
    playOnce(kBakedChallenge);
    engine::GameObject* baked = SOM::goField.get();
    startPreload(kBakedChallenge);
    ASSERT_TRUE(runUntilOut());
    EXPECT_EQ(phases(), "level:Bake_Test>Bake_Test done out");
    EXPECT_EQ(SOM::cacheStatus, SOM::CacheStatus::Cached);
    EXPECT_EQ(SOM::goField.get(), baked);
}

TEST_F(FieldPreloadTest, CacheStatusChangesOnlyWhenTheFieldIsLookedAt) {
    SOM::cacheStatus = SOM::CacheStatus::Cached;
    // No frame is stepped between the start and the first check, so the coroutine must run its
    // first step inside startPreload().
    startPreload(kTemplateChallenge);
    EXPECT_EQ(SOM::cacheStatus, SOM::CacheStatus::Create); // the first step decides
    SOM::cacheStatus = SOM::CacheStatus::Cached;
    ASSERT_TRUE(stepUntil([&] { return count("level:Game>Shoot") == 1; }, 400));
    steps(2);
    EXPECT_EQ(SOM::cacheStatus, SOM::CacheStatus::Cached) << "nothing later writes it";
}

TEST_F(FieldPreloadTest, EveryPathSetsTheShooterAngleFromTheFieldRow) {
    for (int challenge : {kTemplateChallenge, kBundleChallenge, kBakedChallenge}) {
        SOM::goField.reset();
        ASSERT_TRUE(world->scenes().load("Game"));
        events->clear();
        // No fixture row gives this angle: the rows hold RX = challenge and RY = 90, so challenge
        // 2 must turn (-1, -1, -1) into (2, 90, 0).
        MagicNum::ShooterInitAngle = engine::vec3(-1.0f);
        startPreload(challenge);
        ASSERT_TRUE(runUntilOut());
        EXPECT_EQ(MagicNum::ShooterInitAngle, engine::vec3(float(challenge), 90.0f, 0.0f)) << challenge;
    }
}

TEST_F(FieldPreloadTest, TheBakedFieldGetsTheShootingRigAndDiesWithItsScene) {
    startPreload(kBakedChallenge);
    ASSERT_TRUE(runUntilOut());
    engine::Scene* scene = world->scenes().activeScene();
    EXPECT_EQ(SOM::goField.get(), scene->findRoot("GoField"));
    EXPECT_FALSE(SOM::goField->isKeptAcrossLoads());
    // The scene file holds just "GoField" and its ground, so a "Shooter" found here was added by
    // the preload.
    EXPECT_NE(scene->find("Shooter"), nullptr);
    ASSERT_TRUE(world->scenes().load("Game"));
    EXPECT_FALSE(SOM::goField) << "a destroyed field reads as none";
    EXPECT_TRUE(SOM::goBow) << "the equipment is kept";
}

// The build packs "bundles/fields@Packed/" into "fields@Packed.ab"; put under
// the persistent root, it is a bundle field like any other.
TEST_F(FieldPreloadTest, ABundlePackedFromSourcesLoadsAsAField) {
    std::filesystem::create_directories(persist() / "BG");
    std::filesystem::copy_file(std::filesystem::path(PACKED_BUNDLES_DIR) / "fields@Packed.ab",
                               persist() / "BG" / "fields@Packed.ab");
    // The resource name is the file name without ".ab", and method 2 picks the bundle path.
    addChallenge(8, 80, 800, "fields@Packed", 2);
    engine::log::Capture log;
    startPreload(8);
    ASSERT_TRUE(runUntilOut());
    EXPECT_EQ(log.count(engine::log::Level::Error), 0);
    ASSERT_TRUE(SOM::goField);
    EXPECT_EQ(SOM::goField->name(), "fields@Packed");
    EXPECT_NE(SOM::goField->get<HarbourPlugin>(), nullptr);
    engine::GameObject* ground = SOM::goField->findDeep("ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->get<engine::MeshRenderer>(), nullptr);
    EXPECT_NE(ground->get<engine::MeshRenderer>()->sharedMaterial(), nullptr) << "found inside the bundle";
}

} // namespace
} // namespace fieldtest
