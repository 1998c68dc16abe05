/*
 * Draws numbers from one 64-bit Mersenne Twister and maps them to the requested range; each draw
 * advances the shared engine, so call order affects seeded results.
 */
#include "engine/scene/Random.h"

#include <chrono>

namespace engine {

Random::Random() {
    seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    // The subtraction is done in 64 bits because a span such as INT_MIN to INT_MAX overflows int.
    // range(1, 7) has span 6 and gives 1 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    const std::uint64_t bits = engine_() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::range(float a, float b) {
    const double v = value();
    float r = static_cast<float>(a + (static_cast<double>(b) - a) * v);
    const float lo = a < b ? a : b, hi = a < b ? b : a;
    // Guards the ends against rounding; lo and hi are sorted because a may exceed b.
    return r < lo ? lo : (r > hi ? hi : r);
}

std::uint32_t Random::below(std::uint32_t bound) {
    if (bound == 0)
        return 0;
    return static_cast<std::uint32_t>(engine_() % bound);
}

} // namespace engine
