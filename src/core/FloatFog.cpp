/*
 * XORs a float's bits with the mask on construction and again on reading, which restores every bit
 * exactly.
 */
#include "src/core/FloatFog.h"

#include <bit>

#include <fmt/format.h>

FloatFog::FloatFog(float value) : encryValue_(std::bit_cast<uint32_t>(value) ^ Crypto) {}

FloatFog::operator float() const { return std::bit_cast<float>(encryValue_ ^ Crypto); }

std::string FloatFog::ToString() const { return fmt::format("{}", static_cast<float>(*this)); }
