/*
 * Collects immediate and delayed actions under two separate mutexes and runs them from Step. Each
 * batch is moved to its own _current list first, so no lock is held while an action runs and an
 * action may itself queue or remove work. Step stores the time before anything else, because
 * runDelayed and the due times set in QueueOnMainThread both read mTime.
 */
#include "src/core/MonoAsyncTask.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"

namespace Tarvo::Util {

MonoAsyncTask::MonoAsyncTask(float gameTime) : mTime(gameTime) {}

MonoAsyncTask::~MonoAsyncTask() {
    // The comparison keeps a duplicate instance from clearing the pointer to the live one.
    if (TarvoCore::Core::MonoTask == this) TarvoCore::Core::MonoTask = nullptr;
}

void MonoAsyncTask::OnAwake() {
    if (engine::GameObject* global = engine::GameObject::findWithTag("Global"))
        gameObject().setParent(global, engine::Reparent::KeepLocal);
    // Takes the world's clock before the first Step, so a delay queued in between counts from the
    // current game time.
    if (engine::World* w = gameObject().world()) mTime = w->time().time();
}

void MonoAsyncTask::onUpdate() {
    engine::World* w = gameObject().world();
    if (!w) return;
    Step(static_cast<int32_t>(w->time().frameCount()), w->time().time());
}

void MonoAsyncTask::onDestroyed() {
    if (TarvoCore::Core::MonoTask == this) TarvoCore::Core::MonoTask = nullptr;
}

void MonoAsyncTask::QueueOnMainThread(Action action, float time) {
    if (!action) return;
    if (time > kDelayThreshold) {
        std::lock_guard<std::mutex> g(delayedLock_);
        // The delay counts from the last stored frame time: with mTime at 10, a delay of 0.5 is
        // due at 10.5.
        _delayed.push_back({mTime.load() + time, std::move(action)});
        hasDelayed_ = true;
    } else {
        std::lock_guard<std::mutex> g(actionsLock_);
        _actions.push_back(std::move(action));
        hasActions_ = true;
    }
}

void MonoAsyncTask::RemoveQueueOnMainThread(const Action& action) {
    if (!action) return;
    std::lock_guard<std::mutex> g(delayedLock_);
    // Finds the first match in queueing order, whatever its due time. An item already copied to
    // _currentDelayed still runs.
    auto it = std::find_if(_delayed.begin(), _delayed.end(),
                           [&](const DelayedQueueItem& d) { return d.action == action; });
    if (it != _delayed.end()) _delayed.erase(it);
    hasDelayed_ = !_delayed.empty();
}

void MonoAsyncTask::RemoveAllDelayedWork() {
    std::lock_guard<std::mutex> g(delayedLock_);
    _delayed.clear();
    hasDelayed_ = false;
}

std::shared_ptr<Framework::CoroutineNode> MonoAsyncTask::addCoroutine(Framework::Fiber fiber) {
    if (!fiber) return nullptr;
    return scheduler.StartCoroutine(std::move(fiber));
}

void MonoAsyncTask::runGuarded(const Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::log::error(std::string("MonoAsyncTask: a main-thread action failed: ") + e.what());
    } catch (...) {
        engine::log::error("MonoAsyncTask: a main-thread action failed");
    }
}

void MonoAsyncTask::runActions() {
    // The flag changes only under the lock, so an action queued just after this check is picked up
    // next frame.
    if (!hasActions_.load()) return;
    {
        std::lock_guard<std::mutex> g(actionsLock_);
        _currentActions.clear();
        _currentActions.swap(_actions);
        hasActions_ = false;
    }
    // Actions queued while these run wait for the next frame.
    const size_t n = _currentActions.size();
    for (size_t i = 0; i < n; ++i) runGuarded(_currentActions[i]);
    _currentActions.clear();
}

void MonoAsyncTask::runDelayed() {
    if (!hasDelayed_.load()) return;
    const float now = mTime.load();
    {
        std::lock_guard<std::mutex> g(delayedLock_);
        _currentDelayed.clear();
        // Due items run in queueing order, not by due time: items due at 10.5 and 10.2, queued
        // that way round, run that way round at 10.6.
        for (const auto& d : _delayed)
            if (d.time <= now) _currentDelayed.push_back(d);
        std::erase_if(_delayed, [now](const DelayedQueueItem& d) { return d.time <= now; });
        hasDelayed_ = !_delayed.empty();
    }
    for (const auto& d : _currentDelayed) runGuarded(d.action);
    _currentDelayed.clear();
}

void MonoAsyncTask::Step(int32_t frame, float gameTime) {
    mTime = gameTime;
    runActions();
    runDelayed();
    scheduler.UpdateAllCoroutines(frame, gameTime);
}

}  // namespace Tarvo::Util
