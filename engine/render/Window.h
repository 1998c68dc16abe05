#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context (through libepoxy).
// Under SDL_VIDEODRIVER=offscreen it renders real frames without a display.
// The drawable size (not the window size) is the screen size, so HiDPI
// screens get every pixel.

#include <memory>
#include <string>

#include "engine/base/Event.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Archery";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool hidden = false; // tests and screenshots
    bool vsync = true;
};

class Window {
public:
    // Opens the window and makes its context current; nullptr, with the reason
    // in `error` and the log, when SDL or the context cannot be had.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every pending event, raises `events` for each, tracks size changes.
    // False once the window was asked to close.
    bool pollEvents();
    void swap();

    // Re-reads the drawable size (raises `resized` when it changed).
    void updateSize();
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    int windowWidth() const;
    int windowHeight() const;
    bool minimized() const;
    // Drawable pixels per window unit (2 on a typical HiDPI screen): multiply
    // mouse and window coordinates by it to get screen pixels.
    float pixelScale() const;

    bool vsync() const { return vsync_; }
    // False when the driver refuses; the setting then stays as it was.
    bool vsync(bool on);
    void fullscreen(bool on);
    void title(const std::string& text);

    SDL_Window* handle() const { return window_; }

    // Every SDL event, for the input module and anyone else who wants them.
    Event<const SDL_Event&> events;
    // Raised with the new drawable size when it changes.
    Event<int, int> resized;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    bool vsync_ = false;
    bool closeRequested_ = false;
};

} // namespace engine
