#pragma once
// The `sound` recipe of the asset generator: a mono 16-bit PCM WAV mixed
// from layers of tones, note sequences and noise, each with its own start,
// length, gain and attack/release envelope, under a master gain. Seeded, so
// a recipe gives the same bytes every time. A looping sound gets
// loop-friendly ends: its head is cross-faded with what follows its end, so
// the last sample runs on into the first.
//
//   { "seconds": 4, "rate": 22050, "seed": 3, "gain": 0.8, "loop": true, "loopFade": 0.2,
//     "layers": [
//       { "type": "tone", "wave": "sine", "freq": 220, "to": 110, "start": 0, "length": 1,
//         "gain": 0.5, "attack": 0.01, "release": 0.2, "tremolo": 4 },
//       { "type": "notes", "wave": "triangle", "notes": [[440, 0, 0.5], [523.25, 0.5, 0.5]] },
//       { "type": "noise", "color": "brown", "smooth": 0.9, "gain": 0.3 } ] }
//
// Unknown keys, wrong types and values out of range are errors that name the key.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace tools::assetgen {

class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Note {
    double freq = 0, start = 0, length = 0;
};

struct Layer {
    enum class Kind { Tone, Notes, Noise } kind = Kind::Tone;
    enum class Wave { Sine, Square, Triangle, Saw } wave = Wave::Sine;
    enum class Color { White, Brown } color = Color::White;
    double freq = 440, to = -1; // to < 0: no sweep
    std::vector<Note> notes;
    double start = 0, length = -1; // length < 0: to the end
    double gain = 1, attack = 0.005, release = 0.02;
    double smooth = 0;  // noise: one-pole low-pass, 0 (none) .. 0.999
    double tremolo = 0; // Hz of a gentle volume swell, 0: none
};

struct SoundRecipe {
    int32_t rate = 22050;
    double seconds = 1;
    uint32_t seed = 1;
    double gain = 0.8;
    bool loop = false;
    double loopFade = 0.1;
    std::vector<Layer> layers;

    // Throws RecipeError naming the key and the reason.
    static SoundRecipe parse(const engine::io::json::Json& recipe);
    std::vector<int16_t> render() const;
};

// The samples as a mono 16-bit PCM WAV file.
std::vector<uint8_t> wavBytes(const std::vector<int16_t>& samples, int32_t rate);

} // namespace tools::assetgen
