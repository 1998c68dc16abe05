/*
 * Turns a JSON recipe into 16-bit samples in two stages. SoundRecipe::parse fills the recipe
 * through tables that map each key to a reader, throws RecipeError with the path of a bad key, and
 * then checks what ties keys together, such as pattern names and the length. render relies on
 * those checks: it draws each layer into its own track with addSpan, adds it to the mix through
 * mixIn, closes the loop or fades the end, and scales the result. One seeded generator feeds all
 * noise, so the order of layers and notes shapes the samples.
 */
#include "tools/assetgen/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace tools::assetgen {

using engine::io::json::Json;

namespace {

using Reader = std::function<void(const Json&, const std::string&)>;
using Readers = std::map<std::string, Reader>;

// It never returns, so callers can use a value right after a failed check without an else branch.
[[noreturn]] void fail(const std::string& key, const std::string& reason) {
    throw RecipeError("\"" + key + "\": " + reason);
}

double number(const Json& v, const std::string& key, double lo, double hi) {
    if (!v.is_number())
        fail(key, "a number is expected");
    const double d = v.get<double>();
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // Both bounds are allowed.
    if (!(d >= lo && d <= hi))
        fail(key, "out of range " + std::to_string(lo) + " .. " + std::to_string(hi));
    return d;
}

template <typename E> E choice(const Json& v, const std::string& key, const std::map<std::string, E>& names) {
    if (!v.is_string())
        fail(key, "a name is expected");
    const auto it = names.find(v.get<std::string>());
    if (it == names.end())
        fail(key, "unknown name \"" + v.get<std::string>() + "\"");
    return it->second;
}

// Calls the reader of each key of obj; an unknown key is an error.
void fields(const Json& obj, const std::string& where, const Readers& readers) {
    if (!obj.is_object())
        fail(where.empty() ? "recipe" : where, "an object is expected");
    // Readers run in the order obj yields its keys, so none may count on another key having been
    // read. Checks that need two keys belong after this function returns.
    for (const auto& [key, value] : obj.items()) {
        // The name is the full path for error messages: where "layers[0]" and key "freq" give
        // "layers[0].freq".
        const std::string name = where.empty() ? key : where + "." + key;
        const auto it = readers.find(key);
        if (it == readers.end())
            fail(name, "unknown key");
        it->second(value, name);
    }
}

// The reader keeps a reference to out, so the target has to stay in place until the reader has
// run. On a bad value the target is left as it was.
Reader numberInto(double& out, double lo, double hi) {
    return [&out, lo, hi](const Json& v, const std::string& k) { out = number(v, k, lo, hi); };
}

// A list whose entries each go through `each` with their indexed key.
void list(const Json& v, const std::string& key, const char* what,
          const std::function<void(const Json&, const std::string&)>& each) {
    if (!v.is_array() || v.empty())
        fail(key, std::string("a non-empty list of ") + what + " is expected");
    for (std::size_t i = 0; i < v.size(); ++i)
        each(v[i], key + "[" + std::to_string(i) + "]");
}

// A string is taken as a note name and anything else has to be a frequency in hertz. Note names
// reach from about 15 to 8400 Hz, so they need no range check of their own.
double pitch(const Json& v, const std::string& key) {
    if (v.is_string()) {
        try {
            return noteFrequency(v.get<std::string>());
        } catch (const RecipeError& e) {
            // The error is thrown again so that the message also names the key where the note
            // stands.
            fail(key, e.what());
        }
    }
    return number(v, key, 1, 20000);
}

// [pitch, start, length(, velocity)]
Note parseNote(const Json& v, const std::string& key, double maxTime) {
    // The times have no unit here: a notes layer reads them as seconds and a pattern as steps. The
    // limit maxTime holds for start and length separately, not for their sum. Velocity is 1 if
    // left out.
    if (!v.is_array() || v.size() < 3 || v.size() > 4)
        fail(key, "[pitch, start, length] or [pitch, start, length, velocity] is expected");
    Note n{pitch(v[0], key), number(v[1], key, 0, maxTime), number(v[2], key, 0, maxTime), 1};
    if (v.size() == 4)
        n.velocity = number(v[3], key, 0, 1);
    return n;
}

Effect parseEffect(const Json& obj, const std::string& where) {
    // The settings of every kind are accepted, because "type" may come after them. For the same
    // reason "mix" is written to both the delay and the reverb; applyEffect later reads just the
    // settings of the chosen kind.
    Effect e;
    bool typed = false;
    fields(obj, where,
           {
               {"type",
                [&](const Json& v, const std::string& k) {
                    const std::string kind = choice<std::string>(v, k,
                                                                 {{"lowpass", "lowpass"},
                                                                  {"highpass", "highpass"},
                                                                  {"bandpass", "bandpass"},
                                                                  {"delay", "delay"},
                                                                  {"reverb", "reverb"},
                                                                  {"drive", "drive"}});
                    typed = true;
                    if (kind == "delay")
                        e.kind = Effect::Kind::Delay;
                    else if (kind == "reverb")
                        e.kind = Effect::Kind::Reverb;
                    else if (kind == "drive")
                        e.kind = Effect::Kind::Drive;
                    else
                        e.filter.kind = kind == "lowpass"    ? FilterSpec::Kind::Lowpass
                                        : kind == "highpass" ? FilterSpec::Kind::Highpass
                                                             : FilterSpec::Kind::Bandpass;
                }},
               {"freq", numberInto(e.filter.freq, 10, 20000)},
               {"to", numberInto(e.filter.to, 10, 20000)},
               {"q", numberInto(e.filter.q, 0.1, 30)},
               {"time", numberInto(e.delay.time, 0.001, 5)},
               {"feedback", numberInto(e.delay.feedback, 0, 0.95)},
               {"size", numberInto(e.reverb.size, 0, 1)},
               {"damp", numberInto(e.reverb.damp, 0, 0.99)},
               {"mix", [&](const Json& v,
                           const std::string& k) { e.delay.mix = e.reverb.mix = number(v, k, 0, 1); }},
               {"amount", numberInto(e.drive, 0.1, 50)},
           });
    if (!typed)
        fail(where + ".type", "missing");
    return e;
}

// The keys a layer and an instrument share: the sound source and its shaping.
Readers voiceReaders(Voice& voice) {
    // These readers point into voice, so it must not move or go out of scope before fields has
    // used them. Callers may add or replace keys in the returned map first.
    return {
        {"wave",
         [&](const Json& v, const std::string& k) {
             voice.wave = choice<Wave>(v, k,
                                       {{"sine", Wave::Sine},
                                        {"square", Wave::Square},
                                        {"triangle", Wave::Triangle},
                                        {"saw", Wave::Saw}});
         }},
        {"color",
         [&](const Json& v, const std::string& k) {
             voice.color = choice<NoiseColor>(
                 v, k,
                 {{"white", NoiseColor::White}, {"pink", NoiseColor::Pink}, {"brown", NoiseColor::Brown}});
         }},
        {"gain", numberInto(voice.gain, 0, 4)},
        {"attack", numberInto(voice.attack, 0, 60)},
        {"decay", numberInto(voice.decay, 0, 60)},
        {"sustain", numberInto(voice.sustain, 0, 1)},
        {"release", numberInto(voice.release, 0, 60)},
        {"smooth", numberInto(voice.smooth, 0, 0.999)},
        {"tremolo", numberInto(voice.tremolo, 0, 50)},
        {"detune", numberInto(voice.detune, 0, 100)},
        {"fmRatio", numberInto(voice.fmRatio, 0, 16)},
        {"fmIndex", numberInto(voice.fmIndex, 0, 20)},
        {"bend", numberInto(voice.bend, -48, 48)},
        {"bendTime", numberInto(voice.bendTime, 0, 60)},
        {"effects",
         [&](const Json& v, const std::string& k) {
             list(v, k, "effects",
                  [&](const Json& e, const std::string& ek) { voice.effects.push_back(parseEffect(e, ek)); });
         }},
    };
}

Voice parseInstrument(const Json& obj, const std::string& where) {
    Voice voice;
    Readers readers = voiceReaders(voice);
    // An instrument may leave out "type", unlike a layer; voice.noise then keeps its default.
    readers["type"] = [&](const Json& v, const std::string& k) {
        voice.noise = choice<bool>(v, k, {{"tone", false}, {"noise", true}});
    };
    fields(obj, where, readers);
    return voice;
}

Layer parseLayer(const Json& obj, const std::string& where) {
    Layer l;
    bool typed = false;
    Readers readers = voiceReaders(l.voice);
    readers["type"] = [&](const Json& v, const std::string& k) {
        l.kind = choice<Layer::Kind>(v, k,
                                     {{"tone", Layer::Kind::Tone},
                                      {"notes", Layer::Kind::Notes},
                                      {"noise", Layer::Kind::Noise},
                                      {"pattern", Layer::Kind::Pattern}});
        // addSpan looks at the voice's flag and not at the layer's kind, so the two are set
        // together.
        l.voice.noise = l.kind == Layer::Kind::Noise;
        typed = true;
    };
    readers["freq"] = [&](const Json& v, const std::string& k) { l.freq = pitch(v, k); };
    readers["to"] = [&](const Json& v, const std::string& k) { l.to = pitch(v, k); };
    readers["curve"] = [&](const Json& v, const std::string& k) {
        l.expSweep = choice<bool>(v, k, {{"linear", false}, {"exp", true}});
    };
    readers["start"] = numberInto(l.start, 0, 600);
    readers["length"] = numberInto(l.length, 0, 600);
    readers["notes"] = [&](const Json& v, const std::string& k) {
        list(v, k, "notes",
             [&](const Json& n, const std::string& nk) { l.notes.push_back(parseNote(n, nk, 600)); });
    };
    readers["instrument"] = [&](const Json& v, const std::string& k) {
        if (!v.is_string())
            fail(k, "a name is expected");
        l.instrument = v.get<std::string>();
    };
    readers["sequence"] = [&](const Json& v, const std::string& k) {
        list(v, k, "pattern names", [&](const Json& n, const std::string& nk) {
            if (!n.is_string())
                fail(nk, "a pattern name is expected");
            l.sequence.push_back(n.get<std::string>());
        });
    };
    fields(obj, where, readers);
    if (!typed)
        fail(where + ".type", "missing");
    // A notes layer without notes would be silent, so it is refused once the whole object has been
    // read.
    if (l.kind == Layer::Kind::Notes && l.notes.empty())
        fail(where + ".notes", "a notes layer needs notes");
    // Whether these names exist can't be told here, since the instruments and patterns may be read
    // later. SoundRecipe::parse looks them up at its end.
    if (l.kind == Layer::Kind::Pattern && (l.instrument.empty() || l.sequence.empty()))
        fail(where, "a pattern layer needs an instrument and a sequence");
    return l;
}

Pattern parsePattern(const Json& obj, const std::string& where) {
    Pattern p;
    fields(
        obj, where,
        {
            {"steps", [&](const Json& v,
                          const std::string& k) { p.steps = static_cast<int32_t>(number(v, k, 1, 1024)); }},
            {"notes",
             [&](const Json& v, const std::string& k) {
                 // The list may be empty, which is why list() is not used: a pattern without notes
                 // is a rest that still takes up its steps.
                 if (!v.is_array())
                     fail(k, "a list of notes is expected");
                 for (std::size_t i = 0; i < v.size(); ++i)
                     p.notes.push_back(parseNote(v[i], k + "[" + std::to_string(i) + "]", 1024));
             }},
        });
    // Checked after all keys, since "steps" may follow "notes". With 16 steps a note may start at
    // 15.5 but not at 16. Its length may run on past the pattern and sound over the next one.
    for (std::size_t i = 0; i < p.notes.size(); ++i)
        if (p.notes[i].start >= p.steps)
            fail(where + ".notes[" + std::to_string(i) + "]", "starts after the pattern's steps");
    return p;
}

// The envelope of a voice at t seconds into a note of `length` seconds.
double envelope(const Voice& v, double t, double length) {
    // The attack rises in a straight line to 1, then the level falls exponentially towards
    // sustain, with decay as the time constant. With attack 0.1, decay 0.2 and sustain 0.5, the
    // level at t = 0.3 is 0.5 + 0.5 * exp(-1), about 0.68. With no decay the level stays at 1 and
    // sustain has no effect.
    double e = 1;
    if (v.attack > 0 && t < v.attack)
        e = t / v.attack;
    else if (v.decay > 0)
        e = v.sustain + (1 - v.sustain) * std::exp(-(t - v.attack) / v.decay);
    // The release takes up the last part of the note's length instead of adding to it: for a 1
    // second note with release 0.2, t = 0.9 is scaled by 0.5. It multiplies the level so far, so a
    // note still in its attack fades out as well.
    if (v.release > 0 && length - t < v.release)
        e *= std::max(0.0, (length - t) / v.release);
    // The tremolo swings the level between 0.5 and 1, so it never makes a note louder.
    if (v.tremolo > 0)
        e *= 0.75 + 0.25 * std::sin(2 * std::numbers::pi * v.tremolo * t);
    return e;
}

// One stretch of sound, timed in seconds from the start of the track. A value of to that is zero
// or less means a steady pitch.
struct Span {
    double freq, to;
    bool expSweep;
    double start, length, velocity;
};

// Adds one note (or the whole of a tone or noise layer) of the voice, before
// its gain and effects, into `out`.
void addSpan(const Voice& v, const Span& s, int32_t rate, std::mt19937& random, std::vector<double>& out) {
    // Times are cut down to whole samples. They must not be negative, since a negative value can't
    // be converted to an unsigned count; the ranges set in parsing see to that.
    const auto first = static_cast<std::size_t>(s.start * rate);
    const auto count = static_cast<std::size_t>(s.length * rate);
    if (first >= out.size() || count == 0)
        return;
    // The part past the end of the track is dropped, but the sweep and the envelope still follow
    // the full length.
    const std::size_t end = std::min(out.size(), first + count);
    NoiseSource noise(v.color);
    // The second oscillator starts a quarter cycle ahead, so a detuned pair doesn't begin in step.
    double smoothed = 0, phase = 0, phase2 = 0.25, modPhase = 0;
    // Without a bend time the bend takes the whole note. The tiny floor keeps the division further
    // down from having a zero divisor.
    const double bendSpan = v.bendTime > 0 ? v.bendTime : std::max(s.length, 1e-9);
    // Detune is in cents, 1200 to the octave, and each oscillator takes half of it: 10 cents moves
    // one up by 5 and the other down by 5.
    const double spread = std::pow(2.0, v.detune / 2400.0);
    for (std::size_t i = 0; i < end - first; ++i) {
        const double t = static_cast<double>(i) / rate;
        double x;
        if (v.noise) {
            // A smooth of 0 passes the noise unchanged, and values near 1 make it duller and
            // quieter. Each sample takes one draw from the shared generator, so changing the
            // length of one noise span changes the noise in those after it.
            smoothed = v.smooth * smoothed + (1 - v.smooth) * noise.next(random);
            x = smoothed;
        } else {
            const double u = t / std::max(s.length, 1e-9);
            // Going from 200 to 800 Hz, the halfway point is 400 Hz with the exponential sweep and
            // 500 Hz with the linear one. The exponential form needs a start frequency above 0.
            double f = s.to <= 0    ? s.freq
                       : s.expSweep ? s.freq * std::pow(s.to / s.freq, u)
                                    : s.freq + (s.to - s.freq) * u;
            // The bend starts at the written pitch, reaches its full number of semitones after
            // bendSpan and stays there. A bend of 12 ends an octave up, at twice the frequency.
            if (v.bend != 0)
                f *= std::pow(2.0, v.bend / 12.0 * std::min(1.0, t / bendSpan));
            double fm = 0;
            if (v.fmRatio > 0) {
                // fmIndex is the peak shift in radians, and the division turns it into the cycles
                // that oscillator counts in: an index of 2 moves the phase by up to about 0.32
                // cycles.
                fm = v.fmIndex * std::sin(2 * std::numbers::pi * modPhase) / (2 * std::numbers::pi);
                modPhase += f * v.fmRatio / rate;
            }
            // The phase is summed step by step rather than worked out from t, so a moving pitch
            // doesn't make the wave jump.
            const double step = f / rate;
            if (v.detune > 0) {
                // The two are averaged, so detune doesn't raise the peak level.
                x = 0.5 * (oscillator(v.wave, phase + fm, step * spread) +
                           oscillator(v.wave, phase2 + fm, step / spread));
                phase += step * spread;
                phase2 += step / spread;
            } else {
                x = oscillator(v.wave, phase + fm, step);
                phase += step;
            }
        }
        // Samples are added, not stored, so overlapping notes in one track sound together.
        out[first + i] += x * envelope(v, t, s.length) * s.velocity;
    }
}

// A layer's own track through its effects, added into the mix at its gain.
void mixIn(std::vector<double>& track, const std::vector<const Voice*>& shapers, int32_t rate,
           std::vector<double>& mix) {
    // Shapers act in list order, so the first one's effects feed the second one's, while the gains
    // simply multiply: 0.5 and 0.8 give 0.4. The track is changed in place and has to be at least
    // as long as the mix.
    double gain = 1;
    for (const Voice* v : shapers) {
        for (const Effect& e : v->effects)
            applyEffect(e, track, rate);
        gain *= v->gain;
    }
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += gain * track[i];
}

double sequenceSteps(const SoundRecipe& r, const Layer& l) {
    double steps = 0;
    // at() throws on an unknown name, so parse checks the names before calling this.
    for (const std::string& name : l.sequence)
        steps += r.patterns.at(name).steps;
    return steps;
}

// The sequence's notes played by the instrument; then the instrument's and
// the layer's effects and gains act on the whole track.
void addPatternLayer(const SoundRecipe& r, const Layer& l, std::mt19937& random, std::vector<double>& mix) {
    const Voice& instrument = r.instruments.at(l.instrument);
    const double step = r.stepSeconds();
    // The track is as long as the whole mix, which lets long notes and echoes ring on past the
    // last pattern.
    std::vector<double> track(mix.size(), 0.0);
    double at = l.start;
    for (const std::string& name : l.sequence) {
        const Pattern& p = r.patterns.at(name);
        for (const Note& n : p.notes)
            addSpan(instrument, {n.freq, -1, false, at + n.start * step, n.length * step, n.velocity}, r.rate,
                    random, track);
        // Time moves on by the pattern's steps, not by its notes, so silence at the end of a
        // pattern keeps its place.
        at += p.steps * step;
    }
    // The instrument comes first, so its effects run before the layer's. Of the layer's own voice,
    // just the effects and gain are used here.
    mixIn(track, {&instrument, &l.voice}, r.rate, mix);
}

} // namespace

