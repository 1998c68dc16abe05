/*
 * Writes a debug log line for a positive duration; zero or a negative one does nothing.
 */
#include "engine/device/Vibrator.h"

#include <string>

#include "engine/base/Log.h"

namespace engine::device {

void Vibrator::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0)
        return;
    log::debug("device: vibrate " + std::to_string(milliseconds) + " ms");
}

} // namespace engine::device
