#include <gtest/gtest.h>

#include <set>

#include "src/core/SeedSource.h"

namespace {

struct FixedTicks {
    explicit FixedTicks(uint32_t t) : previous(SeedSource::tickSource([t] { return t; })) {}
    ~FixedTicks() { SeedSource::tickSource(std::move(previous)); }
    SeedSource::Ticks previous;
};

// Within one tick and for one object every call still gives another seed,
// and the seed is the tick count XOR (hash + counter).
TEST(SeedSource, SeedsDifferWithinOneTickAndMixTheTicks) {
    FixedTicks fixed(0x5A5A0000u);
    const int32_t a = SeedSource::NewSeed(std::size_t{100});
    const int32_t b = SeedSource::NewSeed(std::size_t{100});
    EXPECT_NE(a, b);
    // Consecutive counters: undoing the tick gives hash + n and hash + n + 1.
    EXPECT_EQ((static_cast<uint32_t>(b) ^ 0x5A5A0000u) - (static_cast<uint32_t>(a) ^ 0x5A5A0000u), 1u);
    std::set<int32_t> seen;
    int object = 0;
    for (int i = 0; i < 1000; ++i)
        seen.insert(SeedSource::NewSeed(&object));
    EXPECT_EQ(seen.size(), 1000u);
}

} // namespace
