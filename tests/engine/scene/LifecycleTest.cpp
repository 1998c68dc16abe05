/*
 * Steps a small world frame by frame and compares the hooks that Recorder components write into a
 * Journal with the exact expected sequence. ElementsAre matches the whole list, so an extra,
 * missing or swapped hook fails the test; clearing the journal midway limits the check to what
 * follows. Where destruction matters more than hook order, Ref handles show whether an object is
 * still there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Template.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

TEST(Lifecycle, AddOnActiveObjectRunsCreateAndEnabledInside) {
    Journal j;
    WorldFixture f;
    GameObject& o = GameObject::create("a");
    o.add<Recorder>(&j, "r");
    EXPECT_THAT(j, ElementsAre("r.create", "r.enabled"));
    j.clear();
    // Start waits for the first frame after the create and enabled hooks and runs once, so the
    // second frame adds only update and afterUpdate.
    f.frames(2);
    EXPECT_THAT(j, ElementsAre("r.start", "r.update", "r.afterUpdate", "r.update", "r.afterUpdate"));
}

TEST(Lifecycle, InactiveObjectDefersCreateUntilActivation) {
    Journal j;
    WorldFixture f;
    GameObject& o = GameObject::create("a");
    o.setActive(false);
    // Added while the object is off; on an active object this call itself would run create and
    // enabled.
    o.add<Recorder>(&j, "r");
    f.frames(1);
    EXPECT_TRUE(j.empty());
    o.setActive(true);
    EXPECT_THAT(j, ElementsAre("r.create", "r.enabled"));
    o.setActive(false);
    o.setActive(true);
    EXPECT_THAT(j, ElementsAre("r.create", "r.enabled", "r.disabled", "r.enabled"));
}

TEST(Lifecycle, DisabledBehaviourGetsCreateButNoStartOrUpdate) {
    Journal j;
    WorldFixture f;
    GameObject& o = GameObject::create("a");
    o.setActive(false);
    auto& r = o.add<Recorder>(&j, "r");
    // The object has to be off up to here, or add would have run the enabled hook before this flag
    // could hold it back.
    r.enabled(false);
    o.setActive(true);
    f.frames(1);
    EXPECT_THAT(j, ElementsAre("r.create"));
    // The frame above gave no start, so start is still owed and comes in the first frame after
    // enabling.
    r.enabled(true);
    f.frames(1);
    EXPECT_THAT(j, ElementsAre("r.create", "r.enabled", "r.start", "r.update", "r.afterUpdate"));
}

TEST(Lifecycle, ParentDeactivationReachesChildren) {
    Journal j;
    WorldFixture f;
    GameObject& p = GameObject::create("p");
    GameObject& c = GameObject::create("c", &p);
    c.add<Recorder>(&j, "c");
    j.clear();
    p.setActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    f.frames(1);
    EXPECT_THAT(j, ElementsAre("c.disabled"));
    // A child switched off stays off when the parent comes back.
    c.setActive(false);
    // c was already inactive through p when its own flag went off, so neither that call nor this
    // one runs a hook.
    p.setActive(true);
    EXPECT_THAT(j, ElementsAre("c.disabled"));
}

TEST(Lifecycle, DestroyIsDeferredToEndOfFrameAndIdempotent) {
    Journal j;
    WorldFixture f;
    GameObject& p = GameObject::create("p");
    p.add<Recorder>(&j, "p");
    GameObject& c = GameObject::create("c", &p);
    c.add<Recorder>(&j, "c");
    Ref<GameObject> rp(p), rc(c);
    f.frames(1);
    j.clear();
    GameObject::destroy(&p);
    GameObject::destroy(&p);
    EXPECT_TRUE(p.isDestroyPending());
    EXPECT_TRUE(rp); // still there until the end of the frame
    // Pending objects still get this frame's updates. Teardown then goes in two passes over the
    // tree, parent first: disabled for p and c, then destroyed for p and c. The second destroy
    // call adds no entries.
    f.frames(1);
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rc);
    EXPECT_THAT(j, ElementsAre("p.update", "c.update", "p.afterUpdate", "c.afterUpdate", "p.disabled",
                               "c.disabled", "p.destroyed", "c.destroyed"));
}

TEST(Lifecycle, DestroyImmediateInsideOwnHookIsSafe) {
    // A component that destroys its own object at once from its created hook.
    struct SelfDestruct : Behaviour {
        void onCreate() override { GameObject::destroyImmediate(&gameObject()); }
    };
    WorldFixture f;
    GameObject& o = GameObject::create("dup");
    Ref<GameObject> r(o);
    // The created hook runs inside add, so the object is already gone when add returns and its
    // result must not be used.
    o.add<SelfDestruct>();
    EXPECT_FALSE(r);
    EXPECT_EQ(GameObject::findByName("dup"), nullptr);
    f.frames(1);
}

TEST(Lifecycle, SiblingsStayReachableInDestroyedHooks) {
    // A mediator-like component signs out through its sibling view when destroyed.
    struct View : Behaviour {};
    struct Plug : Behaviour {
        bool* sawView = nullptr;
        void onDestroyed() override { *sawView = gameObject().get<View>() != nullptr; }
    };
    WorldFixture f;
    bool sawView = false;
    GameObject& o = GameObject::create("screen");
    // Plug is added before View, so a teardown that removed components one by one from the last
    // would take View away before Plug's hook looked for it.
    o.add<Plug>().sawView = &sawView;
    o.add<View>();
    GameObject::destroyImmediate(&o);
    EXPECT_TRUE(sawView);
}

TEST(Lifecycle, DelayedDestroyUsesGameTime) {
    WorldFixture f(0.1);
    GameObject& o = GameObject::create("o");
    Ref<GameObject> r(o);
    GameObject::destroy(&o, 0.25f);
    f.frames(2);
    EXPECT_TRUE(r);
    f.frames(1); // game time 0.3 >= 0.25
    EXPECT_FALSE(r);
}

TEST(Lifecycle, ComponentDestroyLeavesTheObject) {
    Journal j;
    WorldFixture f;
    GameObject& o = GameObject::create("o");
    auto& r = o.add<Recorder>(&j, "r");
    Ref<Recorder> ref(r);
    Component::destroy(&r);
    EXPECT_TRUE(ref);
    // Destroying a component waits for the end of the frame too, so r still gets its start and
    // both update hooks before disabled and destroyed.
    f.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.get<Recorder>(), nullptr);
    EXPECT_THAT(j, ElementsAre("r.create", "r.enabled", "r.start", "r.update", "r.afterUpdate", "r.disabled",
                               "r.destroyed"));
}

TEST(Lifecycle, InstantiateBuildsWholeTreeBeforeCreatedHooks) {
    // The root's created hook finds the child's component, and every hook of
    // the copy has run when instantiate returns.
    struct Finder : Behaviour {
        Journal* journal = nullptr;
        void onCreate() override {
            journal->push_back(gameObject().findInChildren<Recorder>(true) ? "root.sawChild"
                                                                           : "root.noChild");
        }
    };
    Journal j;
    WorldFixture f;
    Template t(f.world, "T");
    // The pointer is set on the prototype, and the copy's created hook writes through it, so
    // instantiate has to carry it over.
    t.root().add<Finder>().journal = &j;
    GameObject::create("kid", &t.root()).add<Recorder>(&j, "kid");
    EXPECT_TRUE(j.empty()); // templates run no hooks
    GameObject& copy = t.instantiate();
    EXPECT_EQ(copy.name(), "T(Copy)");
    EXPECT_THAT(j, ElementsAre("root.sawChild", "kid.create", "kid.enabled"));
    EXPECT_EQ(GameObject::findByName("kid")->parent(), &copy);
}

TEST(Lifecycle, ChangesMadeDuringUpdateAreSafeAndTakeEffectInOrder) {
    // "killer" destroys "victim" at once and adds a new component during its update.
    struct Killer : Recorder {
        using Recorder::Recorder;
        GameObject* victim = nullptr;
        void onUpdate() override {
            Recorder::onUpdate();
            if (!victim)
                return;
            GameObject::destroyImmediate(victim);
            // Cleared at once because the object is gone; it also makes the next update return
            // early, so only one "late" is added.
            victim = nullptr;
            // Create and enabled run inside add, in the middle of the update pass, but "late"
            // takes no part in this frame's afterUpdate.
            gameObject().add<Recorder>(journal, "late");
        }
    };
    Journal j;
    WorldFixture f;
    GameObject& k = GameObject::create("k");
    auto& killer = k.add<Killer>(&j, "killer");
    GameObject& v = GameObject::create("v");
    v.add<Recorder>(&j, "victim");
    f.frames(1);
    j.clear();
    killer.victim = &v;
    f.frames(2);
    // The victim gets no update once destroyed; the new component starts next frame, before its first update.
    EXPECT_THAT(j, ElementsAre("killer.update", "victim.disabled", "victim.destroyed", "late.create",
                               "late.enabled", "killer.afterUpdate", "late.start", "killer.update",
                               "late.update", "killer.afterUpdate", "late.afterUpdate"));
}

TEST(Lifecycle, InactiveChildOfACopyWaitsForItsActivation) {
    Journal j;
    WorldFixture f;
    Template t(f.world, "T");
    t.root().add<Recorder>(&j, "root");
    GameObject& hidden = GameObject::create("hidden", &t.root());
    hidden.add<Recorder>(&j, "hidden");
    hidden.setActive(false);
    GameObject& copy = t.instantiate();
    EXPECT_THAT(j, ElementsAre("root.create", "root.enabled"));
    // Collecting inactive components works before they were ever created.
    EXPECT_EQ(copy.collectInChildren<Recorder>(true).size(), 2u);
    copy.findPath("hidden")->setActive(true);
    EXPECT_THAT(j, ElementsAre("root.create", "root.enabled", "hidden.create", "hidden.enabled"));
    // A never-activated object gets no destroyed hook: it was never created.
    j.clear();
    GameObject& copy2 = t.instantiate();
    j.clear();
    GameObject::destroyImmediate(&copy2);
    EXPECT_THAT(j, ElementsAre("root.disabled", "root.destroyed"));
}

TEST(Lifecycle, ShutdownRunsQuitBeforeDestroyed) {
    Journal j;
    {
        WorldFixture f;
        GameObject::create("a").add<Recorder>(&j, "a");
        f.frames(1);
        j.clear();
        f.world.application().setPaused(true);
        // Repeating the current state runs no hook: the two true calls leave one "a.pause".
        f.world.application().setPaused(true);
        f.world.application().setPaused(false);
        // The explicit shutdown already runs the final hooks; leaving the block then destroys the
        // fixture, and the journal, declared outside, shows that this adds nothing.
        f.world.shutdown();
    }
    EXPECT_THAT(j, ElementsAre("a.pause", "a.resume", "a.quit", "a.disabled", "a.destroyed"));
}

} // namespace
} // namespace engine::test
