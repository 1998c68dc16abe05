#pragma once
// Plays a touch script against a running world, one call per frame before the
// frame's step: waits poll the world, taps and strokes go through
// engine::Input's injected touches (as a finger's would), "shot" writes the
// screen and "quit" ends the run on the quit road.

#include <functional>
#include <string>

#include "app/TouchScript.h"

namespace engine {
class GameObject;
class World;
class Display;
} // namespace engine

namespace app {

class TouchPlayer {
public:
    static constexpr float kWaitTimeout = 30.0f; // game seconds

    enum class Status { Running, Finished, Quit, TimedOut };

    // `display` is none in a headless run ("shot" then logs a skip).
    TouchPlayer(TouchScript script, engine::Display* display);

    Status update(engine::World& world);
    // After TimedOut: "touch script <file>:<line>: timed out after 30 s waiting for <what>".
    const std::string& error() const { return error_; }

    // The item of challenge N on the level map that takes taps, or none; by
    // default the map's shown and enabled item of it (MapView::FindItem).
    std::function<engine::GameObject*(engine::World&, int)> challengeItem;

private:
    bool waitHolds(const TouchCommand& c, engine::World& world) const;
    engine::GameObject* tapTarget(const TouchCommand& c, engine::World& world) const;
    void next(float now);
    Status timedOut(const TouchCommand& c);

    TouchScript script_;
    engine::Display* display_;
    std::size_t index_ = 0;
    float anchor_ = -1.0f;    // when the last wait or tap finished (first: the first update)
    float started_ = -1.0f;   // when the current command began
    bool fingerDown_ = false; // a tap or drag in progress
    bool keyDown_ = false;    // a key press in progress
    std::string error_;
};

} // namespace app
