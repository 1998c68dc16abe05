#pragma once
// One frame, in a single fixed order. step() runs:
//   1 Input        Input systems (event polling), then the clocks advance
//                  (frame count + 1, scaled and capped delta, game time).
//   2 Physics      while a fixed step is due: onPhysicsStep hooks, then the
//                  Physics systems (one simulation step and its collision
//                  hooks), then the physics clock advances by the fixed step.
//   3 Pointer      Pointer systems (event system, collider presses, scroll views).
//   4 Start        onStart of components active and enabled and not started yet.
//   5 Update       onUpdate of enabled components on active objects, in creation order; then Update systems.
//   6 Routines     due delayed calls, then routines resume, then tracked async
//                  requests advance (and scene loads), then Routines systems (tweens).
//   7 Animation    Animation systems (animation, animators, particles).
//   8 AfterUpdate  onAfterUpdate hooks, then AfterUpdate systems.
//   9 Render       Render systems (cameras by depth with their onAfterRender
//                  hooks, UI canvases, swap); then the loop waits out the
//                  target frame rate (not with a fixed frame delta).
//  10 EndOfFrame   deferred and due delayed destroys take effect, pending
//                  scene loads complete, then EndOfFrame systems.
// Systems of one stage run by ascending `order`, then in the order added.
// engine/scene knows no other module: they plug in here.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class World;

enum class Stage : int {
    Input = 0,
    Physics,
    Pointer,
    Start,
    Update,
    Routines,
    Animation,
    AfterUpdate,
    Render,
    EndOfFrame,
};
inline constexpr int stageCount = 10;

class FrameLoop {
public:
    using System = std::function<void()>;
    using Token = std::uint64_t;
    // Sleeps the given seconds (injectable for tests).
    using Sleeper = std::function<void(double seconds)>;

    explicit FrameLoop(World& world);

    Token addSystem(Stage stage, System system, int order = 0);
    void removeSystem(Token token);

    // Runs one whole frame. Not re-entrant (a nested call logs an error).
    void step();
    bool inFrame() const { return stage_.has_value(); }
    std::optional<Stage> stage() const { return stage_; }

    void sleeper(Sleeper s) { sleeper_ = std::move(s); }

private:
    struct Entry {
        Token token;
        int order;
        System fn;
    };
    void runSystems(Stage s);
    void pace();

    World* world_;
    std::vector<Entry> systems_[stageCount];
    Token next_ = 0;
    std::optional<Stage> stage_;
    Sleeper sleeper_;
    double lastFrameEnd_ = -1.0;
};

} // namespace engine
