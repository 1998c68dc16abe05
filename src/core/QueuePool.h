#pragma once
// A first-in first-out queue with its own worker thread: the worker takes one
// item at a time and hands it to the `worker` callback. An empty item (T{}
// converting to false) is the sentinel that wakes the worker when the pool
// quits. After QuitQueuePool the worker ends once the item it is running is
// done; items still queued are never run.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace Tarvo::Util {

enum class QueuePoolState : int32_t { Working = 1, Eagering = 2 };

template <typename T>
class QueuePool {
public:
    explicit QueuePool(std::function<void(T&)> worker) : worker_(std::move(worker)) {
        WorkThread = std::thread([this] { Run(); });
    }
    ~QueuePool() {
        QuitQueuePool();
        if (WorkThread.joinable()) WorkThread.join();
    }
    QueuePool(const QueuePool&) = delete;
    QueuePool& operator=(const QueuePool&) = delete;

    // Appends `msg` and wakes the worker. False (nothing queued) once the pool
    // has been told to quit.
    bool Enqueue(T msg) {
        {
            std::lock_guard<std::mutex> g(_locker);
            if (!Loop) return false;
            Pool.push_back(std::move(msg));
        }
        wake_.notify_one();
        return true;
    }

    void QuitQueuePool() {
        {
            std::lock_guard<std::mutex> g(_locker);
            if (!Loop) return;
            Loop = false;
            Pool.push_back(T{});
        }
        wake_.notify_one();
    }

    QueuePoolState State() const { return _state.load(); }
    bool Quitting() const {
        std::lock_guard<std::mutex> g(_locker);
        return !Loop;
    }
    size_t Pending() const {
        std::lock_guard<std::mutex> g(_locker);
        return Pool.size();
    }

private:
    // Worker thread: waits for an item, then turns Working and takes the oldest.
    T Dequeue() {
        std::unique_lock<std::mutex> g(_locker);
        wake_.wait(g, [this] { return !Pool.empty() || !Loop; });
        _state = QueuePoolState::Working;
        if (Pool.empty()) return T{};
        T item = std::move(Pool.front());
        Pool.pop_front();
        return item;
    }

    void Run() {
        while (looping()) {
            T item = Dequeue();
            if (item && worker_) {
                worker_(item);
                _state = QueuePoolState::Eagering;
            }
        }
    }

    bool looping() const {
        std::lock_guard<std::mutex> g(_locker);
        return Loop;
    }

    std::deque<T> Pool;
    mutable std::mutex _locker;
    std::condition_variable wake_;
    bool Loop = true;
    std::thread WorkThread;
    std::function<void(T&)> worker_;
    std::atomic<QueuePoolState> _state{QueuePoolState::Eagering};
};

}  // namespace Tarvo::Util
