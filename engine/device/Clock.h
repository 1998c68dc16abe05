#pragma once
// Clocks: UTC now as 64-bit ticks of 100 ns since 0001-01-01T00:00:00 UTC
// (injectable for tests), the system tick count in milliseconds, and ticks
// written as a calendar date.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine::device {

class Clock {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10000;
    static constexpr std::int64_t kTicksPerSecond = 10000000;
    // Ticks of 1970-01-01T00:00:00 UTC.
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
    // Ticks of 9999-12-31T23:59:59.9999999, the last representable instant.
    static constexpr std::int64_t kMaxTicks = 3155378975999999999;

    static std::int64_t UtcNowTicks();
    // Replaces the source of UtcNowTicks; an empty function restores the system clock.
    static void SetUtcNowSource(std::function<std::int64_t()> source);

    static std::int64_t FromUnixMilliseconds(std::int64_t ms) {
        return ms * kTicksPerMillisecond + kUnixEpochTicks;
    }

    // Milliseconds since the system started (monotonic).
    static std::int64_t TickCountMs();

    // "yyyy-MM-dd HH:mm:ss" of ticks shifted by offsetHours; nullopt when the
    // shifted value lies outside 0001-01-01 .. 9999-12-31.
    static std::optional<std::string> FormatTicks(std::int64_t ticks, int offsetHours = 0);
};

} // namespace engine::device
