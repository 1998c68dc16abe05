#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <thread>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "engine/mvc/Command.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/DeviceFSM.h"
#include "src/core/EventsEnum.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/IocContainer.h"
#include "src/core/MediatorManager.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/VexaFacade.h"

// Stand-ins for services of the modules above the core, to check the seams.
namespace Tarvo::Data {
class EngineCfg {
public:
    int ABTest = 0;
};
class DataCore {
public:
    std::shared_ptr<EngineCfg> cfg;
    // Stays without a value if the scan was refused, which differs from a scan that ran and found
    // nothing.
    std::optional<std::vector<TarvoCore::ExportedType>> scanned;
};
}  // namespace Tarvo::Data
namespace Tarvo::Sound {
// Left empty, like DetectHardware below, because the tests compare just the addresses of these
// objects.
class SoundManager {};
}
class DetectHardware {};

namespace {

using TarvoCore::Core;
using TarvoCore::Init_Phase;

// Gives a test its own world and services. The service callbacks capture this fixture, so they
// must not stay in Core after it is gone.
struct CoreFixture : ::testing::Test {
    engine::World world;
    Tarvo::Data::DataCore data;
    Tarvo::Sound::SoundManager sound;
    DetectHardware hw;
    std::vector<std::string> order;

    void SetUp() override {
        world.scenes().add("Splash", [](engine::Scene&) {});
        world.scenes().load("Splash");
        Core::resetForTests();
        auto& s = Core::services();
        // Scans for types inside the callback, while start-up is still running; the same call
        // returns no value once Initialize is done.
        s.dataCore = [this](std::shared_ptr<Tarvo::Data::EngineCfg> cfg) {
            order.push_back("data");
            data.cfg = std::move(cfg);
            data.scanned = TarvoCore::iocContainer::ScanForAnnotatedClasses("Tarvo.Data");
            return &data;
        };
        s.sound = [this] {
            // The recorded text depends on the state at the moment of the call, so it shows that
            // DCore was already set when sound was asked for.
            order.push_back(Core::DCore ? "sound after data" : "sound first");
            return &sound;
        };
        s.hardware = [this] {
            // Records the phase as well: hardware is asked for after the phase has moved to
            // finish.
            order.push_back(Core::phase == Init_Phase::phase_finish ? "hardware after finish" : "hardware early");
            return &hw;
        };
    }
    void TearDown() override {
        // Removes the callbacks that point at this fixture before its members are destroyed.
        Core::services() = {};
        Core::resetForTests();
        // The task runner is a singleton of its own, so it is dropped here and the next test
        // starts with a new one.
        Singleton<Tarvo::Util::AsyncTask>::DestroyInstance();
    }
};

TEST_F(CoreFixture, StartUpFillsTheLocatorInOrderAndOnlyOnce) {
    // A static initialiser runs once per process, so repeating the test does not register the
    // three types again and the count of two below holds.
    static const bool registered = [] {  // the registration list lives for the run
        TarvoCore::iocContainer::registerType({"BowCfgProxy", "Tarvo.Data", {}, {}});
        TarvoCore::iocContainer::registerType({"Shooter", "Tarvo.Shoot", {}, {}});
        TarvoCore::iocContainer::registerType({"Lookalike", "Tarvo.DataExtra", {}, {}});
        return true;
    }();
    (void)registered;
    Core::defaultRun();
    EXPECT_EQ(Core::phase, Init_Phase::phase_default);
    ASSERT_TRUE(Core::MediatorMgr);
    auto cfg = std::make_shared<Tarvo::Data::EngineCfg>();
    Core::Initialize(cfg);
    EXPECT_EQ(Core::phase, Init_Phase::phase_finish);
    EXPECT_EQ(order, (std::vector<std::string>{"data", "sound after data", "hardware after finish"}));
    EXPECT_EQ(Core::DCore, &data);
    EXPECT_EQ(data.cfg, cfg);
    ASSERT_TRUE(data.scanned.has_value());
    // "Tarvo.DataExtra" starts with "Tarvo.Data" and is counted, "Tarvo.Shoot" is not, which makes
    // two of the three.
    ASSERT_EQ(data.scanned->size(), 2u);  // a plain prefix test
    EXPECT_EQ((*data.scanned)[0].name, "BowCfgProxy");
    EXPECT_EQ(Core::DevFSM, Tarvo::FSM::DeviceFSM::Instance());
    EXPECT_EQ(Core::GameFSM, Tarvo::FSM::GamePlayFSM::Instance());
    EXPECT_EQ(Core::ThreadTask, Tarvo::Util::AsyncTask::Instance());
    ASSERT_NE(Core::MonoTask, nullptr);
    EXPECT_EQ(Core::MonoTask->gameObject().name(), "_MonoAsyncTask");
    EXPECT_EQ(Core::Sound, &sound);
    EXPECT_EQ(Core::hardware, &hw);
    // The catalogue is gone once start-up is over.
    EXPECT_FALSE(TarvoCore::iocContainer::ScanForAnnotatedClasses("").has_value());
    EXPECT_FALSE(TarvoCore::iocContainer::ScanForImplementClasses("IModelNetwork").has_value());

    // Once the phase is finish, both calls change nothing: the services are not asked again, so
    // order keeps its three entries, and the registry stays the same.
    auto registry = Core::MediatorMgr;
    Core::Initialize(cfg);
    Core::defaultRun();
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(Core::MediatorMgr, registry);
}

TEST_F(CoreFixture, DefaultRunAgainReplacesTheRegistry) {
    Core::defaultRun();
    auto first = Core::MediatorMgr;
    first->signIn("x", nullptr);
    // Before Initialize has run, a second call does start over: the entry "x" is gone with the old
    // registry.
    Core::defaultRun();
    EXPECT_NE(Core::MediatorMgr, first);
    EXPECT_EQ(Core::MediatorMgr->size(), 0u);
}

TEST_F(CoreFixture, AFailingServiceLeavesThePhaseBelowFinish) {
    // The return type is spelled out because a body that just throws would be deduced as void,
    // which does not convert to the pointer the service returns.
    Core::services().dataCore = [](std::shared_ptr<Tarvo::Data::EngineCfg>) -> Tarvo::Data::DataCore* {
        throw std::runtime_error("bad config");
    };
    Core::defaultRun();
    EXPECT_THROW(Core::Initialize(nullptr), std::runtime_error);
    // The exception leaves Initialize before the phase moves on, so the value set by defaultRun
    // remains and start-up does not count as done.
    EXPECT_EQ(Core::phase, Init_Phase::phase_default);
}

// The counters are static because the factory makes the command objects and the test never holds
// one.
struct CountingCommand : engine::mvc::SimpleCommand {
    static inline int made = 0;
    static inline int runs = 0;
    CountingCommand() { ++made; }
    void Execute(const engine::mvc::Notification&) override { ++runs; }
};

TEST_F(CoreFixture, FacadeRegistersAFreshStartupCommandPerSending) {
    CountingCommand::made = CountingCommand::runs = 0;
    // Set before the facade is initialised, after which the STARTUP command is found registered.
    VexaFacade::StartupCommandFactory() = engine::mvc::MakeCommandFactory<CountingCommand>();
    Core::defaultRun();
    VexaFacade::Initialize(std::make_shared<Tarvo::Data::EngineCfg>());
    engine::mvc::Facade* f = VexaFacade::Instance();
    EXPECT_EQ(f, VexaFacade::Instance());
    EXPECT_TRUE(f->HasCommand(EventsEnum::STARTUP));
    f->SendNotification(EventsEnum::STARTUP);
    // The literal reaches the same command as the constant. Two sendings give two constructions
    // and two runs, so no command object is reused.
    f->SendNotification("startup");
    EXPECT_EQ(CountingCommand::made, 2);
    EXPECT_EQ(CountingCommand::runs, 2);
    // The facade lives on after the test, so the command and the factory are taken out again.
    f->RemoveCommand(EventsEnum::STARTUP);
    VexaFacade::StartupCommandFactory() = nullptr;
}

}  // namespace

