#pragma once
// The one worker thread of the game: slow file work (reading the tables,
// saving the player's data, writing and reading recordings) runs here, one
// action at a time, in the order offered. Results come back to the main
// thread through MonoAsyncTask::QueueOnMainThread.

#include <array>
#include <functional>
#include <memory>

#include "src/core/QueuePool.h"
#include "src/core/Singleton.h"

namespace Tarvo::Util {

class AsyncTask {
public:
    using Action = std::function<void()>;
    static constexpr int maxThreads = 1;

    // The single runner; making it starts the worker thread.
    static AsyncTask* Instance() { return Singleton<AsyncTask>::Instance(); }

    // Queues the action behind those already offered and returns true; the
    // worker runs them one at a time, first in first out. False for an empty
    // action and after Quit (the action is then never run).
    bool RunAsync(Action action);

    // Tells the worker to stop: it ends after the action it is running.
    void Quit();

    QueuePoolState State() const { return container[0]->State(); }
    // Nothing queued and nothing running (checked in that order, so an action
    // just taken counts as running).
    bool Idle() const { return container[0]->Pending() == 0 && State() == QueuePoolState::Eagering; }

    ~AsyncTask() = default;

private:
    friend class ::Singleton<AsyncTask>;
    AsyncTask();

    // The pool's callback, on the worker thread: a failing action is logged
    // and dropped, and the worker goes on.
    static void work(Action& action);

    std::array<std::unique_ptr<QueuePool<Action>>, maxThreads> container;
};

} // namespace Tarvo::Util
