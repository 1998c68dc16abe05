/*
 * Draws from seeded Random sources and checks the bounds, the picks and that equal seeds repeat.
 */
#include <gtest/gtest.h>

#include "engine/scene/Random.h"

namespace engine {
namespace {

TEST(Random, RangesAndPicks) {
    Random r(42);
    EXPECT_EQ(r.range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(r.range(5, 2), 5);
    bool sawMin = false, sawMaxMinusOne = false;
    // Five values are possible, -2 to 2, so 2000 draws all but surely hit both ends.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        sawMin |= v == -2;
        sawMaxMinusOne |= v == 2;
        const float f = r.range(0.5f, 2.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_FLOAT_EQ(r.range(3.0f, 3.0f), 3.0f);
    EXPECT_LT(r.below(16), 16u);
    const std::vector<int> items{7, 8, 9};
    const int p = r.pick(items);
    EXPECT_TRUE(p >= 7 && p <= 9);
    // Seeded sources repeat.
    Random a(7), b(7);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

} // namespace
} // namespace engine
