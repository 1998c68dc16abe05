/*
 * Opens a window with its OpenGL backend, or a null backend of fixed virtual size, and hides the
 * difference behind one interface. Each frame, pollEvents or refresh brings Screen's size up to
 * date before drawing, and present then swaps and applies changed settings. Screen and
 * QualitySettings are shared state through which the rest of the engine reads and sets these
 * values.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/render/GlBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<Display> Display::open(const DisplayOptions& o, std::string* error) {
    if (o.headless)
        return headless(o.window.width, o.window.height);
    std::unique_ptr<Display> d(new Display());
    d->window_ = Window::open(o.window, error);
    if (!d->window_)
        return nullptr;
    // The window comes first because it brings the GL context in which the backend builds its
    // programs.
    d->backend_ = GlBackend::create();
    if (!d->backend_) {
        if (error)
            *error = "render: the OpenGL programs did not build";
        return nullptr;
    }
    // Starts the setting from what the window really got, so the first present sees no difference
    // unless someone changes it.
    QualitySettings::vSyncCount(d->window_->vsync() ? 1 : 0);
    float dpi = 0.0f;
    // SDL returns 0 on success; on failure or a zero density, Screen keeps the value it had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(d->window_->handle()), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0)
        Screen::dpi(dpi);
    d->refresh();
    return d;
}

bool Display::windowSystemAvailable() {
    auto set = [](const char* name) {
        // A variable that is set but empty counts as missing.
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "offscreen")
        return true;
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::unique_ptr<Display> Display::headless(int width, int height) {
    std::unique_ptr<Display> d(new Display());
    d->backend_ = std::make_unique<NullBackend>();
    d->virtualWidth_ = std::max(width, 0);
    d->virtualHeight_ = std::max(height, 0);
    d->refresh();
    return d;
}

Display::~Display() {
    backend_.reset(); // GL objects go while the context lives
    window_.reset();
}

int Display::width() const {
    return window_ ? window_->drawableWidth() : virtualWidth_;
}
int Display::height() const {
    return window_ ? window_->drawableHeight() : virtualHeight_;
}

bool Display::pollEvents() {
    // Without a window there is nothing to close, so a headless loop has to end by some other
    // condition.
    const bool open = window_ ? window_->pollEvents() : true;
    refresh();
    return open;
}

void Display::present() {
    if (!window_)
        return;
    window_->swap();
    const bool wanted = QualitySettings::vSyncCount() > 0;
    // If the window refuses the change, the setting is put back to the window's actual state;
    // otherwise the same request would be repeated every frame. Any count above 0 simply means on.
    if (wanted != window_->vsync() && !window_->vsync(wanted))
        QualitySettings::vSyncCount(window_->vsync() ? 1 : 0);
    applySleepTimeout();
}

bool Display::screenshot(const std::string& path) {
    Image img;
    // The null target asks for the screen itself rather than a render texture.
    if (!backend_->readPixels(nullptr, img)) {
        log::error("render: no pixels to write to " + path + (window_ ? "" : " (headless)"));
        return false;
    }
    // The screen shows no alpha: a picture of it is opaque whatever the clear colour's alpha.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4)
        img.rgba[i] = 255;
    return img.savePng(path);
}

void Display::applySleepTimeout() {
    const int wanted = Screen::sleepTimeout();
    // SDL is called only when the value changes. The remembered value starts as the system
    // setting, so the screen saver is left alone until another time-out is chosen.
    if (wanted == appliedSleepTimeout_)
        return;
    appliedSleepTimeout_ = wanted;
    if (wanted == Screen::neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Display::refresh() {
    if (window_)
        window_->updateSize();
    Screen::size(width(), height());
}

} // namespace engine
