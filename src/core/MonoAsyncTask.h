#pragma once
// The main-thread queue: every frame it runs the actions queued for the main
// thread (from any thread), then the delayed actions that have come due, then
// one pass of its routine scheduler. A failing action or routine is logged and
// the rest of the frame's work still runs.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "src/core/Action.h"
#include "src/core/CoroutineScheduler.h"
#include "src/core/MonoSingleton.h"

namespace Tarvo::Util {

struct DelayedQueueItem {
    float time = 0.0f;  // game time at which it becomes due
    Action action;
    friend bool operator==(const DelayedQueueItem& a, const DelayedQueueItem& b) {
        return a.time == b.time && a.action == b.action;
    }
};

// A scene-object singleton (Instance()) that moves itself under the
// persistent root tagged "Global" so it survives scene loads; its per-frame
// hook is the frame step. It can also be driven directly through Step().
class MonoAsyncTask : public MonoSingleton<MonoAsyncTask> {
public:
    static constexpr float kDelayThreshold = 0.0001f;

    explicit MonoAsyncTask(float gameTime = 0.0f);
    ~MonoAsyncTask() override;

    // Any thread. With a delay above 0.0001 s the action runs in the first
    // frame whose game time reaches now + delay; otherwise at the next frame.
    void QueueOnMainThread(Action action) { QueueOnMainThread(std::move(action), 0.0f); }
    void QueueOnMainThread(Action action, float time);
    // Any thread. Removes the earliest pending delayed item of that action;
    // actions queued without delay are not affected.
    void RemoveQueueOnMainThread(const Action& action);
    void RemoveAllDelayedWork();

    // Main thread. Nothing for an empty routine; otherwise its node.
    std::shared_ptr<Framework::CoroutineNode> addCoroutine(Framework::Fiber fiber);

    // The frame step, given the frame count and the game time of this frame.
    void Step(int32_t frame, float gameTime);

    float gameTime() const { return mTime.load(); }
    Framework::CoroutineScheduler& Scheduler() { return scheduler; }

    void onUpdate() override;
    void onDestroyed() override;

protected:
    void OnAwake() override;

private:
    void runActions();
    void runDelayed();
    static void runGuarded(const Action& action);

    std::atomic<float> mTime{0.0f};
    Framework::CoroutineScheduler scheduler;
    std::mutex delayedLock_;
    std::vector<DelayedQueueItem> _delayed;
    std::atomic<bool> hasDelayed_{false};
    std::vector<DelayedQueueItem> _currentDelayed;
    std::mutex actionsLock_;
    std::vector<Action> _actions;
    std::atomic<bool> hasActions_{false};
    std::vector<Action> _currentActions;
};

}  // namespace Tarvo::Util
