#pragma once
// A 32-bit integer kept scrambled in memory: two of its bytes are moved into
// spare bytes and their places in `Value` blanked. The stored form ("Value",
// "Byte1".."Byte6") is what the local user record saves, so the arrangement
// must never change between versions.

#include <array>
#include <cstdint>
#include <string>

class Int32Fog {
public:
    Int32Fog() : Int32Fog(0) {}
    Int32Fog(int32_t value);  // NOLINT: implicit, as the plain number converts freely
    // Rebuilds the wrapper from its saved fields; Byte1..Byte4 are part of `value`.
    static Int32Fog fromStored(int32_t value, uint8_t byte5, uint8_t byte6);

    int32_t toInt32() const;
    operator int32_t() const { return toInt32(); }  // NOLINT: implicit by design
    std::string ToString() const;

    // The stored (scrambled) fields.
    int32_t Value() const;
    uint8_t Byte1() const { return bytes_[0]; }
    uint8_t Byte2() const { return bytes_[1]; }
    uint8_t Byte3() const { return bytes_[2]; }
    uint8_t Byte4() const { return bytes_[3]; }
    uint8_t Byte5() const { return bytes_[4]; }
    uint8_t Byte6() const { return bytes_[5]; }

    friend bool operator==(const Int32Fog& a, const Int32Fog& b) { return a.bytes_ == b.bytes_; }

private:
    std::array<uint8_t, 6> bytes_{};
};
