/*
 * Drives the stub of a publisher SDK the way a game would: open the library by name, look up entry
 * points as typed functions, register a callback and step the main loop. Shows of ads and videos
 * end in a key that the callback receives, and the tests record it together with its thread. Level
 * events and privacy answers go to files in a temporary folder, where they can be read back or
 * must survive a new configuration. The last test replaces the stub with a table of functions.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/device/NativeLibrary.h"
#include "engine/device/PublisherSdkStub.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

using namespace engine::device;
namespace io = engine::io;

namespace {

// The thread is kept with the key so that a test can prove where the callback ran.
struct Outcome {
    int key;
    std::thread::id thread;
};
// Global because the callback is a plain function and can't carry a pointer to the fixture; SetUp
// empties it so that no test sees the keys of another.
std::vector<Outcome> g_outcomes;
void OnKey(int key) {
    g_outcomes.push_back({key, std::this_thread::get_id()});
}

class PublisherSdkStubTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_outcomes.clear();
        settings.eventLog = dir / "events.jsonl";
        settings.uuid = "user-1";
        PublisherSdkStub::Configure(settings);
        lib = NativeLibrary::Open("brindelsdk");
        ASSERT_NE(lib, nullptr);
        // FindAs looks up by text and returns the function in the type that is asked for, so the
        // name and the type have to belong together.
        lib->FindAs<brn::InitCallback>("brnInitCallback")(&OnKey);
        mainLoop = lib->FindAs<brn::MainLoop>("brnMainLoop");
    }
    // Applies changed settings in the middle of a test. The callback is registered again, so the
    // test does not rely on Configure keeping it; the library handle and mainLoop stay in use.
    void Reconfigure() {
        PublisherSdkStub::Configure(settings);
        lib->FindAs<brn::InitCallback>("brnInitCallback")(&OnKey);
    }
    // The log holds one JSON value per line. A log that does not exist yet counts as no events.
    std::vector<io::json::Json> Events() {
        auto text = io::ReadAllText(dir / "events.jsonl");
        return text ? io::json::ParseLines(*text) : std::vector<io::json::Json>{};
    }

    // Declared first and so destroyed last: the folder outlives the settings and the library
    // handle.
    TempDir dir;
    PublisherSdkStub::Settings settings;
    std::shared_ptr<NativeLibrary> lib;
    brn::MainLoop mainLoop = nullptr;
};

} // namespace

TEST_F(PublisherSdkStubTest, EntryPointsAreFoundByNameAndMissingOnesAreNull) {
    for (const char* name :
         {"brnInitWithUserGroup", "brnMainLoop", "brnAdShow", "brnVideoShow", "brnGetUserUuid",
          "brnIsPrivacyNeedShow", "brnGT_clickPlacement", "brnSetReturnIntSpareListForIndex"})
        EXPECT_NE(lib->Find(name), nullptr) << name;
    EXPECT_EQ(lib->Find("brnNoSuchEntry"), nullptr);
    EXPECT_STREQ(lib->FindAs<brn::TextQuery>("brnGetUserUuid")(), "user-1"); // answers before init
}

TEST_F(PublisherSdkStubTest, VideoOverlayCountsDownThenRewardsOnTheMainThread) {
    settings.videoSeconds = 1.0f;
    Reconfigure();
    const auto mainThread = std::this_thread::get_id();
    EXPECT_EQ(lib->FindAs<brn::PageQuery>("brnVideoIsReady")("LevelRelife"), 1);
    // Even a show called from another thread reports through the main loop.
    std::thread([&] { lib->FindAs<brn::VideoShow>("brnVideoShow")("LevelRelife", 7, 8); }).join();
    ASSERT_TRUE(PublisherSdkStub::Overlay().has_value());
    EXPECT_EQ(PublisherSdkStub::Overlay()->pageId, "LevelRelife");
    EXPECT_TRUE(PublisherSdkStub::Overlay()->video);
    // 1.0 s minus 0.6 s leaves 0.4 s, so nothing is reported yet. The next step passes the end and
    // reports key 7, the reward, and not 8, the cancel key.
    mainLoop(0.6f);
    EXPECT_TRUE(g_outcomes.empty());
    EXPECT_NEAR(PublisherSdkStub::Overlay()->secondsLeft, 0.4f, 1e-5);
    mainLoop(0.6f);
    ASSERT_EQ(g_outcomes.size(), 1u);
    EXPECT_EQ(g_outcomes[0].key, 7);
    // The show came from another thread, but the callback runs inside mainLoop and thus on the
    // thread that calls it.
    EXPECT_EQ(g_outcomes[0].thread, mainThread);
    EXPECT_FALSE(PublisherSdkStub::Overlay().has_value());
}

TEST_F(PublisherSdkStubTest, OutcomesFollowTheSettings) {
    struct Case {
        bool adsReady, videosReady, videoRewards;
        std::vector<int> expected; // page close 1, then video reward 2 / cancel 3
    } cases[] = {
        {true, true, true, {1, 2}},
        {true, true, false, {1, 3}},
        {false, false, true, {1, 3}}, // not ready: reported at once, a video as cancelled
    };
    for (const Case& c : cases) {
        settings.adsReady = c.adsReady;
        settings.videosReady = c.videosReady;
        settings.videoRewards = c.videoRewards;
        settings.interstitialSeconds = 0.5f;
        settings.videoSeconds = 0.5f;
        Reconfigure();
        g_outcomes.clear();
        EXPECT_EQ(lib->FindAs<brn::PageQuery>("brnAdIsReady")("GameLaunch"), c.adsReady ? 1 : 0);
        // The ad and the video are requested back to back, and the expected keys also fix their
        // order: the page closes with 1 before the video reports 2 or 3.
        lib->FindAs<brn::AdShow>("brnAdShow")("GameLaunch", 1);
        lib->FindAs<brn::VideoShow>("brnVideoShow")("LevelRelife", 2, 3);
        // Ten steps of 0.2 s make 2 s, enough for both 0.5 s shows even when one waits for the
        // other.
        for (int frame = 0; frame < 10; ++frame)
            mainLoop(0.2f);
        std::vector<int> keys;
        for (const auto& o : g_outcomes)
            keys.push_back(o.key);
        EXPECT_EQ(keys, c.expected);
    }
}

TEST_F(PublisherSdkStubTest, LevelEventsAndMarketGoToTheEventLog) {
    // The five calls below give five log entries in the same order, so the checks can go by index.
    lib->FindAs<brn::InitWithUserGroup>("brnInitWithUserGroup")(2);
    lib->FindAs<brn::LevelStart>("brnLevelStart")(12);
    lib->FindAs<brn::LevelFinish>("brnLevelFinish")(12, 9, 850, 3, 1, 2, "Bögen");
    lib->FindAs<brn::LevelEnd>("brnLevelFail")(13, 1, 2, "x");
    lib->FindAs<brn::PageCall>("brnShowMarket")("com.example.archery");
    const auto events = Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["event"], "Init");
    EXPECT_EQ(events[0]["group"], 2);
    EXPECT_EQ(events[2]["event"], "LevelFinish");
    EXPECT_EQ(events[2]["score"], 850);
    // The text holds a letter outside ASCII, so this also shows that it survives being written as
    // JSON and read back.
    EXPECT_EQ(events[2]["screenInfo"], "Bögen");
    EXPECT_EQ(events[3]["event"], "LevelFail");
    EXPECT_EQ(events[4]["package"], "com.example.archery");
}

TEST_F(PublisherSdkStubTest, PrivacyPromptIsNeededUntilConfirmed) {
    auto needed = lib->FindAs<brn::BoolQuery>("brnIsPrivacyNeedShow");
    EXPECT_EQ(needed(), 1);
    EXPECT_STREQ(lib->FindAs<brn::TextQuery>("brnGetPrivacyButton")(), "Accept");
    lib->FindAs<brn::NoArguments>("brnPrivacyConfirm")();
    EXPECT_EQ(needed(), 0);
    Reconfigure();
    // Settings and state file are the same as before, so the new configuration has to find the
    // stored consent.
    EXPECT_EQ(needed(), 0); // kept across runs
    settings.privacyPromptNeeded = false;
    // The new state file holds no consent, so the 0 that follows comes from the setting alone.
    settings.stateFile = dir / "other-state";
    Reconfigure();
    EXPECT_EQ(needed(), 0);
}

TEST(NativeLibrary, ProvidedFakeReplacesTheStubAndUnknownLibrariesAreMissing) {
    static int calls;
    calls = 0;  // the fake is a plain function, so its counter is static: start it afresh
    auto fake = std::make_shared<FunctionTable>();
    // The plus sign turns the lambda into an ordinary function pointer, which works only because
    // it captures nothing.
    fake->Add(
        "brnLevelStart", +[](int level) { calls += level; });
    NativeLibrary::Provide("brindelsdk", fake);
    auto lib = NativeLibrary::Open("brindelsdk");
    lib->FindAs<brn::LevelStart>("brnLevelStart")(5);
    EXPECT_EQ(calls, 5);
    // The fake replaces the stub completely: a name it lacks is null and is not looked up in the
    // stub.
    EXPECT_EQ(lib->Find("brnMainLoop"), nullptr);
    // Null takes the fake away again. Without this, later calls of Open in the same process would
    // still get it.
    NativeLibrary::Provide("brindelsdk", nullptr);
    EXPECT_NE(NativeLibrary::Open("brindelsdk")->Find("brnMainLoop"), nullptr);
    engine::log::Capture cap;
    EXPECT_EQ(NativeLibrary::Open("libnothing"), nullptr);
}
