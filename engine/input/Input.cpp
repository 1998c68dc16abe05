/*
 * Takes SDL events and injected touches, turns their positions into bottom-left pixels and queues
 * them in one touch tracker and two key trackers. The queries read what the trackers hold after
 * the last update(), so a press is not seen until then; only the mouse position changes as soon as
 * its event arrives. Fingers, the left mouse button and injected touches share the touch tracker,
 * each under its own kind of PointerKey. Everything lives in one static InputState, which reset()
 * replaces whole.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/input/KeyTracker.h"
#include "engine/input/TouchTracker.h"

namespace engine {

namespace {

struct InputState {
    TouchTracker touches;
    KeyTracker keys;
    KeyTracker mouseButtons;
    glm::vec2 pointer{0.0f};
    glm::vec2 mouse{0.0f};
    // The tracker learns of a press only in update(), so this flag lets a motion that follows the
    // press in the same frame reach the touch.
    bool mouseFingerDown = false; // at event arrival, not per frame
    int32_t width = Input::kDefaultWidth;
    int32_t height = Input::kDefaultHeight;
    int32_t windowWidth = 0; // 0: not told, the window is the screen
    int32_t windowHeight = 0;
    bool gyro = true;
};

// Built on first use, so it does not depend on the initialisation order of other statics.
InputState& state() {
    static InputState s;
    return s;
}

// The source is part of the key, so the mouse's zeros never match a finger or an injected touch
// with id 0.
constexpr PointerKey kMouseKey{PointerKey::Source::Mouse, 0, 0};

PointerKey fingerKey(const SDL_TouchFingerEvent& e) {
    return {PointerKey::Source::Finger, static_cast<int64_t>(e.touchId), static_cast<int64_t>(e.fingerId)};
}

PointerKey injectedKey(int64_t id) {
    return {PointerKey::Source::Injected, 0, id};
}

// SDL gives fingers as fractions of the window from the top-left corner.
glm::vec2 fingerPixels(const SDL_TouchFingerEvent& e) {
    const InputState& s = state();
    // The y axis is flipped: on a 1280x720 screen the fractions (0.25, 0.25) give (320, 540).
    return {e.x * static_cast<float>(s.width), (1.0f - e.y) * static_cast<float>(s.height)};
}

// SDL gives the mouse in window units from the top-left corner; on a HiDPI
// screen the drawable has more pixels than the window has units.
glm::vec2 mousePixels(int32_t x, int32_t y) {
    const InputState& s = state();
    // Pixels per window unit, or 1 while the window size is unknown. A 2560x1440 drawable in a
    // 1280x720 window gives 2, so the mouse at (100, 100) lands on (200, 1240).
    const float sx =
        s.windowWidth > 0 ? static_cast<float>(s.width) / static_cast<float>(s.windowWidth) : 1.0f;
    const float sy =
        s.windowHeight > 0 ? static_cast<float>(s.height) / static_cast<float>(s.windowHeight) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(s.height) - static_cast<float>(y) * sy};
}

// SDL counts left 1, middle 2, right 3, while the queries use 0 left, 1 right, 2 middle. Further
// buttons keep their SDL numbers, from 4 up, and so do not collide with these.
int32_t buttonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return sdlButton;
    }
}

bool handleFinger(const SDL_Event& e) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID)
        return true; // made by SDL from the mouse
    TouchTracker& t = state().touches;
    if (e.type == SDL_FINGERDOWN)
        t.down(fingerKey(f), fingerPixels(f));
    else if (e.type == SDL_FINGERMOTION)
        t.move(fingerKey(f), fingerPixels(f));
    else
        t.up(fingerKey(f), fingerPixels(f));
    return true;
}

bool handleMouseButton(const SDL_MouseButtonEvent& b, bool down) {
    if (b.which == SDL_TOUCH_MOUSEID)
        return true; // made by SDL from a touch
    InputState& s = state();
    // Set before the touch is queued, since the press or lift below takes its position from here.
    s.mouse = mousePixels(b.x, b.y);
    const int32_t index = buttonIndex(b.button);
    if (down)
        s.mouseButtons.press(index);
    else
        s.mouseButtons.release(index);
    // Other buttons are tracked as buttons only and never make a touch.
    if (index != 0)
        return true;
    // The flag pairs presses with lifts: a second press without a lift queues no new touch, and a
    // lift with no known press, as after reset() with the button held, queues nothing.
    if (down && !s.mouseFingerDown)
        s.touches.down(kMouseKey, s.mouse);
    if (!down && s.mouseFingerDown)
        s.touches.up(kMouseKey, s.mouse);
    s.mouseFingerDown = down;
    return true;
}

bool handleMouseMotion(const SDL_MouseMotionEvent& m) {
    if (m.which == SDL_TOUCH_MOUSEID)
        return true;
    InputState& s = state();
    s.mouse = mousePixels(m.x, m.y);
    // With the button up the mouse merely hovers, which moves mousePosition() but no touch.
    if (s.mouseFingerDown)
        s.touches.move(kMouseKey, s.mouse);
    return true;
}

bool handleWindow(const SDL_WindowEvent& w) {
    if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Input::setWindowSize(w.data1, w.data2);
    return false; // the frame loop and the renderer want window events too
}

} // namespace

bool Input::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(e);
    case SDL_MOUSEBUTTONDOWN:
        return handleMouseButton(e.button, true);
    case SDL_MOUSEBUTTONUP:
        return handleMouseButton(e.button, false);
    case SDL_MOUSEMOTION:
        return handleMouseMotion(e.motion);
    case SDL_KEYDOWN:
        // Auto-repeats are consumed without being queued.
        if (!e.key.repeat)
            state().keys.press(e.key.keysym.sym);
        return true;
    case SDL_KEYUP:
        state().keys.release(e.key.keysym.sym);
        return true;
    case SDL_WINDOWEVENT:
        return handleWindow(e.window);
    default:
        return false;
    }
}

void Input::update(double now) {
    InputState& s = state();
    // The trackers go first because the pointer below is read from the new touch list.
    s.touches.update(now);
    s.keys.update();
    s.mouseButtons.update();
    // The front is the oldest touch in the list. A lifted touch stays listed for its last frame,
    // so its lift position is still copied; with an empty list the pointer stays where it was.
    if (!s.touches.touches().empty())
        s.pointer = s.touches.touches().front().position;
}

void Input::reset() {
    // The size falls back to 1280x720 and the window size to unknown until they are set again.
    state() = InputState{};
}

void Input::injectTouchDown(int64_t id, glm::vec2 p) {
    // Injected positions are already bottom-left pixels, so they are queued without scaling or
    // flipping.
    state().touches.down(injectedKey(id), p);
}
void Input::injectTouchMove(int64_t id, glm::vec2 p) {
    state().touches.move(injectedKey(id), p);
}
void Input::injectTouchUp(int64_t id, glm::vec2 p) {
    state().touches.up(injectedKey(id), p);
}
void Input::injectTouchCancel(int64_t id) {
    state().touches.cancel(injectedKey(id));
}

int32_t Input::touchCount() {
    return static_cast<int32_t>(touches().size());
}

const Touch& Input::touch(int32_t index) {
    const auto& list = touches();
    // The sign is tested first because a negative index would become a huge one in the cast. With
    // two touches, index 2 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw std::out_of_range("touch index " + std::to_string(index) + " out of range (" +
                                std::to_string(list.size()) + " touches)");
    return list[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    // Refers to the tracker's own list, which the next update() changes; copy a touch to keep it
    // longer.
    return state().touches.touches();
}
glm::vec2 Input::pointerPosition() {
    return state().pointer;
}

glm::vec3 Input::mousePosition() {
    return {state().mouse, 0.0f};
}
bool Input::mouseButton(int32_t b) {
    return state().mouseButtons.held(b);
}
bool Input::mouseButtonDown(int32_t b) {
    return state().mouseButtons.wentDown(b);
}
bool Input::mouseButtonUp(int32_t b) {
    return state().mouseButtons.wentUp(b);
}

bool Input::key(int32_t k) {
    return state().keys.held(k);
}
bool Input::keyDown(int32_t k) {
    return state().keys.wentDown(k);
}
bool Input::keyUp(int32_t k) {
    return state().keys.wentUp(k);
}
bool Input::backKeyDown() {
    return keyDown(SDLK_ESCAPE) || keyDown(SDLK_AC_BACK);
}

int32_t Input::screenWidth() {
    return state().width;
}
int32_t Input::screenHeight() {
    return state().height;
}

void Input::setScreenSize(int32_t width, int32_t height) {
    // Both sizes are checked before either is stored, so width and height change together or not
    // at all.
    if (width <= 0 || height <= 0)
        return; // a minimised window keeps the last real size
    state().width = width;
    state().height = height;
}

void Input::setWindowSize(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0)
        return;
    state().windowWidth = width;
    state().windowHeight = height;
}

bool Input::gyroEnabled() {
    return state().gyro;
}
void Input::gyroEnabled(bool on) {
    state().gyro = on;
}
glm::vec3 Input::acceleration() {
    return {0.0f, 0.0f, 0.0f};
}

} // namespace engine
