/*
 * Reads wall-clock time as 100 ns ticks, reads a monotonic millisecond count, and turns ticks into
 * calendar text. A replaceable source, guarded by a mutex, feeds UtcNowTicks only; TickCountMs
 * ignores it. FormatTicks works purely on its arguments.
 */
#include "engine/device/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine::device {

namespace {

struct Source {
    std::mutex mutex;
    std::function<std::int64_t()> now;
};

Source& Shared() {
    static Source source;
    return source;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    // Moves day zero to 0000-03-01, so that a leap day falls at the end of a counted year.
    z += 719468;
    // Makes the division round down for negative days: z = -1 gives era -1, not 0.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March here. Day 306 gives mp 10, which becomes January 1, and the year
    // then moves on by one.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2)
        ++y;
}

} // namespace

std::int64_t Clock::UtcNowTicks() {
    Source& s = Shared();
    // The source is copied out and called without the lock, so it may take its time or replace
    // itself.
    std::function<std::int64_t()> now;
    {
        std::lock_guard lock(s.mutex);
        now = s.now;
    }
    if (now)
        return now();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100 + kUnixEpochTicks;
}

void Clock::SetUtcNowSource(std::function<std::int64_t()> source) {
    Source& s = Shared();
    std::lock_guard lock(s.mutex);
    s.now = std::move(source);
}

std::int64_t Clock::TickCountMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::optional<std::string> Clock::FormatTicks(std::int64_t ticks, int offsetHours) {
    const std::int64_t shift = static_cast<std::int64_t>(offsetHours) * 3600 * kTicksPerSecond;
    if (ticks < 0 || ticks > kMaxTicks)
        return std::nullopt;
    // Compares against the limits before adding, so the shifted value stays in range and the sum
    // cannot overflow.
    if ((shift > 0 && ticks > kMaxTicks - shift) || (shift < 0 && ticks < -shift))
        return std::nullopt;
    const std::int64_t local = ticks + shift - kUnixEpochTicks;
    std::int64_t seconds = local / kTicksPerSecond;
    // Division truncates toward zero, so one tick before 1970 gives second 0 with remainder -1.
    // Stepping back to second -1 leads below to day -1 and rest 86399, printed as 1969-12-31
    // 23:59:59.
    if (local % kTicksPerSecond < 0)
        --seconds; // floor for instants before 1970
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    std::int64_t year;
    unsigned month, day;
    CivilFromDays(days, year, month, day);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(year),
                  month, day, static_cast<long long>(rest / 3600), static_cast<long long>(rest % 3600 / 60),
                  static_cast<long long>(rest % 60));
    return std::string(text);
}

} // namespace engine::device