namespace {

struct CredListener : engine::mvc::Mediator {
    using Mediator::Mediator;
    // Holds one thread id per notification, which gives both the number of deliveries and the
    // thread they came on.
    std::vector<std::thread::id> heard;
    std::vector<std::string> ListNotificationInterests() const override { return {"cred"}; }
    void HandleNotification(const engine::mvc::Notification&) override { heard.push_back(std::this_thread::get_id()); }
};

TEST_F(CoreFixture, WorkerResultsComeBackOnTheMainThreadInALaterFrame) {
    // A fixed delta moves game time by 0.02 s per step, however long the step really takes.
    world.time().fixedFrameDelta(0.02);
    Core::defaultRun();
    Core::Initialize(std::make_shared<Tarvo::Data::EngineCfg>());
    auto listener = std::make_shared<CredListener>("CredListener");
    VexaFacade::Instance()->RegisterMediator(listener);
    std::atomic<bool> read{false};
    ASSERT_TRUE(Core::ThreadTask->RunAsync([&] {
        read = true;  // the slow read, off the main thread
        // The worker only queues the sending; the notification itself goes out on the main thread
        // during a later world.step().
        Core::MonoTask->QueueOnMainThread([] { VexaFacade::Instance()->SendNotification("cred"); });
    }));
    // At most 500 frames. The 1 ms pause after an empty frame gives the worker real time to run;
    // without it the loop could finish before the thread had started.
    for (int i = 0; i < 500 && listener->heard.empty(); ++i) {
        world.step();
        if (listener->heard.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(read.load());
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0], std::this_thread::get_id());
    // Unregisters the listener so that later notifications from the long-lived facade do not reach
    // it.
    VexaFacade::Instance()->RemoveMediator("CredListener");
}

}  // namespace
