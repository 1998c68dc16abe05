/*
 * Tests the bridge to the ad and privacy SDK against a fake that records calls in order and plays
 * the SDK's part. AdPlacements decides which page to preload or show, BrindelSdk forwards that to
 * named entry points and hands out integer keys for callbacks, and fake.report() answers with such
 * a key as the SDK would. Reading the record with take() also empties it, so each check sees just
 * the calls since the last one. Bridge, placements, core and data hub are static state, which the
 * fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <thread>

#include "FakeBrindelSdk.h"
#include "engine/base/Log.h"
#include "engine/device/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/EngineCfg.h"
#include "src/data/LocalIOManager.h"
#include "src/data/PlayerProxy.h"
#include "src/services/ABGroup.h"
#include "src/services/AdPlacements.h"
#include "src/services/BrindelSdk.h"
#include "tests/support/TempDir.h"

namespace {

using Calls = std::vector<std::string>;

// The frame time is fixed at 0.05 s so that the value passed to the SDK's main loop can be checked
// exactly. On the way out the world shuts down before the static state is reset, so components end
// while what they refer to still exists.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        world.time().fixedFrameDelta(0.05);
        world.scenes().add("Splash", [](engine::Scene&) {});
        world.scenes().load("Splash");
    }
    void TearDown() override {
        world.shutdown();
        reset();
        Singleton<Tarvo::Data::DataCore>::DestroyInstance();
        Tarvo::Data::DataCore::plugs() = {};
        Tarvo::Data::LocalIOManager::resetForTests();
    }
    static void reset() {
        BrindelSdk::resetForTests();
        AdPlacements::resetForTests();
        TarvoCore::Core::resetForTests();
    }
    // A data hub whose player has full hearts or not.
    void dataHub(bool heartsFull) {
        io = Tarvo::Data::LocalIOManager::getInstance(dir.path().string());
        // A local copy lets the plug capture the pointer itself; naming the member in the lambda
        // would capture the fixture, and the plug is static.
        auto* folder = io;
        Tarvo::Data::DataCore::plugs().playerProxy = [folder, heartsFull] {
            auto p = std::make_shared<Tarvo::Data::PlayerProxy>(folder, [](auto) { return true; });
            // -1 stands for full hearts, a real tick count for hearts still refilling.
            p->HeartUtcTicks(heartsFull ? -1 : engine::device::Clock::UtcNowTicks());
            return std::shared_ptr<Tarvo::Data::IModelNetwork>(p);
        };
        Tarvo::Data::DataCore::plugs().userUuid = [] { return std::string("u"); };
        TarvoCore::Core::DCore = Tarvo::Data::DataCore::Instance();
        TarvoCore::Core::DCore->setEngineCfg(std::make_shared<Tarvo::Data::EngineCfg>());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }

    TempDir dir;
    Tarvo::Data::LocalIOManager* io = nullptr;
    engine::World world;
};

TEST_F(BridgeTest, StartUpSequenceStartsPromptsAndPreloads) {
    for (bool full : {true, false}) {
        FakeBrindelSdk fake;
        reset();
        // The hub of the first pass has a player with full hearts; without dropping it, the second
        // pass would go on using that player and never expect LuckHeart.
        Singleton<Tarvo::Data::DataCore>::DestroyInstance();
        dataHub(full);
        AdPlacements::InitWithUserGroup(3);
        Calls expected{"brnInitWithUserGroup(3)", "brnInitCallback",          "brnSetLogMode(0)",
                       "brnIsPrivacyNeedShow",    "brnAdPreload(GameLaunch)", "brnAdPreload(LuckOut)"};
        if (!full)
            expected.push_back("brnAdPreload(LuckHeart)");
        EXPECT_EQ(fake.take(), expected) << full;
        ASSERT_TRUE(BrindelSdk::Instance);
        EXPECT_EQ(BrindelSdk::Instance->gameObject().name(), "BrindelSdk");
    }
}

// Each row shows one page, then reports its close key and compares the preloads that follow.
// LevelFinish prepares two other pages rather than itself, and the LuckHeart preload needs a
// player without full hearts, hence dataHub(false).
TEST_F(BridgeTest, ClosingAPagePreparesTheNext) {
    struct Case {
        const char* name;
        std::function<void()> show;
        Calls afterClose;
    };
    bool closed = false;
    const Case cases[] = {
        {"GameLaunch", [] { AdPlacements::ShowGameLaunch(); }, {"brnAdPreload(GameLaunch)"}},
        {"LuckOut", [&] { AdPlacements::ShowLuckOut([&] { closed = true; }); }, {"brnAdPreload(LuckOut)"}},
        {"LuckHeart", [] { AdPlacements::ShowLuckHeart(); }, {"brnAdPreload(LuckHeart)"}},
        {"LevelFinish",
         [] { AdPlacements::ShowLevelFinish(); },
         {"brnAdPreload(LuckOut)", "brnAdPreload(LuckHeart)"}},
    };
    FakeBrindelSdk fake;
    dataHub(false);
    AdPlacements::InitWithUserGroup(1);
    for (const Case& c : cases) {
        // Clears what the placements remember, so a row does not depend on the pages shown before
        // it.
        AdPlacements::resetForTests();
        fake.take();
        c.show();
        const Calls shown = fake.take();
        ASSERT_FALSE(shown.empty()) << c.name;
        // Compares the last call alone, because a readiness query may come before the show, as it
        // does for GameLaunch.
        EXPECT_EQ(shown.back(), std::string("brnAdShow(") + c.name + ")");
        fake.report(fake.lastCloseKey());
        EXPECT_EQ(fake.take(), c.afterClose) << c.name;
        fake.report(fake.lastCloseKey()); // a key runs once
        EXPECT_TRUE(fake.take().empty()) << c.name;
    }
    EXPECT_TRUE(closed);
}

TEST_F(BridgeTest, FullHeartsPreloadNoLuckHeartAndNoDataHubNoneEither) {
    FakeBrindelSdk fake;
    // Asking without a data hub must simply do nothing; ABGroup likewise gives null until the hub
    // exists.
    AdPlacements::CheckAndPreloadLuckHeart(); // no data hub
    EXPECT_EQ(ABGroup().mGroup(), nullptr);
    dataHub(true);
    AdPlacements::InitWithUserGroup(1);
    AdPlacements::ShowLevelFinish();
    // Drops the calls of start-up and show, so the next check holds only what closing the page
    // caused.
    fake.take();
    fake.report(fake.lastCloseKey());
    EXPECT_EQ(fake.take(), Calls{"brnAdPreload(LuckOut)"});
    EXPECT_NE(ABGroup().mGroup(), nullptr);
    EXPECT_EQ(ABGroup().mGroup(), TarvoCore::Core::DCore->abVer());
}

// Being shown does not use up the launch page, being ready does. Two calls while not ready give
// two queries and two shows, the third finds the page ready and shows it, and the fourth does not
// even ask the SDK.
TEST_F(BridgeTest, TheLaunchPageShowsUntilItWasOnceReady) {
    FakeBrindelSdk fake;
    AdPlacements::InitWithUserGroup(1);
    fake.take();
    AdPlacements::ShowGameLaunch(); // not ready: shown anyway, asked again next time
    AdPlacements::ShowGameLaunch();
    EXPECT_EQ(fake.take(), (Calls{"brnAdIsReady(GameLaunch)", "brnAdShow(GameLaunch)",
                                  "brnAdIsReady(GameLaunch)", "brnAdShow(GameLaunch)"}));
    fake.script.adReady = true;
    AdPlacements::ShowGameLaunch();
    EXPECT_EQ(fake.take(), (Calls{"brnAdIsReady(GameLaunch)", "brnAdShow(GameLaunch)"}));
    AdPlacements::ShowGameLaunch();
    EXPECT_TRUE(fake.take().empty());
}

TEST_F(BridgeTest, TheContinueVideoRewardsOrCancels) {
    FakeBrindelSdk fake;
    AdPlacements::InitWithUserGroup(1);
    int rewards = 0, cancels = 0;
    AdPlacements::ShowLevelRelife([&] { ++rewards; }, [&] { ++cancels; });
    // A video gets two keys, one for the reward and one for the cancel, and the SDK answers with
    // one of them. They must differ, or a cancelled video could pay out.
    auto [reward, cancel] = fake.lastVideoKeys();
    EXPECT_NE(reward, cancel);
    fake.report(reward);
    EXPECT_EQ(rewards, 1);
    AdPlacements::ShowLevelRelife([&] { ++rewards; }, [&] { ++cancels; });
    fake.report(fake.lastVideoKeys().second);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(rewards, 1);
    // With null actions the reward key is still a positive one and reporting it must be harmless,
    // while the missing cancel action becomes -1, the same value AddCallback gives for null.
    AdPlacements::ShowLevelRelife(nullptr, nullptr); // still a reward callback for the SDK
    EXPECT_GT(fake.lastVideoKeys().first, 0);
    EXPECT_EQ(fake.lastVideoKeys().second, -1);
    fake.report(fake.lastVideoKeys().first);
    fake.take();
    AdPlacements::PreloadRelifeVideo();
    fake.script.videoReady = true;
    EXPECT_TRUE(AdPlacements::IsLevelRelifeReady());
    EXPECT_EQ(fake.take(), (Calls{"brnVideoPreload(LevelRelife)", "brnVideoIsReady(LevelRelife)"}));
}

// Four requests for the uuid make three SDK calls: the third brings "uuid-7" and the fourth is
// answered from the kept value. The lookup of the entry point is counted apart from the calls, one
// lookup for three calls, and the same holds for brnLevelFinish.
TEST_F(BridgeTest, EntryPointsAreLookedUpOnceAndTheUuidAskedUntilGiven) {
    FakeBrindelSdk::Script script;
    script.uuids = {"", "", "uuid-7"};
    FakeBrindelSdk fake(script);
    EXPECT_EQ(BrindelSdk::GetUserUuid(), "");
    EXPECT_EQ(BrindelSdk::GetUserUuid(), "");
    EXPECT_EQ(BrindelSdk::GetUserUuid(), "uuid-7");
    EXPECT_EQ(BrindelSdk::GetUserUuid(), "uuid-7");
    EXPECT_EQ(fake.take(), (Calls{"brnGetUserUuid", "brnGetUserUuid", "brnGetUserUuid"}));
    EXPECT_EQ(fake.lookups("brnGetUserUuid"), 1);
    for (int i = 0; i < 3; ++i)
        BrindelSdk::LevelFinish(4, 1, 2, 3, 5, 6, "shot");
    EXPECT_EQ(fake.lookups("brnLevelFinish"), 1);
    EXPECT_EQ(fake.take().back(), "brnLevelFinish(4,1,2,3,5,6,shot)");
}

// A key reported on the main thread runs its callback at once; one reported from another thread
// waits for the next frame. The SDK may answer on a thread of its own, and game code must not run
// there.
TEST_F(BridgeTest, CallbackKeysAreUniqueRunOnceAndOffThreadKeysRunNextFrameOnTheMainThread) {
    FakeBrindelSdk fake;
    AdPlacements::InitWithUserGroup(1);
    BrindelSdk* sdk = BrindelSdk::Instance.get();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->AddCallback(nullptr), -1);
    std::vector<std::string> ran;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = false;
    const int a = sdk->AddCallback([&] { ran.push_back("a"); });
    const int b = sdk->AddCallbackAction([&] {
        ran.push_back("b");
        onMain = std::this_thread::get_id() == mainThread;
    });
    EXPECT_NE(a, b);
    sdk->PerformCallback(12345); // unknown: ignored
    fake.report(a);
    fake.report(a);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    // Joining the thread before the check makes the result certain: the report is complete, and b
    // still has not run because no frame has passed.
    std::thread([&] { fake.report(b); }).join();
    EXPECT_EQ(ran.size(), 1u); // queued for the main thread
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(onMain);
    EXPECT_FLOAT_EQ(fake.lastMainLoopDt(), 0.05f);

    world.time().timeScale(0.0f); // the main loop gets the unscaled frame time
    frames(1);
    EXPECT_FLOAT_EQ(fake.lastMainLoopDt(), 0.05f);

    fake.take();
    world.application().setPaused(true);
    world.application().setPaused(false);
    EXPECT_EQ(fake.take(), (Calls{"brnApplicationDidEnterBackground", "brnApplicationWillEnterForeground"}));

    engine::GameObject& second = engine::GameObject::create("Another");
    second.add<BrindelSdk>(); // one bridge per run: the newcomer goes
    frames(1);
    // The surplus component is removed within a frame, but its game object stays and can still be
    // asked, and Instance keeps pointing to the first bridge.
    EXPECT_EQ(second.get<BrindelSdk>(), nullptr);
    EXPECT_EQ(BrindelSdk::Instance.get(), sdk);

    // Messages reach the bridge by the name of its game object, so that name is part of the
    // contract. A true result means a receiver was found, and the log shows that the call arrived.
    engine::log::Capture cap;
    EXPECT_TRUE(
        engine::GameObject::findByName("BrindelSdk")->sendMessage("executeGLThreadJobs", std::string("x")));
    EXPECT_TRUE(cap.contains("executeGLThreadJobs"));
}

// The result is false in both cases, so it tells that no prompt was shown, not whether the user
// agreed. Without the need the action runs at once; when the popup cannot be loaded, the action
// must not run and no consent may reach the SDK.
TEST_F(BridgeTest, PrivacyWithoutTheNeedRunsTheActionAndAMissingPopupConfirmsNothing) {
    FakeBrindelSdk fake;
    bool confirmed = false;
    EXPECT_FALSE(BrindelSdk::ShowPrivacyPrompt("https://p", [&] { confirmed = true; }));
    EXPECT_TRUE(confirmed);
    fake.script.privacyNeeded = true;
    confirmed = false;
    engine::log::Capture cap;
    EXPECT_FALSE(BrindelSdk::ShowPrivacyPrompt("https://p", [&] { confirmed = true; })); // no resources here
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(cap.contains("BrindelPrivacyPrompt/PrivacyPopup"));
    for (const std::string& call : fake.take())
        EXPECT_NE(call, "brnPrivacyConfirm");
}

// A caller waiting for an answer must get one even when nothing can be shown: an ad counts as
// closed and a video as cancelled, never as rewarded. The show before the start and two rounds
// give 1 + 2 = 3 closes and 2 cancels. The two rounds make eight failing calls but log four
// errors, one for each missing name.
TEST_F(BridgeTest, MissingEntryPointsAndShowsBeforeStartReportAtOnce) {
    FakeBrindelSdk::Script script;
    script.missing = {"brnAdShow", "brnVideoShow", "brnAdIsReady", "brnGetUserUuid"};
    FakeBrindelSdk fake(script);
    engine::log::Capture cap;
    int closes = 0, cancels = 0, rewards = 0;
    BrindelSdk::AdShow("LuckOut", [&] { ++closes; }); // not started yet
    EXPECT_EQ(closes, 1);
    AdPlacements::InitWithUserGroup(1);
    for (int i = 0; i < 2; ++i) {
        BrindelSdk::AdShow("LuckOut", [&] { ++closes; });
        BrindelSdk::VideoShow(
            "LevelRelife", [&] { ++rewards; }, [&] { ++cancels; });
        EXPECT_FALSE(BrindelSdk::AdIsReady("LuckOut"));
        EXPECT_EQ(BrindelSdk::GetUserUuid(), "");
    }
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(cap.count(engine::log::Level::Error), 4); // one line per missing name
    EXPECT_TRUE(cap.contains("brnVideoShow"));
}

} // namespace
