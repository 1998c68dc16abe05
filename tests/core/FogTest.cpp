/*
 * Checks that numbers survive being held in wrappers whose stored fields differ from the plain
 * value, and that 16-bit half floats convert to and from 32-bit floats exactly. The wrapper tests
 * write a value, read it back and then look at the raw fields, since saved data relies on them.
 * The half tests compare edge cases with tables, then send the non-NaN halves through both
 * directions. The overload of Convert is picked by argument type alone, so the casts and typed
 * literals matter.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "src/core/FloatFog.h"
#include "src/core/HalfTypeHelper.h"
#include "src/core/Int16Fog.h"
#include "src/core/Int32Fog.h"

namespace {

TEST(Int32Fog, RoundTripsEveryKindOfValueAndHidesIt) {
    for (int32_t v : {0, 1, -1, 255, 256, 65535, 0x12345678, std::numeric_limits<int32_t>::min(),
                      std::numeric_limits<int32_t>::max()}) {
        Int32Fog f(v);
        EXPECT_EQ(f.toInt32(), v);
        EXPECT_EQ(static_cast<int32_t>(f), v);  // a second read gives the same
        EXPECT_EQ(f.ToString(), std::to_string(v));
    }
    Int32Fog f(0x12345678);
    // Under the arrangement pinned in the next test, 0 would be held as 0, so this check needs a
    // number whose second or lowest byte is not zero.
    EXPECT_NE(f.Value(), 0x12345678);
    EXPECT_EQ(f.Byte1(), 0);
    EXPECT_EQ(f.Byte3(), 0);
    // The saved fields rebuild the same wrapper.
    EXPECT_EQ(Int32Fog::fromStored(f.Value(), f.Byte5(), f.Byte6()), f);
    Int32Fog gold = 100;
    gold = gold + 25;  // arithmetic on plain numbers
    EXPECT_EQ(gold.toInt32(), 125);
}

TEST(Int32Fog, StoredFormIsFixed) {
    // Saved gold depends on this arrangement: it must never change.
    Int32Fog f(0x11223344);
    // The bytes 11 and 33 stay in place, while 22 and 44 move to fields of their own and leave
    // zeros behind. Putting them back gives 0x11003300 + 0x220000 + 0x44 = 0x11223344.
    EXPECT_EQ(f.Value(), 0x11003300);
    EXPECT_EQ(f.Byte5(), 0x22);
    EXPECT_EQ(f.Byte6(), 0x44);
}

TEST(Int16Fog, RoundTripsEveryValue) {
    // The counter is an int because an int16_t can't exceed 32767, so the loop would never end.
    for (int v = std::numeric_limits<int16_t>::min(); v <= std::numeric_limits<int16_t>::max(); ++v) {
        const Int16Fog f(static_cast<int16_t>(v));
        ASSERT_EQ(f.toInt16(), v);
        ASSERT_EQ(static_cast<int16_t>(f), v);
    }
    const Int16Fog f(int16_t{0x1234});
    EXPECT_EQ(f.Byte1(), 0);
    EXPECT_EQ(f.ToString(), "4660");
}

TEST(FloatFog, RoundTripsBitPatternsIncludingNaN) {
    for (uint32_t bits : {0u, 0x80000000u, 0x3f800000u, 0x7f800000u, 0xff800000u, 0x7fc00001u, 0xffffffffu, 1u}) {
        const FloatFog f(std::bit_cast<float>(bits));
        // Bits are compared, since a NaN is unequal to itself and -0.0 equals 0.0 as floats.
        EXPECT_EQ(std::bit_cast<uint32_t>(static_cast<float>(f)), bits);
        EXPECT_NE(f.encryValue(), bits);
    }
    EXPECT_EQ(FloatFog(1.5f).ToString(), "1.5");
}

using PackedVector::HalfTypeHelper;

TEST(HalfTypeHelper, FloatToHalfTable) {
    struct Case {
        float in;
        uint16_t out;
    };
    const float minSub = std::ldexp(1.0f, -24);
    // 65520 is the midpoint between 65504, the largest finite half, and 65536, so 65519 still
    // rounds down.
    const Case cases[] = {
        {0.0f, 0x0000},
        {-0.0f, 0x8000},
        {1.0f, 0x3C00},
        {-2.0f, 0xC000},
        {65504.0f, 0x7BFF},
        {65519.0f, 0x7BFF},
        {65520.0f, 0x7C00},  // the tie rounds to even: infinity
        {1e10f, 0x7C00},
        {-1e10f, 0xFC00},
        {std::ldexp(1.0f, -14), 0x0400},  // smallest normal
        {minSub, 0x0001},
        {minSub / 2.0f, 0x0000},        // tie to even: zero
        {minSub * 1.5f, 0x0002},        // tie to even: 2
        {-minSub / 4.0f, 0x8000},       // underflow keeps the sign
        {1.0f + std::ldexp(1.0f, -11), 0x3C00},  // tie: even mantissa stays
        {1.0f + 3 * std::ldexp(1.0f, -11), 0x3C02},
        {std::numeric_limits<float>::infinity(), 0x7C00},
        {-std::numeric_limits<float>::infinity(), 0xFC00},
    };
    for (const auto& c : cases) EXPECT_EQ(HalfTypeHelper::Convert(c.in), c.out) << c.in;
    const uint16_t nan = HalfTypeHelper::Convert(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(nan & 0x7C00, 0x7C00);
    EXPECT_NE(nan & 0x03FF, 0);
    // A NaN whose payload lives only in the low bits stays a NaN.
    EXPECT_NE(HalfTypeHelper::Convert(std::bit_cast<int32_t>(0x7F800001u)) & 0x03FF, 0);
    EXPECT_EQ(HalfTypeHelper::Convert(std::bit_cast<int32_t>(1.0f)), 0x3C00);
}

TEST(HalfTypeHelper, HalfToFloatTable) {
    struct Case {
        uint16_t in;
        float out;
    };
    // For 0x3555 the exponent field is 13 and the mantissa 341, which gives 2^(13-15) * (1 +
    // 341/1024) = 0.333251953125.
    const Case cases[] = {
        {0x3C00, 1.0f},
        {0xC000, -2.0f},
        {0x7BFF, 65504.0f},
        {0x0400, std::ldexp(1.0f, -14)},
        {0x0001, std::ldexp(1.0f, -24)},
        {0x03FF, std::ldexp(1023.0f, -24)},
        {0x3555, 0.333251953125f},
    };
    for (const auto& c : cases) EXPECT_EQ(HalfTypeHelper::Convert(c.in), c.out) << c.in;
    // -0.0f == 0.0f holds, so only the bits show that the sign survived.
    EXPECT_EQ(std::bit_cast<uint32_t>(HalfTypeHelper::Convert(uint16_t{0x8000})), 0x80000000u);
    EXPECT_EQ(HalfTypeHelper::Convert(uint16_t{0x7C00}), std::numeric_limits<float>::infinity());
    EXPECT_EQ(HalfTypeHelper::Convert(uint16_t{0xFC00}), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(HalfTypeHelper::Convert(uint16_t{0x7E00})));
    EXPECT_TRUE(std::isnan(HalfTypeHelper::Convert(uint16_t{0x7C01})));
}

TEST(HalfTypeHelper, EveryFiniteHalfRoundTrips) {
    for (uint32_t h = 0; h <= 0xFFFF; ++h) {
        if ((h & 0x7C00) == 0x7C00 && (h & 0x3FF) != 0) continue;  // NaNs checked above
        const auto half = static_cast<uint16_t>(h);
        ASSERT_EQ(HalfTypeHelper::Convert(HalfTypeHelper::Convert(half)), half) << h;
    }
}

}  // namespace
