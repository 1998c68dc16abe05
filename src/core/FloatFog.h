#pragma once
// A float kept in memory as its bit pattern combined with a fixed mask.

#include <cstdint>
#include <string>

class FloatFog {
public:
    static constexpr uint32_t Crypto = 0x5A3C96E1u;

    FloatFog() : FloatFog(0.0f) {}
    FloatFog(float value);  // NOLINT: implicit by design

    operator float() const;  // NOLINT: implicit by design
    std::string ToString() const;

    uint32_t encryValue() const { return encryValue_; }

private:
    uint32_t encryValue_ = 0;
};
