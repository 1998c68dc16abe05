#pragma once
// Pitch by resampling: a clip played at pitch p is read p times as fast, so
// it sounds p times as high and lasts 1/p as long.

#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio {

// Interleaved 16-bit frames of `channels` samples, read at `pitch` times the
// speed with linear interpolation. A pitch that is not positive and finite,
// or no channels, gives a copy of the input.
std::vector<int16_t> resampleS16(std::span<const int16_t> in, int channels, float pitch);

} // namespace engine::audio
