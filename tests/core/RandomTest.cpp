#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/base/Log.h"
#include "src/core/PseudoRandom.h"
#include "src/core/RandomGenerator.h"

namespace {

// First draws computed independently of this code, from the recurrence:
//   def gen(seed, n):
//       M = 0xFFFFFFFF; x, y, z, w = seed & M, 842502087, 3579807591, 273326509
//       for _ in range(n):
//           t = (x ^ (x << 11)) & M; x, y, z = y, z, w
//           w = (w ^ (w >> 19) ^ t ^ (t >> 8)) & M
//           v = (w & 0x7FFFFFFF) * 4.656612873077393e-10
//           yield struct.unpack('<I', struct.pack('<f', v))[0]
struct SeedCase {
    int32_t seed;
    uint32_t bits[4];
};
const SeedCase kSeeds[] = {
    {0, {0x3e02551du, 0x3e746affu, 0x3edf025fu, 0x3f65841fu}},
    {1, {0x3e02555du, 0x3e746abfu, 0x3edf027fu, 0x3f65840fu}},
    {12345, {0x3e0e56d3u, 0x3e786931u, 0x3ed903b8u, 0x3f6684edu}},
    {-1, {0x3e025523u, 0x3e746ac1u, 0x3edf0241u, 0x3f658411u}},
};

TEST(RandomGenerator, FirstValuesMatchTheRecurrenceBitForBit) {
    for (const auto& c : kSeeds) {
        RandomGenerator g(c.seed);
        g.Init(4);
        for (uint32_t expected : c.bits) EXPECT_EQ(std::bit_cast<uint32_t>(g.GetValue()), expected) << c.seed;
    }
}

TEST(RandomGenerator, SameSeedSameValuesAndCycleAfterCount) {
    RandomGenerator a(777), b(777);
    a.Init(50);
    b.Init(50);
    float first = 0;
    for (int i = 0; i < 50; ++i) {
        const float va = a.GetValue();
        EXPECT_EQ(va, b.GetValue());
        if (i == 0) first = va;
    }
    EXPECT_EQ(a.GetValue(), first);  // the 51st value is the first again
}

TEST(RandomGenerator, SecondInitContinuesTheSequenceAndKeepsIndex) {
    RandomGenerator a(12345);
    a.Init(2);
    a.GetValue();
    a.Init(2);  // draws the 3rd and 4th values of the sequence
    EXPECT_EQ(a.index(), 1);
    EXPECT_EQ(std::bit_cast<uint32_t>(a.GetValue()), 0x3f6684edu);
    EXPECT_EQ(std::bit_cast<uint32_t>(a.GetValue()), 0x3ed903b8u);
}

TEST(RandomGenerator, RangesInSinglePrecision) {
    RandomGenerator g(12345);
    g.Init(4);
    // floor(0 + 10 * v) of 0.139, 0.2426, 0.4239, 0.9005
    EXPECT_EQ(g.GetRange(0, 10), 1);
    EXPECT_EQ(g.GetRange(0, 10), 2);
    EXPECT_EQ(g.GetRange(0, 10), 4);
    EXPECT_EQ(g.GetRange(0, 10), 9);
    EXPECT_EQ(g.GetRange(5, 5), 5);
    EXPECT_EQ(g.GetRange(10, 0), 10 - 3);  // max < min draws downward: floor(10 - 10*0.2426)
    EXPECT_FLOAT_EQ(g.GetRange(2.0f, 4.0f), 2.0f * 0.4238565f + 2.0f);
}

TEST(RandomGenerator, IndexedRangeDoesNotAdvanceAndWrapsNegativeIndex) {
    RandomGenerator g(12345);
    g.Init(4);
    EXPECT_EQ(g.GetRange(3, 0, 10), 9);
    EXPECT_EQ(g.GetRange(7, 0, 10), 9);   // 7 mod 4 = 3
    EXPECT_EQ(g.GetRange(-1, 0, 10), 9);  // non-negative modulo: -1 -> 3
    EXPECT_EQ(g.GetRange(-4, 0, 10), 1);
    EXPECT_EQ(g.index(), 0);
}

TEST(RandomGenerator, NoValuesGivesZeroWithoutAdvancingAndLogs) {
    engine::log::Capture cap;
    RandomGenerator g(1);
    EXPECT_EQ(g.GetValue(), 0.0f);
    EXPECT_EQ(g.GetRange(3, 9), 3);
    EXPECT_EQ(g.GetRange(2, 3, 9), 3);
    EXPECT_EQ(g.index(), 0);
    g.Init(3);
    g.GetValue();
    g.Clear();
    EXPECT_EQ(g.index(), 0);
    EXPECT_EQ(g.count(), 3);
    EXPECT_EQ(g.GetValue(), 0.0f);
    EXPECT_GE(cap.count(engine::log::Level::Error), 4);
}

TEST(RandomGenerator, ValueThatRoundsToOneLetsRangeReturnMax) {
    // Seed solved from the recurrence so that the first w has its low 31 bits
    // all set: inverting t ^ (t >> 8) and x ^ (x << 11) by hand gives 212627165.
    RandomGenerator g(212627165);
    g.Init(1);
    EXPECT_EQ(g.GetValue(), 1.0f);
    EXPECT_EQ(g.GetRange(0, 10), 10);
}

TEST(PseudoRandom, ChanceBoundsAndRanges) {
    PseudoRandom r(42);
    EXPECT_FALSE(r.happen(0.0f));
    EXPECT_FALSE(r.happen(-1.0f));
    EXPECT_TRUE(r.happen(1.0f));
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(r.happen(999));
        const int v = r.next(3, 7);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 7);
        if (r.happen(0.5f)) ++hits;
    }
    EXPECT_GT(hits, 850);
    EXPECT_LT(hits, 1150);
    EXPECT_EQ(r.next(5, 5), 5);
    EXPECT_EQ(r.generateRandom(16).size(), 16u);
    EXPECT_TRUE(r.generateRandom(0).empty());
    EXPECT_EQ(&PseudoRandom::getInstance(), &PseudoRandom::getInstance());
}

}  // namespace
