/*
 * Builds each output frame by blending the two input frames around its scaled position, one
 * channel at a time, and keeps nothing between calls.
 */
#include "engine/audio/Resample.h"

#include <cmath>

namespace engine::audio {

std::vector<int16_t> resampleS16(std::span<const int16_t> in, int channels, float pitch) {
    if (channels <= 0 || !(pitch > 0.0f) || !std::isfinite(pitch))
        return {in.begin(), in.end()};
    const std::size_t ch = static_cast<std::size_t>(channels);
    const std::size_t frames = in.size() / ch;
    // Rounds down so no read starts past the input: 5 frames at pitch 2 give 2, taken from frames
    // 0 and 2.
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / pitch));
    std::vector<int16_t> out(outFrames * ch);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double pos = static_cast<double>(f) * pitch;
        const auto i = static_cast<std::size_t>(pos);
        const double frac = pos - static_cast<double>(i);
        // The last frame has no successor and blends with itself.
        const std::size_t j = i + 1 < frames ? i + 1 : i;
        for (std::size_t c = 0; c < ch; ++c) {
            const double a = in[i * ch + c];
            const double b = in[j * ch + c];
            out[f * ch + c] = static_cast<int16_t>(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

} // namespace engine::audio
