/*
 * Exercises two action queues: one whose worker thread runs actions in the background, and one
 * that runs them inside Step, driven by a frame number and a game time. The worker tests hold the
 * thread inside an action with a Gate, so what is queued behind it is known before it goes on.
 * Their actions capture locals by reference, so the worker must be joined before those locals die.
 * The main-thread tests advance frame and time by hand and need no real waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "src/core/AsyncTask.h"
#include "src/core/MonoAsyncTask.h"

namespace {

using Tarvo::Util::Action;
using Tarvo::Util::AsyncTask;
using Tarvo::Util::MonoAsyncTask;
using Tarvo::Util::QueuePool;
using Tarvo::Util::QueuePoolState;

// A latch the worker blocks on, so tests control what it is doing.
struct Gate {
    // Guards both flags. The two kinds of waiter share one condition variable, so each wakes on
    // any notify and rechecks its own flag.
    std::mutex m;
    std::condition_variable cv;
    // Nothing sets this back to false, so a released gate lets later callers straight through.
    bool open = false;
    bool entered = false;
    void enterAndWait() {
        std::unique_lock<std::mutex> g(m);
        entered = true;
        cv.notify_all();
        // The wait gives up the mutex while it sleeps, which lets waitEntered and release take it.
        cv.wait(g, [this] { return open; });
    }
    void waitEntered() {
        std::unique_lock<std::mutex> g(m);
        // Returns at once if the worker has already entered, so it doesn't matter which thread
        // gets here first.
        cv.wait(g, [this] { return entered; });
    }
    void release() {
        std::lock_guard<std::mutex> g(m);
        open = true;
        cv.notify_all();
    }
};

// The worker is a process-wide singleton, so it is destroyed on both sides of a test to keep its
// queue and its quit state from reaching the next one.
struct WorkerFixture : ::testing::Test {
    void SetUp() override { Singleton<AsyncTask>::DestroyInstance(); }
    void TearDown() override { Singleton<AsyncTask>::DestroyInstance(); }
};

TEST_F(WorkerFixture, ActionsOfferedWhileBusyAreQueuedAndRunInOrder) {
    AsyncTask* task = AsyncTask::Instance();
    Gate gate;
    std::mutex m;
    std::vector<int> ran;
    EXPECT_TRUE(task->RunAsync([&] { gate.enterAndWait(); }));
    gate.waitEntered();
    EXPECT_EQ(task->State(), QueuePoolState::Working);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(task->RunAsync([&, i] {
            // The worker writes this list and the test thread reads it, so both take the lock.
            std::lock_guard<std::mutex> g(m);
            ran.push_back(i);
        }));
    gate.release();
    Gate done;
    // Actions run in order, so once this last one has been entered the three before it have
    // finished.
    task->RunAsync([&] { done.enterAndWait(); });
    done.waitEntered();
    {
        std::lock_guard<std::mutex> g(m);
        EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    }
    done.release();
    Singleton<AsyncTask>::DestroyInstance();  // joins the worker before the gates go out of scope
}

TEST_F(WorkerFixture, AFailingActionIsSwallowedAndTheWorkerGoesOn) {
    engine::log::Capture cap;
    AsyncTask* task = AsyncTask::Instance();
    task->RunAsync([] { throw std::runtime_error("disk full"); });
    Gate after;
    task->RunAsync([&] { after.enterAndWait(); });
    after.waitEntered();
    // The worker is still inside this action, and the join below would wait forever if the gate
    // stayed shut.
    after.release();
    Singleton<AsyncTask>::DestroyInstance();  // joins the worker
    EXPECT_TRUE(cap.contains("disk full"));
    EXPECT_FALSE(task == nullptr);
}

TEST_F(WorkerFixture, QuitEndsAfterTheRunningActionAndRefusesMore) {
    AsyncTask* task = AsyncTask::Instance();
    Gate gate;
    std::atomic<bool> queuedRan{false};
    task->RunAsync([&] { gate.enterAndWait(); });
    gate.waitEntered();
    task->RunAsync([&] { queuedRan = true; });
    // Returns while the gated action is still running. The action already waiting behind it is
    // dropped, and later offers are refused.
    task->Quit();
    EXPECT_FALSE(task->RunAsync([&] { queuedRan = true; }));
    EXPECT_FALSE(task->RunAsync(nullptr));
    gate.release();
    Singleton<AsyncTask>::DestroyInstance();
    // The dropped and the refused action set the same flag, so this one check covers both.
    EXPECT_FALSE(queuedRan.load());
}

TEST(QueuePool, IdlePoolQuitsAtOnceAndStateReturnsToEagering) {
    std::atomic<int> sum{0};
    {
        QueuePool<std::function<void()>> pool([&](std::function<void()>& f) { f(); });
        EXPECT_EQ(pool.State(), QueuePoolState::Eagering);
        pool.Enqueue([&] { sum += 2; });
        while (sum.load() == 0) std::this_thread::yield();
        // The sum changes inside the action, but the state goes back only after the action has
        // returned, so it is polled for a while.
        for (int i = 0; i < 1000 && pool.State() != QueuePoolState::Eagering; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(pool.State(), QueuePoolState::Eagering);
        pool.QuitQueuePool();
        EXPECT_FALSE(pool.Enqueue([&] { sum += 100; }));
    }
    EXPECT_EQ(sum.load(), 2);
}

// --- the main-thread queue ---

struct MainFixture : ::testing::Test {
    MonoAsyncTask q{0.0f};
    std::vector<std::string> log;
    int frame = 0;
    float time = 0.0f;
    // Frame and time advance together, so each call is a new frame; the first one is frame 1.
    void step(float dt = 0.1f) {
        ++frame;
        time += dt;
        q.Step(frame, time);
    }
};

TEST_F(MainFixture, QueuedActionsRunNextStepAndNestedOnesAFrameLater) {
    q.QueueOnMainThread([&] {
        log.push_back("a");
        q.QueueOnMainThread([&] { log.push_back("nested"); });
    });
    q.QueueOnMainThread([&] { log.push_back("b"); }, 0.0001f);  // not above the threshold
    EXPECT_TRUE(log.empty());
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "nested"}));
}

TEST_F(MainFixture, DelayedActionsRunWhenGameTimeReachesThem) {
    step(1.0f);  // time 1.0
    // Due times count from the last step: 1.0 + 0.5 = 1.5 here and 1.0 + 0.25 = 1.25 below. The
    // order of running follows the due time, not the order of queueing.
    q.QueueOnMainThread([&] { log.push_back("late"); }, 0.5f);
    q.QueueOnMainThread([&] { log.push_back("first"); }, 0.25f);
    step(0.2f);  // 1.2
    EXPECT_TRUE(log.empty());
    step(0.1f);  // 1.3
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    step(0.1f);  // 1.4
    EXPECT_EQ(log.size(), 1u);
    step(0.1f);  // 1.5
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(MainFixture, RemoveTakesOnlyTheEarlierDelayedCopy) {
    int runs = 0;
    Action a = [&] { ++runs; };
    q.QueueOnMainThread(a, 1.0f);
    q.QueueOnMainThread(a, 2.0f);
    q.QueueOnMainThread(a);  // immediate copies are not affected
    // Drops the copy due at 1.0 and leaves the one due at 2.0. Removing an empty action, as on the
    // next line, takes nothing away.
    q.RemoveQueueOnMainThread(a);
    q.RemoveQueueOnMainThread(Action{});
    step(1.5f);
    EXPECT_EQ(runs, 1);  // only the immediate one
    step(1.0f);
    EXPECT_EQ(runs, 2);  // the 2 s copy
    q.QueueOnMainThread(a, 1.0f);
    q.RemoveAllDelayedWork();
    step(5.0f);
    EXPECT_EQ(runs, 2);
}

struct Target {
    int hits = 0;
    void hit() { ++hits; }
};

TEST_F(MainFixture, BoundActionsCompareByTargetAndMethod) {
    Target t;
    q.QueueOnMainThread(Action::bind(&t, &Target::hit), 1.0f);
    // This is a separately built action; it matches the queued one because target and method are
    // the same.
    q.RemoveQueueOnMainThread(Action::bind(&t, &Target::hit));
    step(2.0f);
    EXPECT_EQ(t.hits, 0);
}

TEST_F(MainFixture, AFailingActionIsLoggedAndTheRestOfTheFrameRuns) {
    engine::log::Capture cap;
    q.QueueOnMainThread([] { throw std::runtime_error("boom"); });
    q.QueueOnMainThread([&] { log.push_back("after"); });
    q.QueueOnMainThread([] { throw std::runtime_error("late boom"); }, 0.05f);
    q.QueueOnMainThread([&] { log.push_back("delayed"); }, 0.05f);
    bool routineStepped = false;
    // The flag is a parameter, not a capture: captures live in the temporary lambda object, which
    // is gone after this statement, while parameters are kept in the coroutine's own frame.
    q.addCoroutine([](bool& flag) -> Tarvo::Framework::Fiber {
        flag = true;
        co_return;
    }(routineStepped));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"after", "delayed"}));
    EXPECT_TRUE(routineStepped);
    EXPECT_TRUE(cap.contains("boom"));
    EXPECT_TRUE(cap.contains("late boom"));
}

TEST_F(MainFixture, QueueingFromManyThreads) {
    std::atomic<int> count{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Odd rounds queue immediate actions and even rounds delayed ones, so both lists are
            // filled while the main thread is stepping.
            for (int i = 0; i < 200; ++i) q.QueueOnMainThread([&] { ++count; }, i % 2 ? 0.0f : 0.5f);
        });
    for (int i = 0; i < 5; ++i) step(0.2f);
    for (auto& th : threads) th.join();
    // The last delayed actions may have been queued just before the join. Five steps of 0.2 add
    // 1.0 of game time, enough for their 0.5 delay, and 4 * 200 = 800 must have run.
    for (int i = 0; i < 5; ++i) step(0.2f);
    EXPECT_EQ(count.load(), 800);
}

}  // namespace
