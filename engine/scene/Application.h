#pragma once
// The application as the game sees it: paths, language, pause/resume and quit.
// The device module fills the paths; the input module reports pause/resume
// and the window's close request. Pausing and quitting raise the components'
// onAppPause / onAppQuit hooks first, then these events.

#include <string>

#include "engine/base/Event.h"

namespace engine {

class World;

class Application {
public:
    explicit Application(World& world) : world_(&world) {}

    const std::string& persistentDataPath() const { return persistentDataPath_; }
    void persistentDataPath(std::string p) { persistentDataPath_ = std::move(p); }
    const std::string& streamingAssetsPath() const { return streamingAssetsPath_; }
    void streamingAssetsPath(std::string p) { streamingAssetsPath_ = std::move(p); }
    const std::string& language() const { return language_; }
    void language(std::string l) { language_ = std::move(l); }

    bool isPaused() const { return paused_; }
    // Reports a pause (true) or resume (false): onAppPause hooks, then `pausedChanged`.
    // Repeating the current state does nothing.
    void setPaused(bool paused);
    Event<bool> pausedChanged;

    // Asks the run to end after the current frame with `exitCode`. The first
    // request wins. The loop's owner calls World::shutdown, which raises the
    // quit hooks and `quitting` before the destroyed hooks.
    void quit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }
    Event<> quitting;

private:
    World* world_;
    std::string persistentDataPath_;
    std::string streamingAssetsPath_;
    std::string language_ = "English";
    bool paused_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

} // namespace engine
