#pragma once
// The wind's flags (a round-factor row's WindRate) and its strength classes.

#include <cstdint>

// Flag values of WindRate.
enum class WindAttri : int32_t {
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 8,
    AnyAngle = 16,
    PowerStep_0_5 = 32,
};

// The strength class of a shown wind.
enum class WindPower : int32_t {
    None = 0,
    Weak = 1,
    Strong = 2,
};

class WindDirAttriExt {
public:
    // True when every bit of `test` is set in `flag`.
    static bool check(int32_t flag, int32_t test) { return (flag & test) == test; }
    static bool check(int32_t flag, WindAttri test) { return check(flag, static_cast<int32_t>(test)); }
};