double noteFrequency(const std::string& name) {
    // Semitones from the A of the same octave. C stands below A because octave numbers change at
    // C.
    static const std::map<char, int> kSemitone = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                                  {'G', -2}, {'A', 0},  {'B', 2}};
    const auto bad = [&] {
        return RecipeError("\"" + name + "\" is no note name (e.g. \"A4\", \"C#3\", \"Bb2\")");
    };
    if (name.size() < 2 || !kSemitone.contains(name[0]))
        throw bad();
    // "C#3" adds up to -9 + 1 - 12 = -20 semitones from A4, which gives about 138.6 Hz.
    int semis = kSemitone.at(name[0]);
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semis += name[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one digit from 0 to 8 has to be left, so "A#", "A10" and "A9" are refused.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8')
        throw bad();
    semis += (name[at] - '4') * 12;
    return 440.0 * std::pow(2.0, semis / 12.0);
}

SoundRecipe SoundRecipe::parse(const Json& recipe) {
    SoundRecipe r;
    // Tells whether the length was given or still has to be worked out from the patterns.
    bool timed = false;
    fields(
        recipe, "",
        {
            {"rate", [&](const Json& v,
                         const std::string& k) { r.rate = static_cast<int32_t>(number(v, k, 8000, 48000)); }},
            {"seconds",
             [&](const Json& v, const std::string& k) {
                 r.seconds = number(v, k, 0.01, 120);
                 timed = true;
             }},
            {"seed",
             [&](const Json& v, const std::string& k) {
                 // A double holds every 32-bit integer exactly, so large seeds survive; a fraction
                 // is cut off.
                 r.seed = static_cast<uint32_t>(number(v, k, 0, 4294967295.0));
             }},
            {"gain", numberInto(r.gain, 0, 1)},
            {"peak", numberInto(r.peak, 0.05, 0.99)},
            {"loop",
             [&](const Json& v, const std::string& k) {
                 if (!v.is_boolean())
                     fail(k, "true or false is expected");
                 r.loop = v.get<bool>();
             }},
            {"seam",
             [&](const Json& v, const std::string& k) {
                 r.seam = choice<Seam>(v, k, {{"fade", Seam::Fade}, {"wrap", Seam::Wrap}});
             }},
            {"loopFade", numberInto(r.loopFade, 0.001, 10)},
            {"tempo", numberInto(r.tempo, 20, 400)},
            {"stepsPerBeat",
             [&](const Json& v, const std::string& k) {
                 r.stepsPerBeat = static_cast<int32_t>(number(v, k, 1, 16));
             }},
            {"instruments",
             [&](const Json& v, const std::string& k) {
                 if (!v.is_object())
                     fail(k, "an object of instruments is expected");
                 for (const auto& [name, obj] : v.items())
                     r.instruments[name] = parseInstrument(obj, k + "." + name);
             }},
            {"patterns",
             [&](const Json& v, const std::string& k) {
                 if (!v.is_object())
                     fail(k, "an object of patterns is expected");
                 for (const auto& [name, obj] : v.items())
                     r.patterns[name] = parsePattern(obj, k + "." + name);
             }},
            {"layers",
             [&](const Json& v, const std::string& k) {
                 list(v, k, "layers",
                      [&](const Json& l, const std::string& lk) { r.layers.push_back(parseLayer(l, lk)); });
             }},
            {"effects",
             [&](const Json& v, const std::string& k) {
                 list(v, k, "effects",
                      [&](const Json& e, const std::string& ek) { r.effects.push_back(parseEffect(e, ek)); });
             }},
        });
    if (r.layers.empty())
        fail("layers", "missing");
    // Links between sections can be checked only now that every key has been read. longest
    // collects the latest end among the pattern layers; other kinds don't count towards it.
    double longest = 0;
    for (std::size_t i = 0; i < r.layers.size(); ++i) {
        const Layer& l = r.layers[i];
        if (l.kind != Layer::Kind::Pattern)
            continue;
        const std::string key = "layers[" + std::to_string(i) + "]";
        // The tempo is checked before stepSeconds is used further down.
        if (r.tempo <= 0)
            fail("tempo", "a pattern layer needs a tempo");
        if (!r.instruments.contains(l.instrument))
            fail(key + ".instrument", "no instrument \"" + l.instrument + "\"");
        for (const std::string& name : l.sequence)
            if (!r.patterns.contains(name))
                fail(key + ".sequence", "no pattern \"" + name + "\"");
        // With steps of 0.125 seconds, a layer that starts at 1 and plays 32 steps ends at 1 + 4 =
        // 5 seconds. The names have been checked above, so the lookup in sequenceSteps can't fail.
        longest = std::max(longest, l.start + sequenceSteps(r, l) * r.stepSeconds());
    }
    // A length worked out from patterns obeys the same 120 second limit as a given one. Beyond it,
    // timed stays false and parsing fails below.
    if (!timed && longest > 0) {
        r.seconds = longest;
        timed = longest <= 120;
    }
    if (!timed)
        fail("seconds", "missing");
    // This keeps the blended head within the first half of the loop. For a 4 second sound, a
    // loopFade of exactly 2 still passes.
    if (r.loop && r.seam == Seam::Fade && r.loopFade * 2 > r.seconds)
        fail("loopFade", "longer than half the sound");
    return r;
}

