/*
 * Opens an SDL window with an OpenGL context and tracks its drawable size and close requests. Once
 * SDL has started, a failure in Window::open leaves the cleanup to the destructor. Later,
 * pollEvents passes window events to updateSize, which stores the size and raises `resized` on a
 * change. A close request sticks: the flag is not cleared again.
 */
#include <epoxy/gl.h>

#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Call it straight after the failing SDL call, since another one may replace the text SDL_GetError
// returns.
bool fail(std::string* error, const std::string& what) {
    const std::string text = "render: " + what + ": " + SDL_GetError();
    log::error(text);
    if (error)
        *error = text;
    return false;
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail(error, "cannot start SDL video");
        return nullptr;
    }
    // From here on an early return destroys `w`, whose destructor gives back the subsystems
    // started above.
    std::unique_ptr<Window> w(new Window());
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(o.width, 1), std::max(o.height, 1), flags);
    if (!w->window_) {
        fail(error, "cannot open the window");
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        fail(error, "cannot create an OpenGL 3.3 core context");
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    // Needs a current context. Epoxy reports major * 10 + minor, so 3.3 gives 33 and passes, while
    // 3.2 gives 32 and is refused.
    if (epoxy_gl_version() < 33) {
        if (error)
            *error = "render: OpenGL 3.3 is not available";
        log::error("render: OpenGL 3.3 is not available");
        return nullptr;
    }
    // A refusal is only logged; the window still opens, with vsync() false.
    w->vsync(o.vsync);
    w->updateSize();
    log::info(std::string("render: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return w;
}

Window::~Window() {
    if (context_)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            closeRequested_ = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)
            closeRequested_ = true;
        // Runs before `events`, so listeners already see the new size. Minimising and restoring
        // arrive here too, taking the size to 0 by 0 and back.
        if (e.type == SDL_WINDOWEVENT)
            updateSize();
        events(e);
    }
    return !closeRequested_;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

int Window::windowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::windowHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

float Window::pixelScale() const {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // A drawable 2560 wide on a window 1280 wide gives 2; a zero width on either side gives 1,
    // which avoids dividing by zero.
    return w > 0 && dw > 0 ? float(dw) / float(w) : 1.0f;
}

bool Window::minimized() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::vsync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) {
        log::warning(std::string("render: cannot switch vsync: ") + SDL_GetError());
        return false;
    }
    vsync_ = on;
    return true;
}

void Window::fullscreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    updateSize();
}

void Window::title(const std::string& text) {
    SDL_SetWindowTitle(window_, text.c_str());
}

void Window::updateSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (minimized())
        w = h = 0; // a minimised window has no screen to draw
    if (w == drawableWidth_ && h == drawableHeight_)
        return;
    // Stored before the event, so a listener that calls updateSize again finds no change and does
    // not recurse.
    drawableWidth_ = w;
    drawableHeight_ = h;
    resized(w, h);
}

} // namespace engine
