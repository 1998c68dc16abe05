/*
 * Converts between the two float formats with integer operations on the bit patterns. Narrowing
 * splits off the sign, then picks a path by the size of the remaining bits, which order the same
 * way as the magnitudes. Widening is exact, so it needs no rounding.
 */
#include "src/core/HalfTypeHelper.h"

#include <bit>

namespace PackedVector {

namespace {

constexpr uint32_t kFloatExpMask = 0x7F800000u;
constexpr uint32_t kHalfInf = 0x7C00u;

uint16_t infOrNaN(uint32_t sign, uint32_t absBits) {
    if (absBits == kFloatExpMask) return static_cast<uint16_t>(sign | kHalfInf);
    uint32_t mant = (absBits >> 13) & 0x3FFu;
    // The shift can drop all set payload bits, and a zero mantissa would read as infinity.
    if (mant == 0) mant = 1;  // keep it a NaN
    return static_cast<uint16_t>(sign | kHalfInf | mant);
}

uint16_t normal(uint32_t sign, uint32_t absBits) {
    // Rebias the exponent (127 -> 15), then round the mantissa to 10 bits.
    uint32_t v = absBits - (112u << 23);
    const uint32_t lsb = (v >> 13) & 1u;
    // Adds just under half a unit, plus one if the kept part is odd, so a tie goes to even. A
    // carry out of the mantissa correctly raises the exponent.
    v += 0xFFFu + lsb;
    return static_cast<uint16_t>(sign | (v >> 13));
}

uint16_t subnormal(uint32_t sign, uint32_t absBits) {
    const uint32_t e = absBits >> 23;
    const uint32_t m = (absBits & 0x7FFFFFu) | 0x800000u;
    // For 2^-24 the exponent field is 103, so the shift is 23 and the result is 1, the smallest
    // half.
    const uint32_t shift = 126u - e;  // 14..24
    uint32_t q = m >> shift;
    const uint32_t rem = m & ((1u << shift) - 1u);
    const uint32_t half = 1u << (shift - 1u);
    // Rounding up may reach 0x400, which is already the right encoding of the smallest normal
    // half.
    if (rem > half || (rem == half && (q & 1u))) ++q;
    return static_cast<uint16_t>(sign | q);
}

}  // namespace

uint16_t HalfTypeHelper::Convert(int32_t bits) {
    const auto x = static_cast<uint32_t>(bits);
    const uint32_t sign = (x >> 16) & 0x8000u;
    const uint32_t absBits = x & 0x7FFFFFFFu;
    if (absBits >= kFloatExpMask) return infOrNaN(sign, absBits);
    // 65520 lies midway between 65504, the largest half, and 65536; the tie goes up.
    if (absBits >= 0x477FF000u) return static_cast<uint16_t>(sign | kHalfInf);  // >= 65520
    if (absBits >= 0x38800000u) return normal(sign, absBits);                   // >= 2^-14
    if (absBits < 0x33000000u) return static_cast<uint16_t>(sign);              // < 2^-25
    return subnormal(sign, absBits);
}

uint16_t HalfTypeHelper::Convert(float f) { return Convert(std::bit_cast<int32_t>(f)); }

float HalfTypeHelper::Convert(uint16_t value) {
    const uint32_t sign = static_cast<uint32_t>(value & 0x8000u) << 16;
    const uint32_t exp = (value >> 10) & 0x1Fu;
    uint32_t mant = value & 0x3FFu;
    uint32_t bits;
    if (exp == 0) {
        if (mant == 0) {
            bits = sign;
        } else {
            int32_t e = -14;
            // Ends because the mantissa is nonzero: for 1 it shifts ten times, leaving e at -24.
            while ((mant & 0x400u) == 0) {
                mant <<= 1;
                --e;
            }
            mant &= 0x3FFu;
            bits = sign | static_cast<uint32_t>(e + 127) << 23 | mant << 13;
        }
    } else if (exp == 0x1F) {
        bits = sign | kFloatExpMask | mant << 13;  // infinity or NaN, as IEEE 754 asks
    } else {
        bits = sign | (exp + 112u) << 23 | mant << 13;
    }
    return std::bit_cast<float>(bits);
}

}  // namespace PackedVector
