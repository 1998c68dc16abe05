/*
 * Runs coroutines on a Host component and checks in which frame, and where in that frame, each
 * step resumes. Entries read "label@frame"; Host's own "update" and "late" entries mark the two
 * sides of the point where waiting routines go on. RoutineFixture has already run frame 1 and
 * cleared the journal, so tests start at game time 0.1 or later and their first stepped frame is
 * frame 2.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/base/Log.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Runs routines written in the tests, noting the frame of each step.
class Host : public Behaviour {
public:
    Journal* journal = nullptr;
    void note(const std::string& s) {
        journal->push_back(s + "@" + std::to_string(gameObject().world()->time().frameCount()));
    }
    void onUpdate() override { note("update"); }
    void onAfterUpdate() override { note("late"); }
};

struct RoutineFixture : WorldFixture {
    RoutineFixture() : WorldFixture(0.1) {
        host = &GameObject::create("host").add<Host>();
        // Has to be set before the first frame, since note writes through the pointer without a
        // null check.
        host->journal = &j;
        frames(1); // started; frame 1 done
        j.clear();
    }
    Host* host = nullptr;
};

// The request is taken by value, so the coroutine frame shares its ownership while it waits.
Routine waitsInTurn(Host* h, std::shared_ptr<ManualRequest> req) {
    h->note("first");
    co_yield nextFrame();
    h->note("afterFrame");
    co_yield frames(2);
    h->note("afterTwoFrames");
    co_yield seconds(0.25f);
    h->note("afterSeconds");
    co_yield req;
    h->note("afterRequest");
}

TEST(Routine, FirstStepRunsInsideStartThenWaitsResumeAfterUpdate) {
    RoutineFixture f;
    auto req = std::make_shared<ManualRequest>();
    RoutineHandle h = f.host->startRoutine(waitsInTurn(f.host, req));
    EXPECT_THAT(f.j, ElementsAre("first@1"));
    EXPECT_TRUE(h.running());
    f.frames(1); // frame 2: next-frame wait ends after the update hook, before the after-update hook
    EXPECT_THAT(f.j, ElementsAre("first@1", "update@2", "afterFrame@2", "late@2"));
    f.j.clear();
    f.frames(2); // frames 3 and 4
    EXPECT_THAT(f.j, ElementsAre("update@3", "late@3", "update@4", "afterTwoFrames@4", "late@4"));
    f.j.clear();
    // Game time is 0.4 at frame 4 (0.1 per frame, the first frame included).
    f.frames(2); // 0.25 s from 0.4: due at game time >= 0.65, i.e. frame 7
    EXPECT_THAT(f.j, ElementsAre("update@5", "late@5", "update@6", "late@6"));
    f.j.clear();
    f.frames(1);
    EXPECT_THAT(f.j, ElementsAre("update@7", "afterSeconds@7", "late@7"));
    f.j.clear();
    f.frames(2);
    EXPECT_TRUE(h.running());
    // Finishing the request does not resume the routine here; the step comes in the next frame, at
    // the usual point after update.
    req->finish();
    f.j.clear();
    f.frames(1);
    EXPECT_THAT(f.j, ElementsAre("update@10", "afterRequest@10", "late@10"));
    EXPECT_FALSE(h.running());
}

TEST(Routine, SecondsFollowTimeScale) {
    RoutineFixture f;
    f.world.time().timeScale(0.5f); // 0.05 of game time per frame
    auto r = [](Host* h) -> Routine {
        co_yield seconds(0.2f);
        h->note("done");
    };
    f.host->startRoutine(r(f.host));
    // These reach frame 4 with 0.15 of the 0.2 s passed.
    f.frames(3);
    EXPECT_EQ(std::count(f.j.begin(), f.j.end(), "done@4"), 0);
    f.frames(1); // 4 frames × 0.05 = 0.2
    EXPECT_EQ(f.j.back(), "late@5");
    EXPECT_EQ(f.j[f.j.size() - 2], "done@5");
}

TEST(Routine, WaitingOnAnotherRoutineResumesRightAfterItEnds) {
    RoutineFixture f;
    auto inner = [](Host* h) -> Routine {
        h->note("inner1");
        co_yield nextFrame();
        h->note("inner2");
    };
    // inner is a capture, which a coroutine reaches through the closure object, so outer has to
    // outlive the routine; h is a parameter and is copied into the coroutine frame.
    auto outer = [inner](Host* h) -> Routine {
        h->note("outer1");
        co_yield inner(h); // started on the same host, its first step at once
        h->note("outer2");
        RoutineHandle done = h->startRoutine([](Host* x) -> Routine {
            x->note("instant");
            co_return;
        }(h));
        co_yield done; // already ended: goes on next frame
        h->note("outer3");
    };
    f.host->startRoutine(outer(f.host));
    EXPECT_THAT(f.j, ElementsAre("outer1@1", "inner1@1"));
    f.frames(2);
    EXPECT_THAT(f.j, ElementsAre("outer1@1", "inner1@1", "update@2", "inner2@2", "outer2@2", "instant@2",
                                 "late@2", "update@3", "outer3@3", "late@3"));
}

TEST(Routine, StopByHandleAndWithTheHost) {
    RoutineFixture f;
    auto forever = [](Host* h, std::string tag) -> Routine {
        for (;;) {
            h->note(tag);
            co_yield nextFrame();
        }
    };
    RoutineHandle a = f.host->startRoutine(forever(f.host, "a"));
    RoutineHandle b = f.host->startRoutine(forever(f.host, "b"));
    // Both first steps already ran inside startRoutine, so stopping a leaves its "a@1" in the
    // journal.
    f.host->stopRoutine(a);
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    // Disabling the component does not stop routines...
    f.host->enabled(false);
    // No "update@2" or "late@2" appears since the component is off, yet b still steps.
    f.frames(1);
    EXPECT_THAT(f.j, ElementsAre("a@1", "b@1", "b@2"));
    // ... deactivating the object does, for good.
    f.host->gameObject().setActive(false);
    EXPECT_FALSE(b.running());
    f.host->gameObject().setActive(true);
    f.host->enabled(true);
    f.j.clear();
    f.frames(1);
    EXPECT_THAT(f.j, ElementsAre("update@3", "late@3"));
    // Destroying the host ends what it runs.
    RoutineHandle c = f.host->startRoutine(forever(f.host, "c"));
    GameObject::destroy(&f.host->gameObject());
    // destroy is deferred, so c ends when the object goes at the end of this frame.
    f.frames(1);
    EXPECT_FALSE(c.running());
}

TEST(Routine, RoutineThatDestroysItsHostAtOnceEndsSafely) {
    RoutineFixture f;
    auto selfDestroy = [](Host* h) -> Routine {
        std::string local = "kept alive until the frame is destroyed";
        co_yield nextFrame();
        // The routine destroys its host while it is itself running, so its coroutine frame, with
        // local in it, has to last until the next co_yield suspends it.
        GameObject::destroyImmediate(&h->gameObject());
        co_yield nextFrame();
        ADD_FAILURE() << "runs after its host was destroyed: " << local;
    };
    Ref<Host> ref(f.host);
    RoutineHandle r = f.host->startRoutine(selfDestroy(f.host));
    // The first frame runs the destroy; the second would resume the routine if it were still
    // queued.
    f.frames(2);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(r.running());
}

TEST(Routine, ExceptionIsLoggedAndEndsTheRoutine) {
    RoutineFixture f;
    log::Capture cap;
    auto bad = []() -> Routine {
        co_yield nextFrame();
        throw std::runtime_error("boom");
    };
    RoutineHandle r = f.host->startRoutine(bad());
    // The throw happens on resuming in frame 2 and must not leave the frame step, or the test
    // itself would fail.
    f.frames(1);
    EXPECT_FALSE(r.running());
    EXPECT_TRUE(cap.contains("boom"));
}

TEST(Routine, InactiveHostRefusesToStart) {
    RoutineFixture f;
    log::Capture cap;
    f.host->gameObject().setActive(false);
    bool ran = false;
    auto r = [](bool* ran) -> Routine {
        *ran = true;
        // The co_return makes the lambda a coroutine; calling it only builds the routine, so ran
        // stays false unless startRoutine takes a step.
        co_return;
    };
    RoutineHandle h = f.host->startRoutine(r(&ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(cap.count(log::Level::Error), 1);
}

} // namespace
} // namespace engine::test
