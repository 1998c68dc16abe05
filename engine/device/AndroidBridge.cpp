/*
 * Matches a class and method name against the configured terminate call and ends the game when
 * both fit. The settings and the quit handler live in one shared state behind a mutex. CallStatic
 * decides under that lock but acts after releasing it.
 */
#include "engine/device/AndroidBridge.h"

#include <cstdlib>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine::device {

namespace {

struct State {
    std::mutex mutex;
    AndroidBridge::Settings settings;
    std::function<void()> quit;
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

void AndroidBridge::Configure(Settings settings) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.settings = std::move(settings);
}

// Returns a copy, so the caller holds no reference into state that Configure may replace.
AndroidBridge::Settings AndroidBridge::Current() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.settings;
}

void AndroidBridge::SetQuitHandler(std::function<void()> handler) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.quit = std::move(handler);
}

bool AndroidBridge::CallStatic(const std::string& className, const std::string& method) {
    State& s = Shared();
    // Copied under the lock and called outside it, so a handler may itself call Configure or
    // SetQuitHandler without deadlocking.
    std::function<void()> quit;
    {
        std::lock_guard lock(s.mutex);
        if (className != s.settings.hostClass || method != s.settings.terminateMethod) {
            log::warning("device: no desktop counterpart for " + className + "." + method + "()");
            return false;
        }
        quit = s.quit;
    }
    log::info("device: the host asked to end the process");
    if (quit) {
        quit();
    } else if (World* world = World::currentOrNull()) {
        world->application().quit(0);  // the frame loop ends, quit hooks run, saves complete
    } else {
        std::exit(0);
    }
    return true;
}

} // namespace engine::device
