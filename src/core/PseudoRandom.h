#pragma once
// The shared clock-seeded random source, for choices that are never replayed
// (the per-install cipher salt, chance tests).

#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

class PseudoRandom {
public:
    static constexpr int32_t THOUSAND = 1000;

    // The shared instance, made on first use.
    static PseudoRandom& getInstance();

    // Seeded with the given value; getInstance() seeds with the tick count.
    explicit PseudoRandom(uint64_t seed);

    // A draw r in [0, 1000); true when r <= limitation.
    bool happen(int32_t limitation);
    // False for <= 0, true for >= 1; otherwise r <= trunc(withInOne * 1000).
    bool happen(float withInOne);
    // r in [0, limitation); 0 when limitation <= 0.
    int32_t next(int32_t limitation);
    // r in [min, max); min when max <= min.
    int32_t next(int32_t min, int32_t max);
    std::vector<uint8_t> generateRandom(int32_t bytecount);

private:
    std::mutex lock_;
    std::mt19937_64 _random;
};
