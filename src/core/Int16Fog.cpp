/*
 * Splits the value so that 0x1234 is held as 0x00, 0x12, 0x34: Value() then gives 0x1200, while
 * toInt16() rebuilds 0x1234 from the last two bytes.
 */
#include "src/core/Int16Fog.h"

Int16Fog::Int16Fog(int16_t value) {
    const auto u = static_cast<uint16_t>(value);
    bytes_[0] = 0;
    bytes_[1] = static_cast<uint8_t>(u >> 8);
    bytes_[2] = static_cast<uint8_t>(u);
}

int16_t Int16Fog::Value() const {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes_[0] | bytes_[1] << 8));
}

int16_t Int16Fog::toInt16() const {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes_[2] | bytes_[1] << 8));
}

std::string Int16Fog::ToString() const { return std::to_string(toInt16()); }
