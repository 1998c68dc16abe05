#pragma once
// The engine's random source, for cosmetic choices (never the match
// generator). Clock-seeded by default; seed it for reproducible tests.

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace engine {

class Random {
public:
    Random(); // seeded from the clock
    explicit Random(std::uint64_t seed) { this->seed(seed); }
    void seed(std::uint64_t s) { engine_.seed(s); }

    // Uniform in [min, max); min when max <= min.
    int range(int min, int max);
    // Uniform in [a, b], both ends included (either order).
    float range(float a, float b);
    // Uniform in [0, 1].
    float value();
    // Uniform whole number below `bound` (0 when bound == 0).
    std::uint32_t below(std::uint32_t bound);
    // Index of a uniform pick; 0 for an empty range (check first).
    std::size_t pickIndex(std::size_t count) { return count ? below(static_cast<std::uint32_t>(count)) : 0; }
    template <typename T> const T& pick(std::span<const T> items) { return items[pickIndex(items.size())]; }
    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[pickIndex(items.size())];
    }

private:
    std::mt19937_64 engine_;
};

} // namespace engine