std::vector<int16_t> SoundRecipe::render() const {
    const auto n = static_cast<std::size_t>(std::llround(seconds * rate));
    // A loop renders on past its end: the fade's blend or the tail that wraps onto the head.
    const double over = !loop ? 0 : seam == Seam::Fade ? loopFade : std::min(seconds, 4.0);
    // The mix holds n samples to keep and then this many extra ones, which are folded into the
    // head and not written out. Without a loop there are none.
    const auto extra = static_cast<std::size_t>(over * rate);
    std::vector<double> mix(n + extra, 0.0);
    const double total = static_cast<double>(mix.size()) / rate;
    std::mt19937 random(seed);
    // A layer that runs to the end stops there in a wrapping loop: only its
    // effects' tails ring on into the head.
    const double end = loop && seam == Seam::Wrap ? seconds : total;
    for (const Layer& l : layers) {
        // A negative length means up to the end. The max gives 0 for a layer that starts after the
        // end, and addSpan then adds nothing. Pattern and notes layers don't use this value.
        const double length = l.length < 0 ? std::max(0.0, end - l.start) : l.length;
        if (l.kind == Layer::Kind::Pattern) {
            addPatternLayer(*this, l, random, mix);
            continue;
        }
        // Each layer gets a track of its own, so that its effects don't touch the layers already
        // mixed.
        std::vector<double> track(mix.size(), 0.0);
        if (l.kind == Layer::Kind::Notes)
            for (const Note& note : l.notes)
                addSpan(l.voice, {note.freq, -1, false, l.start + note.start, note.length, note.velocity},
                        rate, random, track);
        else
            addSpan(l.voice, {l.freq, l.to, l.expSweep, l.start, length, 1}, rate, random, track);
        mixIn(track, {&l.voice}, rate, mix);
    }
    // The recipe's own effects run before the loop is closed, so their echoes in the extra part
    // are carried over the seam as well.
    for (const Effect& e : effects)
        applyEffect(e, mix, rate);
    // Without a loop extra is 0, so neither branch changes anything.
    if (seam == Seam::Fade) {
        for (std::size_t k = 0; k < extra; ++k) { // the head blends into what follows the end
            // At k = 0 the head becomes mix[n], the sample that follows mix[n - 1], so jumping
            // back to the start is seamless. The head's own sound is nearly all there is by the
            // end of the fade.
            const double t = static_cast<double>(k) / static_cast<double>(extra);
            mix[k] = mix[k] * t + mix[n + k] * (1 - t);
        }
    } else {
        for (std::size_t k = 0; k < extra; ++k) // what rings on past the end sounds over the head
            mix[k % n] += mix[n + k];
    }
    if (!loop) { // a sound cut short by its length ends without a click
        // The fade takes 10 ms, 480 samples at a rate of 48000, or a quarter of a very short
        // sound. It counts back from the last sample, which becomes 0. A fade of no samples skips
        // the loop, so nothing is divided by zero.
        const std::size_t fade = std::min<std::size_t>(n / 4, static_cast<std::size_t>(rate * 0.01));
        for (std::size_t k = 0; k < fade; ++k)
            mix[n - 1 - k] *= static_cast<double>(k) / static_cast<double>(fade);
    }
    // Measured after the seam and the fade, and over the first n samples alone, since just those
    // are written out.
    double loudest = 0;
    for (std::size_t i = 0; i < n; ++i)
        loudest = std::max(loudest, std::abs(mix[i]));
    // A peak above 0 takes the place of gain: with peak 0.9 and a loudest sample of 2.5, the scale
    // is 0.36. A silent mix falls back to gain, which avoids dividing by zero.
    const double scale = peak > 0 && loudest > 0 ? peak / loudest : gain;
    // A parsed peak is at most 0.99, so in a parsed recipe this concerns mixes scaled by gain.
    if (loudest * scale > 1.0)
        throw RecipeError("the mix clips (peak " + std::to_string(loudest * scale) +
                          "): lower \"gain\" or set \"peak\"");
    std::vector<int16_t> out(n);
    // The check above holds scaled samples within -1 to 1, so the rounded values fit into 16 bits.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<int16_t>(std::lround(mix[i] * scale * 32767.0));
    return out;
}

} // namespace tools::assetgen
