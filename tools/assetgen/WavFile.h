#pragma once
// Mono 16-bit PCM WAV files: writing them, reading the ones the speech
// synthesiser writes (8/16-bit PCM, any channel count, mixed down to mono),
// and levelling a recorded line: silence trimmed from both ends, resampled to
// the wanted rate, scaled to a peak, with short fades at the cuts.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tools::assetgen {

struct Pcm {
    int32_t rate = 22050;
    std::vector<int16_t> samples;
};

// The samples as a mono 16-bit PCM WAV file.
std::vector<uint8_t> wavBytes(const std::vector<int16_t>& samples, int32_t rate);
// Throws RecipeError with the reason when the bytes are no PCM WAV.
Pcm readWav(std::span<const uint8_t> bytes);
// Throws RecipeError when nothing but silence is left.
Pcm level(const Pcm& in, int32_t rate, double peak);

} // namespace tools::assetgen
