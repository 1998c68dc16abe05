#pragma once
// Conversion between 32-bit floats and IEEE 754 binary16 half floats.

#include <cstdint>

namespace PackedVector {

class HalfTypeHelper {
public:
    // Round to nearest, ties to even; overflow gives a signed infinity,
    // underflow a signed zero, NaN stays NaN (payload shifted down, nonzero).
    static uint16_t Convert(float f);
    // The same on a float's bit pattern given as an integer.
    static uint16_t Convert(int32_t bits);
    // Exact widening; subnormals normalised, infinities and NaNs kept.
    static float Convert(uint16_t value);
};

}  // namespace PackedVector
