/*
 * Checks how fingers, the mouse, keys and injected calls become the touches, pointer and button
 * states that Input reports. Events are handed over first, by inject calls or from SDL's queue
 * through handleEvent, and Input::update then turns them into the touches of that frame. A touch
 * still counts in the frame where it is Ended or Canceled and is gone in the next. Input's state
 * is static and shared by the tests, so the fixture resets it before each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/TouchTracker.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::reset();
        Input::setScreenSize(800, 600);
    }
    // Moves the clock by 0.02 s and runs one update, so no test depends on real time and two calls
    // are 0.04 s apart.
    void frame() {
        now_ += 0.02;
        Input::update(now_);
    }
    double now_ = 10.0;
};

struct Snapshot {
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
};

// One step per frame; the first touch of each frame is recorded.
using Script = std::vector<std::function<void()>>;

} // namespace

TEST_F(InputTest, PhasesDeltasAndRemovalOfOneTouch) {
    Input::injectTouchDown(7, {100, 100});
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).fingerId, 0);
    EXPECT_EQ(Input::touch(0).deltaPosition, glm::vec2(0, 0));

    frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);

    Input::injectTouchMove(7, {110, 95});
    Input::injectTouchMove(7, {120, 90});
    frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touch(0).position, glm::vec2(120, 90));
    // Both moves fall in one frame, so the delta runs from the last frame's (100, 100) to the
    // final (120, 90), with no separate step for (110, 95).
    EXPECT_EQ(Input::touch(0).deltaPosition, glm::vec2(20, -10));
    EXPECT_NEAR(Input::touch(0).deltaTime, 0.04, 1e-4); // since the press, two frames before

    Input::injectTouchUp(7, {120, 90});
    frame();
    ASSERT_EQ(Input::touchCount(), 1); // the ended touch still counts in its lift frame
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_NEAR(Input::touch(0).deltaTime, 0.02, 1e-4);

    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // An index past the count throws rather than giving back the touch that has just gone.
    EXPECT_THROW(Input::touch(0), std::out_of_range);
}

// A lift that comes in the same frame as its press is held back a frame, so code that polls once
// per frame still sees Began. The move is merged into the press, which puts Began at (15, 10); the
// later lift at (20, 10) then gives the delta (5, 0).
TEST_F(InputTest, PressAndLiftInOneFrameAreReportedInTwoFrames) {
    Input::injectTouchDown(1, {10, 10});
    Input::injectTouchMove(1, {15, 10});
    Input::injectTouchUp(1, {20, 10});
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, glm::vec2(15, 10));
    frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touch(0).deltaPosition, glm::vec2(5, 0));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Lifted and pressed again in one frame: the new touch begins the frame after.
    Input::injectTouchDown(1, {10, 10});
    frame();
    Input::injectTouchUp(1, {10, 10});
    // The id is pressed again while its old touch is still ending, so the new press has to wait
    // until the Ended frame is over.
    Input::injectTouchDown(1, {50, 50});
    frame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, glm::vec2(50, 50));
}

TEST_F(InputTest, CancelledTouchAndStrayEvents) {
    Input::injectTouchMove(3, {1, 1}); // never pressed: ignored
    Input::injectTouchUp(3, {1, 1});
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::injectTouchDown(3, {5, 5});
    frame();
    Input::injectTouchCancel(3);
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PointerFollowsFirstTouchAndKeepsLastPosition) {
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(0, 0));
    Input::injectTouchDown(1, {100, 200});
    frame();
    Input::injectTouchDown(2, {300, 400});
    Input::injectTouchMove(1, {110, 210});
    frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(1).fingerId, 1);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(110, 210));
    // Two frames are needed after the lift: the first shows finger 1 as Ended and still in front,
    // the second drops it and moves finger 2 to index 0.
    Input::injectTouchUp(1, {120, 220});
    frame();
    frame();
    // The second finger is now the first touch.
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(300, 400));
    Input::injectTouchUp(2, {305, 405});
    frame();
    frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(305, 405));

    // A freed finger id is given to the next touch.
    Input::injectTouchDown(9, {1, 1});
    frame();
    EXPECT_EQ(Input::touch(0).fingerId, 0);
}

TEST_F(InputTest, QuickSecondTapNearTheFirstCountsUp) {
    // One round takes three frames, 0.06 s: press, lift, and removal of the ended touch. The
    // presses at x = 101, 102 and 103 stay within 3 pixels of each other and of the lifts at 100,
    // so the count goes 1, 2, 3.
    for (int tap = 1; tap <= 3; ++tap) {
        Input::injectTouchDown(1, {100.0f + static_cast<float>(tap), 100});
        frame();
        EXPECT_EQ(Input::touch(0).tapCount, tap);
        Input::injectTouchUp(1, {100, 100});
        frame();
        frame();
    }
    Input::injectTouchDown(1, {300, 100}); // too far away
    frame();
    EXPECT_EQ(Input::touch(0).tapCount, 1);
}

namespace {

// Takes x and y as fractions of the window, with y growing downwards as SDL reports it. The touch
// device is 1 to keep it apart from SDL_MOUSE_TOUCHID, whose events Input ignores. A failed check
// ends this helper, not the calling test.
void pushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1.0f;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// SDL_Event is a union, so motion and button events must each fill their own member. Coordinates
// are window units with y growing downwards.
void pushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Hands the queued events to Input in order; it has to run before frame() for them to count in
// that frame.
void pollIntoInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Input::handleEvent(e);
}

class SdlInputTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_Quit(); }

    // Plays one step per frame in the order step, poll, update, so pushed events and injected
    // touches are treated alike. A frame without a touch adds nothing, so the result can be
    // shorter than the script.
    std::vector<Snapshot> record(const Script& script) {
        std::vector<Snapshot> out;
        for (const auto& step : script) {
            step();
            pollIntoInput();
            frame();
            if (Input::touchCount() > 0)
                out.push_back(
                    {Input::touch(0).phase, Input::touch(0).position, Input::touch(0).deltaPosition});
        }
        return out;
    }
};

// The sizes are asserted first because b is indexed by a's length. Positions get a tolerance since
// finger fractions are scaled in floating point.
void expectSame(const std::vector<Snapshot>& a, const std::vector<Snapshot>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].phase, b[i].phase) << "frame " << i;
        EXPECT_NEAR(a[i].position.x, b[i].position.x, 1e-3) << "frame " << i;
        EXPECT_NEAR(a[i].position.y, b[i].position.y, 1e-3) << "frame " << i;
        EXPECT_NEAR(a[i].delta.x, b[i].delta.x, 1e-3) << "frame " << i;
        EXPECT_NEAR(a[i].delta.y, b[i].delta.y, 1e-3) << "frame " << i;
    }
}

} // namespace

// The three scripts press at the same point, (200, 150): for the finger 0.25 * 800 = 200 and (1 -
// 0.75) * 600 = 150, for the mouse 600 - 450 = 150.
TEST_F(SdlInputTest, FingersMouseAndInjectionGiveTheSameTouches) {
    // Screen 800x600; SDL fractions are from the top-left, ours from the bottom-left.
    const std::vector<Snapshot> fromFingers = record({
        [] { pushFinger(SDL_FINGERDOWN, 5, 0.25f, 0.75f); },
        [] {},
        [] { pushFinger(SDL_FINGERMOTION, 5, 0.5f, 0.5f); },
        [] { pushFinger(SDL_FINGERUP, 5, 0.5f, 0.5f); },
        [] {},
    });
    Input::reset();
    Input::setScreenSize(800, 600);
    const std::vector<Snapshot> fromMouse = record({
        [] { pushMouse(SDL_MOUSEBUTTONDOWN, 200, 450); },
        [] { pushMouse(SDL_MOUSEMOTION, 200, 450, SDL_TOUCH_MOUSEID); }, // synthetic: ignored
        [] { pushMouse(SDL_MOUSEMOTION, 400, 300); },
        [] { pushMouse(SDL_MOUSEBUTTONUP, 400, 300); },
        [] {},
    });
    Input::reset();
    Input::setScreenSize(800, 600);
    const std::vector<Snapshot> injected = record({
        [] {
            Input::injectTouchDown(1, {200, 150});
        },
        [] {},
        [] {
            Input::injectTouchMove(1, {400, 300});
        },
        [] {
            Input::injectTouchUp(1, {400, 300});
        },
        [] {},
    });

    // Five steps give four snapshots, because the ended touch is already gone in the last frame.
    ASSERT_EQ(injected.size(), 4u);
    EXPECT_EQ(injected[0].phase, TouchPhase::Began);
    EXPECT_EQ(injected[0].position, glm::vec2(200, 150));
    EXPECT_EQ(injected[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(injected[2].phase, TouchPhase::Moved);
    EXPECT_EQ(injected[2].delta, glm::vec2(200, 150));
    EXPECT_EQ(injected[3].phase, TouchPhase::Ended);
    expectSame(fromFingers, injected);
    expectSame(fromMouse, injected);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(0, 0, 0)); // injection leaves the mouse alone
}

TEST_F(SdlInputTest, SyntheticTouchFromMouseIsIgnoredAndMouseButtonsAreTracked) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    // SDL marks touches that it makes from mouse events with this device id; accepting them too
    // would turn one click into two touches.
    e.tfinger.touchId = SDL_MOUSE_TOUCHID;
    SDL_PushEvent(&e);
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 590);
    pollIntoInput();
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).position, glm::vec2(10, 10));
    EXPECT_TRUE(Input::mouseButton(0));
    EXPECT_TRUE(Input::mouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(10, 10, 0));
    frame();
    EXPECT_TRUE(Input::mouseButton(0));
    EXPECT_FALSE(Input::mouseButtonDown(0));
}

TEST_F(SdlInputTest, BackKeyWentDownForOneFrameAndRepeatsDoNotCount) {
    auto pushKey = [](Uint32 type, SDL_Keycode k, Uint8 repeat) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    };
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, 0);
    pollIntoInput();
    frame();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::key(SDLK_ESCAPE));
    // A held key makes SDL send more key-down events with repeat set, and these must not look like
    // a new press.
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    pollIntoInput();
    frame();
    EXPECT_FALSE(Input::backKeyDown());
    // Escape goes up and the Android back key goes down in one frame, so backKeyDown has to come
    // from the second key.
    pushKey(SDL_KEYUP, SDLK_ESCAPE, 0);
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK, 0);
    pollIntoInput();
    frame();
    EXPECT_TRUE(Input::keyUp(SDLK_ESCAPE));
    EXPECT_FALSE(Input::key(SDLK_ESCAPE));
    EXPECT_TRUE(Input::backKeyDown());
}

TEST_F(SdlInputTest, WindowSizeScalesTheMouseToScreenPixels) {
    // A HiDPI window: 400x300 units over an 800x600 drawable.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 400;
    e.window.data2 = 300;
    SDL_PushEvent(&e);
    // The window event changes the units of the mouse, not the screen size: x = 100 * 800 / 400 =
    // 200 and y = (300 - 75) * 600 / 300 = 450. The position is current as soon as the event is
    // handled, without a frame().
    pushMouse(SDL_MOUSEMOTION, 100, 75);
    pollIntoInput();
    EXPECT_EQ(Input::screenWidth(), 800);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(200, 450, 0));
    Input::setScreenSize(0, 0); // minimised: ignored
    EXPECT_EQ(Input::screenWidth(), 800);
}
