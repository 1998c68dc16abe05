/*
 * Drives scene components through a live engine world: singletons that host themselves on game
 * objects, plugs that register mediators with the facade, and a singleton that follows its newest
 * instance. WorldFixture builds the world and starts the core; PlugFixture adds a mediator factory
 * for one kind on top. The core and the factory table are static and outlive a single test, so
 * TearDown undoes what SetUp put there. Where an object goes through destroy, the test steps the
 * world before checking; after destroyImmediate it checks at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/CoreComponents.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/MediatorManager.h"
#include "src/core/MediatorPlug.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/VexaFacade.h"

namespace {

using engine::GameObject;
using Tarvo::Entity::MediatorEnum;
using Tarvo::Entity::MediatorPlug;

struct WorldFixture : ::testing::Test {
    engine::World world;
    void SetUp() override {
        // A fixed 0.1 s per step makes delays countable: 0.5 s is five steps.
        world.time().fixedFrameDelta(0.1);
        world.scenes().add("Splash", [](engine::Scene&) {});
        world.scenes().add("Game", [](engine::Scene&) {});
        world.scenes().load("Splash");
        // Reset before the run as well as in TearDown, so the core starts fresh whatever ran
        // earlier in the process.
        TarvoCore::Core::resetForTests();
        TarvoCore::Core::defaultRun();
    }
    // Runs before the world member is destroyed, so the core is reset while the world still
    // exists.
    void TearDown() override { TarvoCore::Core::resetForTests(); }
    // Root object that the main thread queue is expected to attach to. keepAcrossLoads carries it,
    // and whatever hangs below it, through a scene load.
    GameObject& makeGlobal() {
        GameObject& g = GameObject::create("Global");
        g.tag("Global");
        g.keepAcrossLoads();
        return g;
    }
};

TEST_F(WorldFixture, MonoSingletonCreatesOneHostAndDuplicatesDestroyThemselves) {
    auto* a = Tarvo::Util::CoroutineProvider::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject().name(), "_CoroutineProvider");
    EXPECT_EQ(Tarvo::Util::CoroutineProvider::Instance(), a);
    GameObject& other = GameObject::create("other");
    // A Ref turns false once its object is gone; the plain reference `other` would dangle and
    // could not be tested.
    engine::Ref<GameObject> otherRef(&other);
    // The component finds an instance already in place and takes its whole host object down with
    // it, not just itself.
    other.add<Tarvo::Util::CoroutineProvider>();
    EXPECT_FALSE(otherRef);  // destroyed at once
    EXPECT_EQ(Tarvo::Util::CoroutineProvider::Instance(), a);
}

TEST_F(WorldFixture, MainThreadQueueLivesUnderGlobalAndRunsEachFrame) {
    // Made before the first Instance() call, so the new queue finds a parent to attach to.
    GameObject& global = makeGlobal();
    auto* q = Tarvo::Util::MonoAsyncTask::Instance();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->gameObject().parent(), &global);
    std::vector<std::string> log;
    q->QueueOnMainThread([&] { log.push_back("next frame"); });
    q->QueueOnMainThread([&] { log.push_back("half a second"); }, 0.5f);
    world.step();
    EXPECT_EQ(log, std::vector<std::string>{"next frame"});
    // Six steps in all give 0.6 s, past the 0.5 s delay, so the check does not hinge on the exact
    // step where the float sum reaches it.
    for (int i = 0; i < 5; ++i) world.step();
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "half a second"}));
    world.scenes().load("Game");  // survives a scene load with its root
    // The lookup that does not create: an equal pointer proves the old queue survived, where
    // Instance() could have built a new one.
    EXPECT_EQ(Tarvo::Util::MonoAsyncTask::Instance_noneCreate(), q);
}

// Mediator that counts what it is sent. It asks for "ping" alone, so `pings` rises only when the
// facade routes that name to it.
struct Probe : engine::mvc::Mediator {
    using Mediator::Mediator;
    std::vector<std::string> interests{"ping"};
    int pings = 0;
    std::vector<std::string> ListNotificationInterests() const override { return interests; }
    void HandleNotification(const engine::mvc::Notification&) override { ++pings; }
};

struct PlugFixture : WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        // The factory hands the view over as a Ref, and the tests have to ask ViewAs for exactly
        // that type.
        MediatorPlug::RegisterMediatorClass(MediatorEnum::Quit, [](const std::string& name, GameObject& view) {
            return std::make_shared<Probe>(name, engine::Ref<GameObject>(&view));
        });
    }
    void TearDown() override {
        // The Probe factory sits in a static table, so it is replaced by null here or later tests
        // would still get Probes for Quit.
        MediatorPlug::RegisterMediatorClass(MediatorEnum::Quit, nullptr);
        WorldFixture::TearDown();
    }
    // Builds a plug of the given kind. On an active object the created hook would run inside add,
    // before mediatorEnum is assigned, so the object stays inactive until the field is set.
    MediatorPlug& plug(const char* name, MediatorEnum kind) {
        GameObject& o = GameObject::create(name);
        o.setActive(false);
        auto& p = o.add<MediatorPlug>();
        p.mediatorEnum = kind;
        o.setActive(true);  // the created hook runs now, with the field set
        return p;
    }
};

TEST_F(PlugFixture, RegistersUnderTheClassNameAndRemovesOnDestroy) {
    MediatorPlug& p = plug("QuitRoot", MediatorEnum::Quit);
    engine::mvc::Facade* f = VexaFacade::Instance();
    // The registered name comes from the kind, not from the game object, which is called
    // "QuitRoot" here.
    EXPECT_EQ(p.Name(), "QuitMediator");
    EXPECT_EQ(p.getEntityType(), Tarvo::Entity::EntityType::Entity_MediatorPlug);
    ASSERT_TRUE(f->HasMediator("QuitMediator"));
    EXPECT_TRUE(TarvoCore::Core::MediatorMgr->contains("QuitMediator"));
    auto probe = f->RetrieveMediatorAs<Probe>("QuitMediator");
    EXPECT_EQ(probe->ViewAs<engine::Ref<GameObject>>()->get(), &p.gameObject());
    f->SendNotification("ping");
    EXPECT_EQ(probe->pings, 1);
    // After the step `p` is gone, so the checks below use only the facade and the manager. `probe`
    // still holds the mediator itself through its shared pointer.
    GameObject::destroy(&p.gameObject());
    world.step();
    EXPECT_FALSE(f->HasMediator("QuitMediator"));
    EXPECT_FALSE(TarvoCore::Core::MediatorMgr->contains("QuitMediator"));
}

TEST_F(PlugFixture, AnonymousMediatorHearsNothing) {
    // The fixture registers no factory for Anonymous, yet a mediator appears, unlike the Splash
    // kind further down.
    MediatorPlug& p = plug("Anon", MediatorEnum::Anonymous);
    engine::mvc::Facade* f = VexaFacade::Instance();
    ASSERT_TRUE(f->HasMediator("AnonymousMediator"));
    EXPECT_TRUE(f->RetrieveMediator("AnonymousMediator")->ListNotificationInterests().empty());
    GameObject::destroyImmediate(&p.gameObject());
    EXPECT_FALSE(f->HasMediator("AnonymousMediator"));
}

TEST_F(PlugFixture, DestroyingASecondPlugOfAKindLeavesTheFirstRegistered) {
    MediatorPlug& first = plug("QuitA", MediatorEnum::Quit);
    MediatorPlug& second = plug("QuitB", MediatorEnum::Quit);
    engine::mvc::Facade* f = VexaFacade::Instance();
    // Both plugs map to the name "QuitMediator". The first keeps it, and the second ends up with
    // no mediator of its own.
    EXPECT_EQ(f->RetrieveMediator("QuitMediator"), first.mediator());
    EXPECT_EQ(second.mediator(), nullptr);
    // Removal by name alone would take out the first plug's mediator here; a plug may only remove
    // what it registered itself.
    GameObject::destroyImmediate(&second.gameObject());
    EXPECT_EQ(f->RetrieveMediator("QuitMediator"), first.mediator());
    EXPECT_TRUE(TarvoCore::Core::MediatorMgr->contains("QuitMediator"));
    GameObject::destroyImmediate(&first.gameObject());
    EXPECT_FALSE(f->HasMediator("QuitMediator"));
}

TEST_F(PlugFixture, AKindWithoutARegisteredClassCreatesNothing) {
    MediatorPlug& p = plug("Splash", MediatorEnum::Splash);
    EXPECT_EQ(p.MediatorType(), nullptr);
    // The name is derived from the kind even when no class stands behind it.
    EXPECT_EQ(p.Name(), "SplashMediator");
    EXPECT_FALSE(VexaFacade::Instance()->HasMediator("SplashMediator"));
    GameObject::destroyImmediate(&p.gameObject());
}

TEST_F(PlugFixture, AFailingMediatorLeavesTheEntityTypeUnset) {
    // The exception must stay inside the plug: plug() below still returns, and the entity type
    // remains 0 because creation did not succeed.
    MediatorPlug::RegisterMediatorClass(MediatorEnum::Loading,
                                        [](const std::string&, GameObject&) -> std::shared_ptr<engine::mvc::Mediator> {
                                            throw std::runtime_error("no view");
                                        });
    MediatorPlug& p = plug("Loading", MediatorEnum::Loading);
    EXPECT_EQ(static_cast<int>(p.getEntityType()), 0);
    // The fixture's TearDown resets Quit only, so this test takes its own throwing factory out.
    MediatorPlug::RegisterMediatorClass(MediatorEnum::Loading, nullptr);
    GameObject::destroyImmediate(&p.gameObject());
}

TEST_F(PlugFixture, ComponentsAreRegisteredByName) {
    TarvoCore::registerCoreComponents(world.components());
    EXPECT_TRUE(world.components().contains("MediatorPlug"));
    EXPECT_TRUE(world.components().contains("MonoAsyncTask"));
    EXPECT_TRUE(world.components().contains("CoroutineProvider"));
}

}  // namespace

#include "src/core/VolatileMonoSingleton.h"

namespace {

// Counts its hooks in static members, so the numbers can still be read after the instances are
// destroyed. They also carry over between runs, hence the zeroing at the start of the test.
struct Volatile : VolatileMonoSingleton<Volatile> {
    static inline int awakened = 0;
    static inline int destroyedHooks = 0;
    void OnAwaken() override { ++awakened; }
    void OnDestroyed() override { ++destroyedHooks; }
};

TEST_F(WorldFixture, VolatileSingletonFollowsTheLatestAndSkipsItsHookOnQuit) {
    Volatile::awakened = Volatile::destroyedHooks = 0;
    EXPECT_EQ(Volatile::Instance_noneCreate(), nullptr);  // never created on demand
    Volatile& a = GameObject::create("a").add<Volatile>();
    // Both objects stay alive, unlike a duplicate CoroutineProvider; the newer one simply becomes
    // the instance.
    Volatile& b = GameObject::create("b").add<Volatile>();
    EXPECT_EQ(Volatile::Instance_noneCreate(), &b);
    EXPECT_EQ(Volatile::awakened, 2);
    // `a` is no longer the current instance, so its end runs its hook but must not clear the
    // pointer to `b`.
    GameObject::destroyImmediate(&a.gameObject());
    EXPECT_EQ(Volatile::Instance_noneCreate(), &b);  // the live one stays
    EXPECT_EQ(Volatile::destroyedHooks, 1);
    // `b` is still alive here, so a count that stays at 1 shows its destroyed hook was skipped.
    world.shutdown();  // quit hooks first: no destroyed hook then
    EXPECT_EQ(Volatile::destroyedHooks, 1);
    EXPECT_EQ(Volatile::Instance_noneCreate(), nullptr);
}

}  // namespace
