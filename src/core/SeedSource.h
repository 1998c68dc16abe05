#pragma once
// Fresh 32-bit seeds for the seeded random generator: the tick count XOR
// (the given object's hash + a process-wide counter bumped atomically on
// every call), so two seeds drawn in the same tick still differ. The tick
// source can be replaced (tests).

#include <cstddef>
#include <cstdint>
#include <functional>

class SeedSource {
public:
    using Ticks = std::function<uint32_t()>;

    // A new seed mixing in `objectHash` (the hash of the object asking).
    static int32_t NewSeed(std::size_t objectHash);
    template <typename T> static int32_t NewSeed(const T* object) {
        return NewSeed(std::hash<const void*>{}(static_cast<const void*>(object)));
    }

    // Replaces the tick source (empty: milliseconds since the process started); returns the previous one.
    static Ticks tickSource(Ticks ticks);
};
