#pragma once
// Engine routines: C++20 coroutines run on a host component.
//
//   engine::Routine Shooter::zoom() {
//       co_yield engine::nextFrame();          // resume next frame
//       co_yield engine::seconds(0.2f);        // after 0.2 s of scaled game time
//       co_yield engine::frames(3);            // after 3 frames
//       co_yield other;                        // a RoutineHandle: until it ended
//       co_yield loadRoutine();                // a Routine: started on the same host, waited for
//       co_yield request;                      // a shared_ptr<AsyncRequest>: until done
//   }
//   auto h = component.startRoutine(zoom());   // first step runs here, up to the first yield
//
// Waits resume in the routine stage of the frame loop (after the per-frame
// hooks, before the after-update hooks), never in the frame they were made in;
// a routine waiting on a routine that ends resumes right after it. A routine
// stops for good when stopped by its handle, when its host's object is
// deactivated or destroyed, or when the host component is destroyed.
// Disabling the host component does not stop it. An exception escaping a
// routine is logged as an error and ends that routine.
//
// Parameters of a routine function are copied into its frame; the captures of
// a lambda are not (they live in the lambda object), so pass what a lambda
// routine needs as parameters, or keep the lambda alive while it runs.

#include <coroutine>
#include <memory>
#include <type_traits>

#include "engine/scene/AsyncRequest.h"

namespace engine {

class Component;

struct NextFrame {};
struct WaitFrames {
    int count;
};
struct WaitSeconds {
    float seconds;
};
inline NextFrame nextFrame() {
    return {};
}
inline WaitFrames frames(int n) {
    return {n};
}
inline WaitSeconds seconds(float s) {
    return {s};
}

namespace detail {
struct RoutineState;
}

class Routine;

// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    // True until the routine ended or was stopped.
    bool running() const;
    // Stops the routine for good (its frame and locals are destroyed once it
    // is not executing). Nothing happens when it already ended.
    void stop();
    bool operator==(const RoutineHandle& o) const {
        return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
    }
    const std::weak_ptr<detail::RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

// The return type of a routine function. Move-only; hand it to
// Component::startRoutine to run it. A Routine that is never started is
// destroyed without running.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always yield_value(NextFrame);
        std::suspend_always yield_value(WaitFrames w);
        std::suspend_always yield_value(WaitSeconds w);
        std::suspend_always yield_value(RoutineHandle h);
        std::suspend_always yield_value(Routine&& r);
        std::suspend_always yield_value(std::shared_ptr<AsyncRequest> r);
        template <typename R>
        requires std::is_base_of_v<AsyncRequest, R> std::suspend_always yield_value(std::shared_ptr<R> r) {
            return yield_value(std::shared_ptr<AsyncRequest>(std::move(r)));
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    // Gives up ownership of the coroutine frame (used when starting it).
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_{};
};

} // namespace engine
