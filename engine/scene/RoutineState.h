#pragma once
// The running state of one engine routine (internal to engine/scene; other
// modules use Routine and RoutineHandle).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class World;
}

namespace engine::detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Wait { None, NextFrame, Frames, Seconds, Routine, Request };

    Routine::Handle coro{};
    Ref<Component> host;
    World* world = nullptr;
    Wait wait = Wait::None;
    std::int64_t yieldFrame = 0;
    std::int64_t untilFrame = 0;
    double untilTime = 0.0;
    std::weak_ptr<RoutineState> awaited;
    std::shared_ptr<AsyncRequest> request;
    // Routines waiting for this one to end.
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    ~RoutineState();

    // Runs the routine up to its next wait (or its end).
    void resume();
    // Ends the routine; a running one ends when it next suspends.
    void stop();
    // True when its wait is over in the routine pass of the current frame.
    bool ready() const;
    void setWait(Wait w);

private:
    void finish(bool completed);
};

} // namespace engine::detail
