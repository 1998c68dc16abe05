#pragma once
// What the executable opens: a window with the OpenGL backend, or (headless)
// no window and the null backend with a virtual screen of the asked size.
//
//   engine::render::registerComponents(world.components());
//   engine::DisplayOptions o;   // headless, window.width/height/fullscreen/vsync from the command line
//   o.headless = headless || !engine::Display::windowSystemAvailable();
//   auto display = engine::Display::open(o, &error);
//   if (!display) { print error; exit 1; }
//   engine::RenderPipeline pipeline(world, *display);  // polls events, draws, presents
//   if (screenshot) pipeline.screenshotAt(frames, file);  // PNG of that frame
//
// The display keeps Screen's size and density current, and applies
// QualitySettings' vSyncCount and Screen's sleep time-out (never sleeping
// keeps the desktop's screen saver off) when they change.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {

struct DisplayOptions {
    bool headless = false;
    WindowOptions window;
};

class Display {
public:
    static std::unique_ptr<Display> open(const DisplayOptions& options, std::string* error = nullptr);
    // True when a window can be opened: an X or Wayland display, or SDL's
    // offscreen driver (SDL_VIDEODRIVER=offscreen renders real frames without one).
    static bool windowSystemAvailable();
    // A headless display (null backend) of the given virtual size.
    static std::unique_ptr<Display> headless(int width, int height);
    ~Display();

    bool isHeadless() const { return window_ == nullptr; }
    Window* window() const { return window_.get(); }
    RenderBackend& backend() const { return *backend_; }
    int width() const;
    int height() const;

    // Polls window events (nothing headless); false once the window is closed.
    bool pollEvents();
    // Brings Screen's size up to date with the window (every frame, whoever polls the events).
    void refresh();
    // Ends the frame on screen: swaps (nothing headless) and applies vsync changes.
    void present();
    // Writes the screen as it is now to a PNG; false (logged) headless or on failure.
    bool screenshot(const std::string& path);

private:
    Display() = default;

    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderBackend> backend_;
    void applySleepTimeout();

    int virtualWidth_ = 0;
    int virtualHeight_ = 0;
    int appliedSleepTimeout_ = Screen::systemSetting;
};

} // namespace engine
