/*
 * Runs the real startup path against a fake player: "startup" makes the worker thread read the
 * tables, and "cred" then reaches the main thread as frames are stepped. CredCommand records its
 * arrival in static fields, and the fixture collects player saves in a list. Much of the setup is
 * global, such as the core, the facade and the singletons, so SetUp and TearDown have to rebuild
 * and clear it around each test.
 */
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "DataTestSupport.h"
#include "TableContent.h"
#include "engine/mvc/Command.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/DeviceFSM.h"
#include "src/core/VexaFacade.h"
#include "src/data/DataCore.h"
#include "src/data/ReadCfgCommand.h"

namespace datatest {
namespace {

using namespace Tarvo::Data;
using TarvoCore::Core;

class FakePlayer : public IModelNetwork {};

// Counts "cred" and notes where and when it arrived.
struct CredCommand : engine::mvc::SimpleCommand {
    // The command is registered by type, so the test holds no object to ask and the results are
    // static. They outlive a test; SetUp resets only the counter, and Execute overwrites the other
    // two.
    static inline int received = 0;
    static inline std::thread::id thread;
    static inline bool dataReady = false;
    void Execute(const engine::mvc::Notification&) override {
        ++received;
        thread = std::this_thread::get_id();
        dataReady = Core::DCore->DataReady();
    }
};

struct Save {
    std::thread::id thread;
    bool withCallback = false;
};

struct StartupFixture : DataFixture {
    engine::World world;
    std::vector<Save> saves;

    void SetUp() override {
        DataFixture::SetUp();
        world.scenes().add("Splash", [](engine::Scene&) {});
        world.scenes().load("Splash");
        // The core is cleared before the plugs are filled, and these are in place before Install
        // and defaultRun start anything that could call them.
        Core::resetForTests();
        CredCommand::received = 0;
        DataCore::plugs().userUuid = [] { return std::string("u"); };
        DataCore::plugs().playerProxy = [] { return std::make_shared<FakePlayer>(); };
        DataCore::plugs().playerSave = [this](IModelNetwork&, std::function<void()> done) {
            // The save is noted before done runs, because on quitting done stops the worker.
            saves.push_back({std::this_thread::get_id(), static_cast<bool>(done)});
            if (done)
                done();
        };
        DataCore::Install();
        Core::defaultRun();
        VexaFacade::Initialize(std::make_shared<EngineCfg>());
        VexaFacade::Instance()->RegisterCommand<CredCommand>(ReadCfgCommand::kCred);
    }
    void TearDown() override {
        VexaFacade::Instance()->RemoveCommand("startup");
        VexaFacade::Instance()->RemoveCommand(ReadCfgCommand::kCred);
        VexaFacade::StartupCommandFactory() = nullptr;
        Core::services() = {};
        Core::resetForTests();
        Singleton<Tarvo::Util::AsyncTask>::DestroyInstance();
        Singleton<Tarvo::FSM::DeviceFSM>::DestroyInstance();
        Singleton<DataCore>::DestroyInstance();
        // The playerSave function captures this fixture, so it must not stay in the static plugs
        // once the test object is gone.
        DataCore::plugs() = {};
        DataFixture::TearDown();
    }

    // Steps frames until "cred" came (or a second passed), then a few more.
    void runUntilCred() {
        // The limit is 200 steps of 5 ms, about one second, so a lost "cred" fails the test and
        // does not hang it. The extra frames afterwards would reveal a second "cred".
        for (int i = 0; i < 200 && CredCommand::received == 0; ++i) {
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int i = 0; i < 5; ++i)
            world.step();
    }
};

TEST_F(StartupFixture, TablesAreReadOnTheWorkerAndCredFollowsOnTheMainThreadOnce) {
    writeAllTables(persistRoot());
    ASSERT_EQ(Core::DCore, DataCore::Instance());
    VexaFacade::Instance()->SendNotification("startup");
    EXPECT_EQ(CredCommand::received, 0); // never inside "startup"
    runUntilCred();
    EXPECT_EQ(CredCommand::received, 1);
    EXPECT_EQ(CredCommand::thread, std::this_thread::get_id());
    EXPECT_TRUE(CredCommand::dataReady);
}

TEST_F(StartupFixture, CredIsSentEvenWhenATableFails) {
    writeAllTables(persistRoot());
    ASSERT_EQ(::chmod((configDir(persistRoot()) / "Sound.cfg").c_str(), 0), 0);
    // Removing the file's permissions does not stop root from reading it. On Linux setfsuid acts
    // on the calling thread alone, so it runs as a task on the worker, queued before "startup"
    // adds its reading. The main thread keeps its rights and can still clean up.
    Core::ThreadTask->RunAsync([] { ::setfsuid(65534); }); // the worker may not read others' files
    VexaFacade::Instance()->SendNotification("startup");
    runUntilCred();
    EXPECT_EQ(CredCommand::received, 1);
    // "cred" tells that reading has ended, not that it worked; listeners must ask DataReady.
    EXPECT_FALSE(CredCommand::dataReady);
}

TEST_F(StartupFixture, PauseAndQuitSaveThePlayerData) {
    Core::DevFSM->handleStateChg(Tarvo::FSM::DeviceState::GamePaused); // before "startup": nobody listens
    EXPECT_TRUE(saves.empty());
    VexaFacade::Instance()->SendNotification("startup");
    runUntilCred();
    Core::DevFSM->handleStateChg(Tarvo::FSM::DeviceState::GamePaused);
    Core::DevFSM->handleStateChg(Tarvo::FSM::DeviceState::GameResume);
    Core::DevFSM->handleStateChg(Tarvo::FSM::DeviceState::GameQuit);
    // Three changes give two saves: one for the pause and one for the quit. Resuming saves
    // nothing, and neither did the pause before "startup".
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_FALSE(saves[0].withCallback);
    EXPECT_TRUE(saves[1].withCallback); // the callback stops the worker
    // A stopped worker refuses new tasks by answering false.
    EXPECT_FALSE(Core::ThreadTask->RunAsync([] {}));
}

} // namespace
} // namespace datatest
