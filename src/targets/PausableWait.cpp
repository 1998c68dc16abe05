/*
 * Adds up frame time after each yield, reading `paused` afresh every frame, so a pause keeps the
 * time already waited.
 */
#include "src/targets/PausableWait.h"

#include "engine/scene/World.h"

namespace TargetRoutines {

engine::Routine pausableWait(float seconds, const bool& paused) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_yield engine::nextFrame();
        if (!paused)
            elapsed += engine::World::current().time().deltaTime();
    }
}

} // namespace TargetRoutines
