#include "src/core/Int32Fog.h"

// Arrangement: plain byte 0 (lowest) goes to Byte6, plain byte 2 to Byte5;
// Byte1 and Byte3 are blanked; plain bytes 1 and 3 stay in place.

Int32Fog::Int32Fog(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    bytes_[0] = 0;
    bytes_[1] = static_cast<uint8_t>(u >> 8);
    bytes_[2] = 0;
    bytes_[3] = static_cast<uint8_t>(u >> 24);
    bytes_[4] = static_cast<uint8_t>(u >> 16);
    bytes_[5] = static_cast<uint8_t>(u);
}

Int32Fog Int32Fog::fromStored(int32_t value, uint8_t byte5, uint8_t byte6) {
    Int32Fog f;
    const auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) f.bytes_[static_cast<size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
    f.bytes_[4] = byte5;
    f.bytes_[5] = byte6;
    return f;
}

int32_t Int32Fog::Value() const {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes_[static_cast<size_t>(i)]) << (8 * i);
    return static_cast<int32_t>(u);
}

int32_t Int32Fog::toInt32() const {
    // The moved bytes are put back only into this local copy, so the stored
    // form is the same before and after a read.
    const uint32_t u = static_cast<uint32_t>(bytes_[5]) | static_cast<uint32_t>(bytes_[1]) << 8 |
                       static_cast<uint32_t>(bytes_[4]) << 16 | static_cast<uint32_t>(bytes_[3]) << 24;
    return static_cast<int32_t>(u);
}

std::string Int32Fog::ToString() const { return std::to_string(toInt32()); }
