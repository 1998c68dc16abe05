/*
 * Makes seeds from a tick source, an object hash and a shared atomic counter.
 */
#include "src/core/SeedSource.h"

#include <atomic>
#include <chrono>
#include <utility>

namespace {

std::atomic<uint32_t> g_counter{0};

uint32_t steadyTicks() {
    // Set on the first call, so ticks count from there and wrap at 32 bits.
    static const auto start = std::chrono::steady_clock::now();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

SeedSource::Ticks& ticks() {
    static SeedSource::Ticks t;
    return t;
}

} // namespace

int32_t SeedSource::NewSeed(std::size_t objectHash) {
    const uint32_t n = g_counter.fetch_add(1, std::memory_order_relaxed) + 1;
    const uint32_t now = ticks() ? ticks()() : steadyTicks();
    // With tick 1000 and hash 16, successive first seeds are 1017 and 1018.
    return static_cast<int32_t>(now ^ (static_cast<uint32_t>(objectHash) + n));
}

SeedSource::Ticks SeedSource::tickSource(Ticks t) {
    return std::exchange(ticks(), std::move(t));
}
