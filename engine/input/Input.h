#pragma once
// The engine's input: the per-frame touch list, the pointer, the mouse, keys,
// the screen size and the motion sensors. Positions are pixels with the
// origin at the bottom-left corner of the screen.
//
// The frame loop feeds it: every SDL event goes to handleEvent() as it is
// polled, then update() runs once at the start of the frame, before any
// component reads it. Tests and the replay push touches with inject*();
// they go through the same queue and give the same phases and deltas.
//
// On the desktop the left mouse button plays one finger. Mouse events that
// SDL synthesises from touches (and touches it synthesises from the mouse)
// are ignored, so one physical pointer never makes two touches.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

class Input {
public:
    // --- fed by the frame loop ---
    // Returns true when the event was an input event Input consumed.
    static bool handleEvent(const SDL_Event& event);
    // Applies the events of the frame; `now` is real (unscaled) seconds.
    static void update(double now);
    // Forgets every touch, key, button and queued event (the screen size,
    // sensor switch and pointer are reset too). For tests and scene restarts.
    static void reset();

    // --- injected touches (pixels, origin bottom-left); `id` names the finger ---
    static void injectTouchDown(int64_t id, glm::vec2 position);
    static void injectTouchMove(int64_t id, glm::vec2 position);
    static void injectTouchUp(int64_t id, glm::vec2 position);
    static void injectTouchCancel(int64_t id);

    // --- touches ---
    static int32_t touchCount();
    static const Touch& touch(int32_t index); // throws std::out_of_range
    static const std::vector<Touch>& touches();

    // Follows the first touch; keeps its last position after the finger lifts.
    static glm::vec2 pointerPosition();

    // --- mouse (never used for dragging: the left button already plays a finger) ---
    static glm::vec3 mousePosition();        // z = 0
    static bool mouseButton(int32_t button); // 0 left (primary), 1 right, 2 middle
    static bool mouseButtonDown(int32_t button);
    static bool mouseButtonUp(int32_t button);

    // --- keys, by SDL key code ---
    static bool key(int32_t keycode);
    static bool keyDown(int32_t keycode);
    static bool keyUp(int32_t keycode);
    // The device Back key went down this frame (Escape on the desktop).
    static bool backKeyDown();

    // --- screen and sensors ---
    static int32_t screenWidth();
    static int32_t screenHeight();
    // The screen is the drawable, in pixels (set by the display); the
    // window's size in SDL's units only scales mouse positions (HiDPI).
    // A resize event of the window sets the window size.
    static void setScreenSize(int32_t width, int32_t height);
    static void setWindowSize(int32_t width, int32_t height);
    static bool gyroEnabled();
    static void gyroEnabled(bool on); // a switch only: the desktop has no gyroscope
    static glm::vec3 acceleration();  // (0,0,0) on the desktop

    static constexpr int32_t kDefaultWidth = 1280;
    static constexpr int32_t kDefaultHeight = 720;
};

} // namespace engine
