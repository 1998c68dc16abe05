/*
 * Checks how a Facade routes notifications to commands and mediators, and how it stores proxies by
 * name. The helper classes append a line to the shared g_trace whenever they are called, and most
 * tests compare the whole trace, which proves the order of calls as well as their number. The
 * fixture clears the trace before each test. Some tests clear it again after registering, so that
 * the expected list holds only what the sending caused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/mvc/Facade.h"

using namespace engine::mvc;

namespace {

std::vector<std::string> g_trace;

// Writes "name:notification:type" for each delivery. An empty type leaves the last colon standing,
// as in "A:cred:". Tests set onHandle to act in the middle of a delivery.
class Recorder : public Mediator {
public:
    Recorder(std::string name, std::vector<std::string> interests)
        : Mediator(std::move(name), std::string("view")), interests_(std::move(interests)) {}
    std::vector<std::string> ListNotificationInterests() const override {
        // Counts the calls, so tests can show that interests are asked for once at registration
        // and not at all for a refused mediator.
        ++asked;
        return interests_;
    }
    void HandleNotification(const Notification& n) override {
        // Traced before onHandle runs, so whatever the handler sets off appears after this line.
        g_trace.push_back(MediatorName() + ":" + n.Name() + ":" + n.Type());
        if (onHandle)
            onHandle(n);
    }
    void OnRegister() override { g_trace.push_back(MediatorName() + ":register"); }
    void OnRemove() override { g_trace.push_back(MediatorName() + ":remove"); }

    std::function<void(const Notification&)> onHandle;
    mutable int asked = 0;

private:
    std::vector<std::string> interests_;
};

// Appends the body only when it is a float, with the six decimals of std::to_string: 2.5f sent as
// "startup" gives "first:startup:2.500000". Without a float body the line ends after the
// notification name.
class TracedCommand : public SimpleCommand {
public:
    explicit TracedCommand(std::string tag) : tag_(std::move(tag)) {}
    void Execute(const Notification& n) override {
        const float* f = n.BodyAs<float>();
        g_trace.push_back(tag_ + ":" + n.Name() + (f ? ":" + std::to_string(*f) : ""));
    }

private:
    std::string tag_;
};

// Gives the base class two factories. Their order here is the order in which the sub-commands run.
class Startup : public MacroCommand {
protected:
    void InitializeMacroCommand() override {
        AddSubCommand([] { return std::make_shared<TracedCommand>("first"); });
        AddSubCommand([] { return std::make_shared<TracedCommand>("second"); });
    }
};

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace.clear(); }
    Facade facade;
};

} // namespace

TEST_F(FacadeTest, MacroCommandRunsSubCommandsInOrderWithTheSameNotification) {
    int made = 0;
    // Registration takes a factory, not a command, so made counts how many commands the facade
    // creates.
    facade.RegisterCommand("startup", [&made] {
        ++made;
        return std::make_shared<Startup>();
    });
    facade.SendNotification("startup", 2.5f);
    facade.SendNotification("startup", 1.0f);
    EXPECT_EQ(made, 2); // a fresh command per sending
    EXPECT_EQ(g_trace, (std::vector<std::string>{"first:startup:2.500000", "second:startup:2.500000",
                                                 "first:startup:1.000000", "second:startup:1.000000"}));
}

// Interests decide who is called, and registration order decides who comes first. Once A is
// removed, "loadpro" reaches B alone and "cred" reaches nobody.
TEST_F(FacadeTest, MediatorsGetOnlyTheirInterestsInRegistrationOrderAndStopAfterRemoval) {
    auto a = std::make_shared<Recorder>("A", std::vector<std::string>{"cred", "loadpro"});
    auto b = std::make_shared<Recorder>("B", std::vector<std::string>{"loadpro"});
    ASSERT_TRUE(facade.RegisterMediator(a));
    ASSERT_TRUE(facade.RegisterMediator(b));
    EXPECT_EQ(a->asked, 1);
    facade.SendNotification("loadpro", 0.5f, "in");
    facade.SendNotification("cred");
    facade.SendNotification("nobody");
    EXPECT_EQ(facade.RemoveMediator("A"), a);
    facade.SendNotification("loadpro");
    facade.SendNotification("cred");
    // A second removal finds nothing and returns null, without another OnRemove line in the trace.
    EXPECT_EQ(facade.RemoveMediator("A"), nullptr);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"A:register", "B:register", "A:loadpro:in", "B:loadpro:in",
                                                 "A:cred:", "A:remove", "B:loadpro:"}));
}

TEST_F(FacadeTest, CommandRunsBeforeMediators) {
    // The mediator is registered first, yet the command must still run first, so the order cannot
    // come from registration time.
    facade.RegisterMediator(std::make_shared<Recorder>("M", std::vector<std::string>{"go"}));
    facade.RegisterCommand("go", [] { return std::make_shared<TracedCommand>("cmd"); });
    g_trace.clear();
    facade.SendNotification("go");
    EXPECT_EQ(g_trace, (std::vector<std::string>{"cmd:go", "M:go:"}));
}

// The first holder of a name keeps it. The newcomer gets false and a warning, and its interests
// are not read.
TEST_F(FacadeTest, DuplicateNameIsIgnoredWithAWarning) {
    auto first = std::make_shared<Recorder>("Same", std::vector<std::string>{"x"});
    auto second = std::make_shared<Recorder>("Same", std::vector<std::string>{"x"});
    ASSERT_TRUE(facade.RegisterMediator(first));
    engine::log::Capture cap;
    EXPECT_FALSE(facade.RegisterMediator(second));
    EXPECT_EQ(cap.count(engine::log::Level::Warning), 1);
    EXPECT_EQ(second->asked, 0);
    EXPECT_EQ(facade.RetrieveMediator("Same"), first);
}

TEST_F(FacadeTest, RegistrationDuringDeliveryIsReentrantAndMissesTheNotificationInFlight) {
    auto late = std::make_shared<Recorder>("Late", std::vector<std::string>{"ready"});
    auto spawner = std::make_shared<Recorder>("Spawner", std::vector<std::string>{"ready"});
    spawner->onHandle = [&](const Notification&) {
        // The second "ready" calls this handler again. Without the check it would try to register
        // Late twice.
        if (!facade.HasMediator("Late"))
            facade.RegisterMediator(late);
    };
    facade.RegisterMediator(spawner);
    facade.SendNotification("ready");
    facade.SendNotification("ready");
    // Late is registered while the first "ready" is being delivered and does not get that one. It
    // receives the second, after Spawner.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Spawner:register", "Spawner:ready:", "Late:register",
                                                 "Spawner:ready:", "Late:ready:"}));
}

TEST_F(FacadeTest, MediatorRemovedDuringDeliveryIsSkipped) {
    auto first = std::make_shared<Recorder>("First", std::vector<std::string>{"n"});
    auto second = std::make_shared<Recorder>("Second", std::vector<std::string>{"n"});
    first->onHandle = [&](const Notification&) { facade.RemoveMediator("Second"); };
    facade.RegisterMediator(first);
    facade.RegisterMediator(second);
    g_trace.clear();
    facade.SendNotification("n");
    // OnRemove runs at once, inside First's handler, and Second does not see the notification
    // although it was registered when the sending began.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"First:n:", "Second:remove"}));
}

TEST_F(FacadeTest, NestedSendsAreDeliveredDepthFirst) {
    auto outer = std::make_shared<Recorder>("Outer", std::vector<std::string>{"a"});
    auto inner = std::make_shared<Recorder>("Inner", std::vector<std::string>{"a", "b"});
    // Captured by reference: a copy of the pointer, stored in its own onHandle, would make the
    // mediator own itself and never be freed.
    outer->onHandle = [&](const Notification&) { outer->SendNotification("b"); };
    facade.RegisterMediator(outer);
    facade.RegisterMediator(inner);
    g_trace.clear();
    facade.SendNotification("a");
    // The nested "b" is delivered completely before "a" moves on, so Inner sees "b" first although
    // "a" was sent earlier.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"Outer:a:", "Inner:b:", "Inner:a:"}));
}

TEST_F(FacadeTest, EmptyNameIsRefusedAndCaseMatters) {
    facade.RegisterMediator(std::make_shared<Recorder>("M", std::vector<std::string>{"cred"}));
    g_trace.clear();
    engine::log::Capture cap;
    facade.SendNotification("");
    facade.SendNotification("Cred");
    EXPECT_TRUE(g_trace.empty());
    // Only the empty name is an error. "Cred" simply matches no interest, because names are
    // compared with case.
    EXPECT_EQ(cap.count(engine::log::Level::Error), 1);
}

TEST_F(FacadeTest, BodyAsChecksTheType) {
    Notification n("MuteChanged", std::int16_t{3}, "t");
    ASSERT_NE(n.BodyAs<std::int16_t>(), nullptr);
    EXPECT_EQ(*n.BodyAs<std::int16_t>(), 3);
    // The type must match exactly: an int16 body is not widened to int. The caller gets null, as
    // it does when there is no body.
    EXPECT_EQ(n.BodyAs<int>(), nullptr);
    EXPECT_EQ(Notification("x").BodyAs<float>(), nullptr);
}

TEST_F(FacadeTest, ProxiesAreStoredByName) {
    struct Counter : Proxy {
        Counter() : Proxy("CounterProxy", 7) {}
        void OnRegister() override { g_trace.push_back("proxy:register"); }
    };
    auto p = std::make_shared<Counter>();
    EXPECT_TRUE(facade.RegisterProxy(p));
    {
        engine::log::Capture cap;
        EXPECT_FALSE(facade.RegisterProxy(std::make_shared<Counter>()));
    }
    EXPECT_EQ(facade.RetrieveProxyAs<Counter>("CounterProxy"), p);
    EXPECT_EQ(std::any_cast<int>(p->Data()), 7);
    // The link to the facade is set by registration and cleared by removal, as the null check
    // further down shows.
    EXPECT_EQ(p->GetFacade(), &facade);
    EXPECT_EQ(facade.RemoveProxy("CounterProxy"), p);
    EXPECT_FALSE(facade.HasProxy("CounterProxy"));
    EXPECT_EQ(p->GetFacade(), nullptr);
    // A single line: the refused second Counter did not get OnRegister.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"proxy:register"}));
}

TEST_F(FacadeTest, CommandKeptAliveBySharedFromThisOutlivesItsRun) {
    std::shared_ptr<ICommand> kept;
    // Stores a shared pointer to itself while it runs. shared_from_this needs an object already
    // owned by a shared_ptr, which the make_shared in the factory provides. slot_ refers to the
    // test's local variable, so the command must run while that variable exists.
    struct Keeper : SimpleCommand {
        explicit Keeper(std::shared_ptr<ICommand>& slot) : slot_(slot) {}
        void Execute(const Notification&) override { slot_ = shared_from_this(); }
        std::shared_ptr<ICommand>& slot_;
    };
    facade.RegisterCommand("startup", [&kept] { return std::make_shared<Keeper>(kept); });
    facade.SendNotification("startup");
    ASSERT_NE(kept, nullptr);
    // A count of 1 means the facade dropped its own reference after the run.
    EXPECT_EQ(kept.use_count(), 1);
}
