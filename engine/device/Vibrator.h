#pragma once
// The vibrator. The desktop has none: a vibration is logged at debug level.

#include <cstdint>

namespace engine::device {

class Vibrator {
public:
    // Whether the device has a vibrator service (the desktop reports it has, so
    // the game's calls reach the log).
    static bool Available() { return true; }
    static void Vibrate(std::int64_t milliseconds);
};

} // namespace engine::device
