/*
 * Draws integers, chance results and bytes from one engine guarded by a mutex. The chance tests
 * take the lock through next(); it is not recursive, so next() must not be called while holding
 * it.
 */
#include "src/core/PseudoRandom.h"

#include <chrono>

namespace {
uint64_t tickCountMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

PseudoRandom& PseudoRandom::getInstance() {
    static PseudoRandom _pseudoRandom(tickCountMs());
    return _pseudoRandom;
}

PseudoRandom::PseudoRandom(uint64_t seed) : _random(seed) {}

int32_t PseudoRandom::next(int32_t min, int32_t max) {
    if (max <= min) return min;
    std::lock_guard<std::mutex> g(lock_);
    // The distribution includes both ends, hence max - 1; the check above keeps that from
    // underflowing.
    std::uniform_int_distribution<int32_t> d(min, max - 1);
    return d(_random);
}

int32_t PseudoRandom::next(int32_t limitation) { return next(0, limitation); }

bool PseudoRandom::happen(int32_t limitation) { return next(THOUSAND) <= limitation; }

bool PseudoRandom::happen(float withInOne) {
    if (withInOne <= 0.0f) return false;
    if (withInOne >= 1.0f) return true;
    // For 0.25 the limit is 250, and draws 0 to 250 pass.
    const int32_t limit = static_cast<int32_t>(withInOne * static_cast<float>(THOUSAND));
    return next(THOUSAND) <= limit;
}

std::vector<uint8_t> PseudoRandom::generateRandom(int32_t bytecount) {
    std::vector<uint8_t> out(bytecount > 0 ? static_cast<size_t>(bytecount) : 0);
    std::lock_guard<std::mutex> g(lock_);
    // Uses int because the standard does not allow uint8_t as the distribution's type.
    std::uniform_int_distribution<int> d(0, 255);
    for (auto& b : out) b = static_cast<uint8_t>(d(_random));
    return out;
}
