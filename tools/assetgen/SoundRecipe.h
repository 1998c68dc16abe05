#pragma once
// The `sound` recipe of the asset generator: a small synthesiser whose output
// is a mono 16-bit PCM WAV. A recipe mixes layers; each layer is a tone, a
// list of notes, noise, or a pattern sequence played by a named instrument,
// with its own start, length, gain, envelope and effects, under a master
// chain of effects and a master gain. Seeded, so a recipe gives the same
// bytes every time.
//
//   { "seconds": 4, "rate": 22050, "seed": 3, "gain": 0.8, "peak": 0.9,
//     "loop": true, "seam": "fade", "loopFade": 0.2,
//     "effects": [ { "type": "reverb", "size": 0.5, "mix": 0.2 } ],
//     "layers": [
//       { "type": "tone", "wave": "saw", "freq": 220, "to": 110, "curve": "exp",
//         "start": 0, "length": 1, "gain": 0.5, "attack": 0.01, "decay": 0.3, "sustain": 0.2,
//         "release": 0.2, "tremolo": 4, "detune": 8, "fmRatio": 2, "fmIndex": 1.5,
//         "bend": -12, "bendTime": 0.1,
//         "effects": [ { "type": "lowpass", "freq": 2000, "to": 300, "q": 2 } ] },
//       { "type": "notes", "wave": "triangle", "notes": [["A4", 0, 0.5], [523.25, 0.5, 0.5, 0.8]] },
//       { "type": "noise", "color": "pink", "smooth": 0.5, "gain": 0.3 },
//       { "type": "pattern", "instrument": "bass", "sequence": ["a", "a", "b"] } ],
//     "tempo": 120, "stepsPerBeat": 4,
//     "instruments": { "bass": { "wave": "square", "decay": 0.2, "gain": 0.4 } },
//     "patterns": { "a": { "steps": 16, "notes": [["C2", 0, 2], ["G2", 8, 2, 0.7]] } } }
//
// Notes are [pitch, start, length(, velocity)]: the pitch a frequency in Hz or
// a name ("C4", "F#3", "Bb2"; A4 = 440 Hz); in "notes" layers start and length
// are seconds, in patterns steps of the tempo's grid. A recipe with a tempo and
// no "seconds" lasts as long as its longest sequence. Effects: "lowpass",
// "highpass", "bandpass" (freq, to, q), "delay" (time, feedback, mix),
// "reverb" (size, damp, mix), "drive" (amount).
//
// A looping sound gets seamless ends: "seam": "fade" cross-fades its head with
// what follows its end; "wrap" (for music) adds what rings on past the end
// onto the head, as a player looping it would hear it. "peak" scales the mix
// so its loudest sample has that level; a mix that would clip is an error.
// Unknown keys, wrong types and values out of range are errors that name the key.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "tools/assetgen/SoundDsp.h"

namespace tools::assetgen {

class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Note {
    double freq = 0, start = 0, length = 0, velocity = 1;
};

// A sound source with its envelope and effects: a layer, or an instrument
// that patterns play.
struct Voice {
    bool noise = false;
    Wave wave = Wave::Sine;
    NoiseColor color = NoiseColor::White;
    double gain = 1, attack = 0.005, decay = 0, sustain = 0, release = 0.02;
    double smooth = 0;   // noise: one-pole low-pass, 0 (none) .. 0.999
    double tremolo = 0;  // Hz of a gentle volume swell, 0: none
    double detune = 0;   // cents between two oscillators, 0: one
    double fmRatio = 0;  // a sine modulator at freq × ratio, 0: none
    double fmIndex = 0;  // its depth
    double bend = 0;     // semitones the pitch glides by ..
    double bendTime = 0; // .. over this many seconds (0: the whole span)
    std::vector<Effect> effects;
};

struct Layer {
    enum class Kind { Tone, Notes, Noise, Pattern } kind = Kind::Tone;
    Voice voice;
    double freq = 440, to = -1; // to < 0: no sweep
    bool expSweep = false;
    std::vector<Note> notes;
    double start = 0, length = -1; // length < 0: to the end
    std::string instrument;        // Pattern
    std::vector<std::string> sequence;
};

struct Pattern {
    int32_t steps = 16;
    std::vector<Note> notes; // start and length in steps
};

struct SoundRecipe {
    enum class Seam { Fade, Wrap };
    int32_t rate = 22050;
    double seconds = 1;
    uint32_t seed = 1;
    double gain = 0.8;
    double peak = 0; // 0: no normalising
    bool loop = false;
    Seam seam = Seam::Fade;
    double loopFade = 0.1;
    double tempo = 0; // beats a minute; 0: no patterns
    int32_t stepsPerBeat = 4;
    std::map<std::string, Voice> instruments;
    std::map<std::string, Pattern> patterns;
    std::vector<Layer> layers;
    std::vector<Effect> effects;

    // Throws RecipeError naming the key and the reason.
    static SoundRecipe parse(const engine::io::json::Json& recipe);
    // Throws RecipeError when the mix clips.
    std::vector<int16_t> render() const;
    double stepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
};

// The frequency of a note name ("A4", "C#3", "Eb5"); throws RecipeError.
double noteFrequency(const std::string& name);

} // namespace tools::assetgen
