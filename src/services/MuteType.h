#pragma once
// The mute flags kept in the player record's `mute`.

#include <cstdint>

enum class MuteType : int16_t { None = 0, BG = 1, SoundEff = 2, ALL = 3 };
