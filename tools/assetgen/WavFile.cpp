/*
 * Turns samples into WAV bytes and back, and prepares a spoken line for the game. A typical path
 * is readWav, which walks the chunks and mixes to mono, then level, which trims, resamples and
 * scales, then wavBytes on the result. Pcm carries the samples and their rate between the steps,
 * and no state outlives a call. Input that cannot be used ends in a RecipeError, so a caller gets
 * either a full Pcm or an exception.
 */
#include "tools/assetgen/WavFile.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/SoundRecipe.h"

namespace tools::assetgen {

namespace {

// Reads without a bounds check, so callers first make sure that at + bytes lies inside the buffer.
uint32_t le(std::span<const uint8_t> b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

} // namespace

std::vector<uint8_t> wavBytes(const std::vector<int16_t>& samples, int32_t rate) {
    std::vector<uint8_t> b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // Three samples give 6 data bytes, a RIFF size of 42 (it leaves out its own first 8 bytes) and
    // a file of 50 bytes.
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put(36 + dataBytes, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<uint32_t>(rate), 4);
    // Bytes per second: one channel of two bytes, so 22050 Hz gives 44100.
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (int16_t s : samples)
        put(static_cast<uint16_t>(s), 2);
    return b;
}

Pcm readWav(std::span<const uint8_t> b) {
    // The length test has to come first, because le would read past a shorter buffer.
    if (b.size() < 12 || le(b, 0, 4) != 0x46464952u || le(b, 8, 4) != 0x45564157u) // "RIFF", "WAVE"
        throw RecipeError("not a WAV file");
    int channels = 0, bits = 0;
    Pcm pcm;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const uint32_t id = le(b, at, 4);
        // A streamed file may leave its data size unset: the data then runs to the end.
        std::size_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the buffer, so this subtraction cannot wrap, and
        // later reads may rely on size.
        if (size > b.size() - body)
            size = b.size() - body;
        if (id == 0x20746d66u) { // "fmt "
            // The fields read below end at byte 16 of the chunk, which is why a shorter one is
            // refused.
            if (size < 16 || le(b, body, 2) != 1)
                throw RecipeError("not PCM");
            channels = static_cast<int>(le(b, body + 2, 2));
            pcm.rate = static_cast<int32_t>(le(b, body + 4, 4));
            bits = static_cast<int>(le(b, body + 14, 2));
            if (channels < 1 || (bits != 8 && bits != 16) || pcm.rate < 4000 || pcm.rate > 192000)
                throw RecipeError("unsupported format (" + std::to_string(channels) + " channels, " +
                                  std::to_string(bits) + " bits, " + std::to_string(pcm.rate) + " Hz)");
            haveFormat = true;
        } else if (id == 0x61746164u) { // "data"
            if (!haveFormat)
                throw RecipeError("data before format");
            const std::size_t frame = static_cast<std::size_t>(channels) * (bits / 8);
            // Counts whole frames only: 7 bytes of 16-bit stereo hold one 4-byte frame, and the
            // rest is dropped.
            for (std::size_t f = 0; (f + 1) * frame <= size; ++f) {
                int sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const std::size_t s = body + f * frame + static_cast<std::size_t>(c) * (bits / 8);
                    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                    // 255 becomes 32512.
                    sum +=
                        bits == 16 ? static_cast<int16_t>(le(b, s, 2)) : (static_cast<int>(b[s]) - 128) * 256;
                }
                // The average of 16-bit values fits 16 bits again, so the cast loses nothing.
                pcm.samples.push_back(static_cast<int16_t>(sum / channels));
            }
            return pcm;
        }
        // Chunks start at even offsets, so a 5-byte chunk is followed by one padding byte.
        at = body + size + (size & 1);
    }
    throw RecipeError("no sound data");
}

Pcm level(const Pcm& in, int32_t rate, double peak) {
    // Trim what lies below a whisper at both ends.
    constexpr int kSilence = 160;
    std::size_t first = 0, last = in.samples.size();
    while (first < last && std::abs(in.samples[first]) < kSilence)
        ++first;
    while (last > first && std::abs(in.samples[last - 1]) < kSilence)
        --last;
    if (first == last)
        throw RecipeError("nothing but silence");
    // Resample linearly to the wanted rate.
    const double ratio = static_cast<double>(in.rate) / rate;
    // Rounded down so that the last position read stays before `last`: 1000 samples from 44100 to
    // 22050 Hz give 500.
    const auto count = static_cast<std::size_t>(static_cast<double>(last - first) / ratio);
    std::vector<double> x(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = first + i * ratio;
        const auto k = static_cast<std::size_t>(at);
        // At the trimmed end there is no right neighbour, so the sample stands in for it. Position
        // 10.25 between 100 and 200 gives 125.
        const double a = in.samples[k], b = k + 1 < last ? in.samples[k + 1] : a;
        x[i] = (a + (b - a) * (at - static_cast<double>(k))) / 32768.0;
    }
    // Short fades at the cuts, a little air after the last word, then the peak.
    const std::size_t fade = std::min<std::size_t>(count / 2, static_cast<std::size_t>(rate * 0.005));
    for (std::size_t i = 0; i < fade; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(fade);
        x[i] *= g;
        x[count - 1 - i] *= g;
    }
    x.resize(count + static_cast<std::size_t>(rate * 0.05), 0.0);
    double loudest = 0;
    for (double v : x)
        loudest = std::max(loudest, std::abs(v));
    Pcm out;
    out.rate = rate;
    out.samples.reserve(x.size());
    // The peak is measured after the fades. A loudest value of 0.5 with peak 0.9 gives a gain of
    // 1.8 and a top sample of 29490; a peak above 1 would not fit 16 bits.
    for (double v : x)
        out.samples.push_back(static_cast<int16_t>(std::lround(v * (peak / loudest) * 32767.0)));
    return out;
}

} // namespace tools::assetgen
