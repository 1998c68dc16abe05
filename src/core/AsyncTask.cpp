/*
 * Gives the pool its callback, work, which runs on the pool's thread and lets no exception out of
 * it.
 */
#include "src/core/AsyncTask.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace Tarvo::Util {

AsyncTask::AsyncTask() {
    for (auto& pool : container) pool = std::make_unique<QueuePool<Action>>(&AsyncTask::work);
}

bool AsyncTask::RunAsync(Action action) {
    // An empty std::function would throw std::bad_function_call when called on the worker, so it
    // is refused here.
    if (!action) return false;
    return container[0]->Enqueue(std::move(action));
}

void AsyncTask::Quit() {
    for (auto& pool : container) pool->QuitQueuePool();
}

void AsyncTask::work(Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::log::warning(std::string("AsyncTask: a worker action failed: ") + e.what());
    } catch (...) {
        engine::log::warning("AsyncTask: a worker action failed");
    }
}

}  // namespace Tarvo::Util
