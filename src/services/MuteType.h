#pragma once
// The mute flags kept in the player record's `mute`, and the flag arithmetic
// on them. A stored value that is no MuteType (outside 0..3) counts as None.

#include <cstdint>

enum class MuteType : int16_t { None = 0, BG = 1, SoundEff = 2, ALL = 3 };

class MuteTypeCls {
public:
    // (flags AND totest) == totest.
    static constexpr bool check(MuteType flags, MuteType totest) {
        return (bits(flags) & bits(totest)) == bits(totest);
    }
    static constexpr MuteType set(MuteType flags, MuteType totest) {
        return static_cast<MuteType>(bits(flags) | bits(totest));
    }
    static constexpr MuteType clear(MuteType flags, MuteType totest) {
        return static_cast<MuteType>(bits(flags) & ~bits(totest));
    }
    // The stored 16-bit value as flags; one that is no MuteType is None.
    static constexpr MuteType fromStored(int32_t stored) {
        return stored >= 0 && stored <= 3 ? static_cast<MuteType>(stored) : MuteType::None;
    }

private:
    static constexpr int32_t bits(MuteType m) { return static_cast<int32_t>(m); }
};
