/*
 * Holds the pause and quit state; repeated requests change nothing, and the world hears of a pause
 * before `pausedChanged` listeners.
 */
#include "engine/scene/Application.h"

#include "engine/scene/World.h"

namespace engine {

void Application::setPaused(bool paused) {
    if (paused_ == paused)
        return;
    paused_ = paused;
    world_->raisePause(paused);
    pausedChanged(paused);
}

void Application::quit(int exitCode) {
    if (quitRequested_)
        return;
    quitRequested_ = true;
    exitCode_ = exitCode;
}

} // namespace engine
