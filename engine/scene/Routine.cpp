/*
 * Runs coroutines step by step and decides when each may go on. A co_yield calls a yield_value
 * overload, which records in RoutineState what the routine waits for; ready() tests that record
 * against the world's clock, and resume() runs the body up to its next yield. Both resume() and
 * stop() end a routine through finish(), which frees the coroutine frame. Handles and waiter lists
 * hold weak pointers, so neither keeps a routine alive.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/World.h"

namespace engine {

// ---- RoutineHandle ----

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->finished;
}

void RoutineHandle::stop() {
    if (auto s = state_.lock())
        s->stop();
}

// ---- Routine ----

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_)
            h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_)
        h_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // This runs while the exception is being handled, so a bare rethrow recovers its type.
        // Returning normally takes the coroutine to its final suspend point, so a failed routine
        // counts as completed and its waiters resume.
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("routine failed: ") + e.what());
    } catch (...) {
        log::error("routine failed with an unknown exception");
    }
}

std::suspend_always Routine::promise_type::yield_value(NextFrame) {
    if (state)
        state->setWait(detail::RoutineState::Wait::NextFrame);
    return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitFrames w) {
    if (state) {
        state->setWait(detail::RoutineState::Wait::Frames);
        // Counts below 1 act as 1: yielded in frame 10, frames(3) is due in frame 13 and frames(0)
        // in frame 11.
        state->untilFrame = state->yieldFrame + (w.count < 1 ? 1 : w.count);
    }
    return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitSeconds w) {
    if (state) {
        state->setWait(detail::RoutineState::Wait::Seconds);
        state->untilTime = state->world->time().timeAsDouble() + static_cast<double>(w.seconds);
    }
    return {};
}

std::suspend_always Routine::promise_type::yield_value(RoutineHandle h) {
    if (!state)
        return {};
    state->setWait(detail::RoutineState::Wait::Routine);
    state->awaited = h.state();
    if (auto other = h.state().lock(); other && !other->finished)
        other->waiters.push_back(state->weak_from_this());
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine&& r) {
    if (!state)
        return {};
    RoutineHandle h;
    // Without a host the handle stays empty, and the wait is over in the next frame.
    if (Component* host = state->host.get())
        h = host->startRoutine(std::move(r));
    return yield_value(h);
}

std::suspend_always Routine::promise_type::yield_value(std::shared_ptr<AsyncRequest> r) {
    if (state) {
        state->setWait(detail::RoutineState::Wait::Request);
        state->request = std::move(r);
    }
    return {};
}

// ---- RoutineState ----

namespace detail {

RoutineState::~RoutineState() {
    if (coro)
        coro.destroy();
}

void RoutineState::setWait(Wait w) {
    wait = w;
    yieldFrame = world->time().frameCount();
    // Drops what the previous wait held, so callers must store awaited or request after this call,
    // not before.
    awaited.reset();
    request.reset();
}

bool RoutineState::ready() const {
    if (finished || running || !coro)
        return false;
    const Time& t = world->time();
    const std::int64_t frame = t.frameCount();
    switch (wait) {
    case Wait::None:
        return false;
    case Wait::NextFrame:
        return frame > yieldFrame;
    case Wait::Frames:
        return frame >= untilFrame;
    case Wait::Seconds:
        return frame > yieldFrame && t.reached(untilTime);
    case Wait::Routine: {
        auto other = awaited.lock();
        return frame > yieldFrame && (!other || other->finished);
    }
    case Wait::Request:
        return frame > yieldFrame && (!request || request->isDone());
    }
    return false;
}

void RoutineState::resume() {
    if (finished || running || !coro)
        return;
    auto keep = shared_from_this(); // the host may drop us while we run
    wait = Wait::None;
    running = true;
    coro.resume();
    running = false;
    if (coro.done())
        finish(true);
    else if (stopRequested)
        finish(false);
}

void RoutineState::stop() {
    if (finished)
        return;
    // A coroutine frame must not be destroyed while its body executes, so the stop is only noted
    // here and resume() carries it out at the next suspension.
    if (running) {
        stopRequested = true;
        return;
    }
    finish(false);
}

void RoutineState::finish(bool completed) {
    if (finished)
        return;
    auto keep = shared_from_this();
    finished = true;
    if (coro) {
        Routine::Handle h = coro;
        // The state is marked finished and lets go of the frame before destroying it, because
        // destructors of the routine's locals may call back into it.
        coro = {};
        h.destroy();
    }
    request.reset();
    if (Component* c = host.get())
        std::erase(c->routines_, keep);
    // After a stop the waiters are not resumed here; ready() finds their wait over in a later
    // frame.
    if (!completed)
        return;
    // Whoever waited for this routine goes on right away.
    auto ws = std::move(waiters);
    for (auto& w : ws)
        if (auto s = w.lock(); s && s->wait == Wait::Routine && s->awaited.lock() == keep)
            s->resume();
}

} // namespace detail
} // namespace engine
