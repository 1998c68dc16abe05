#pragma once
// The screen as the game reads it: its size in pixels (the drawable size, 0 x 0
// while the window is minimised), its density and the sleep time-out. The
// display keeps the size current; headless runs keep a virtual screen.

namespace engine {

class Screen {
public:
    static constexpr int neverSleep = -1;
    static constexpr int systemSetting = -2;

    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static int sleepTimeout() { return sleepTimeout_; }
    static void sleepTimeout(int value) { sleepTimeout_ = value; }

    // Set by the display (and by tests).
    static void size(int width, int height);
    static void dpi(float value) { dpi_ = value; }

private:
    static int width_;
    static int height_;
    static float dpi_;
    static int sleepTimeout_;
};

} // namespace engine
