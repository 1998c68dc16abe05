#pragma once
// A 16-bit integer kept scrambled in memory: its low byte is moved into the
// spare byte and its place in `Value` blanked.

#include <array>
#include <cstdint>
#include <string>

class Int16Fog {
public:
    Int16Fog() : Int16Fog(int16_t{0}) {}
    explicit Int16Fog(int16_t value);

    int16_t toInt16() const;
    explicit operator int16_t() const { return toInt16(); }
    std::string ToString() const;

    int16_t Value() const;
    uint8_t Byte1() const { return bytes_[0]; }
    uint8_t Byte2() const { return bytes_[1]; }
    uint8_t Byte3() const { return bytes_[2]; }

    friend bool operator==(const Int16Fog& a, const Int16Fog& b) { return a.bytes_ == b.bytes_; }

private:
    std::array<uint8_t, 3> bytes_{};
};
