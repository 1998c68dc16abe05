/*
 * Runs one frame as a fixed sequence of stages, mixing the World's own hooks with systems plugged
 * in per stage. Each stage keeps its systems in a list sorted by order, which runSystems walks and
 * then clears of removed entries. stage_ is set for the whole of step() and doubles as the guard
 * against nested frames.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

FrameLoop::FrameLoop(World& world)
    : world_(&world),
      sleeper_([](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }) {}

FrameLoop::Token FrameLoop::addSystem(Stage stage, System system, int order) {
    auto& list = systems_[static_cast<int>(stage)];
    const Token t = ++next_;
    Entry e{t, order, std::move(system)};
    // upper_bound puts an equal order after those already there: adding order 0 to 0, 0, 5 lands
    // at index 2.
    auto pos =
        std::upper_bound(list.begin(), list.end(), order, [](int o, const Entry& x) { return o < x.order; });
    list.insert(pos, std::move(e));
    return t;
}

// Only empties the function; runSystems erases the entry after its loop, so indices hold when a
// system removes itself or another one mid-stage.
void FrameLoop::removeSystem(Token token) {
    for (auto& list : systems_)
        for (auto& e : list)
            if (e.token == token)
                e.fn = nullptr;
}

void FrameLoop::runSystems(Stage s) {
    stage_ = s;
    auto& list = systems_[static_cast<int>(s)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        System fn = list[i].fn; // a copy survives removal during the call
        if (fn)
            fn();
    }
    std::erase_if(list, [](const Entry& e) { return !e.fn; });
}

void FrameLoop::step() {
    if (stage_) {
        log::error("FrameLoop::step called inside a frame; ignored");
        return;
    }
    World& w = *world_;
    Time& t = w.time();

    runSystems(Stage::Input);
    t.beginFrame();

    stage_ = Stage::Physics;
    while (t.physicsStepDue()) {
        t.beginFixedStep();
        w.runPhysicsStepHooks();
        runSystems(Stage::Physics);
        t.endFixedStep();
    }

    runSystems(Stage::Pointer);

    stage_ = Stage::Start;
    w.runStartHooks();
    runSystems(Stage::Start);

    stage_ = Stage::Update;
    w.runUpdateHooks();
    runSystems(Stage::Update);

    stage_ = Stage::Routines;
    w.runDelayedCalls();
    w.runRoutines();
    w.advanceRequests();
    runSystems(Stage::Routines);

    runSystems(Stage::Animation);

    stage_ = Stage::AfterUpdate;
    w.runAfterUpdateHooks();
    runSystems(Stage::AfterUpdate);

    runSystems(Stage::Render);
    pace();

    stage_ = Stage::EndOfFrame;
    w.endOfFrame();
    runSystems(Stage::EndOfFrame);
    stage_.reset();
}

void FrameLoop::pace() {
    const Time& t = world_->time();
    const int fps = t.targetFrameRate();
    const double now = t.now();
    if (fps > 0 && !t.fixedFrameDelta() && lastFrameEnd_ >= 0.0) {
        // At 50 fps, with the last frame ended at 2.000 s and now at 2.005 s, the wait is 0.015 s.
        const double wait = lastFrameEnd_ + 1.0 / fps - now;
        if (wait > 0.0)
            sleeper_(wait);
    }
    // Read again, so that the sleep counts toward this frame and not the next.
    lastFrameEnd_ = t.now();
}

} // namespace engine
