#include "tools/assetgen/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>

namespace tools::assetgen {

using engine::io::json::Json;

namespace {

[[noreturn]] void fail(const std::string& key, const std::string& reason) {
    throw RecipeError("\"" + key + "\": " + reason);
}

double number(const Json& v, const std::string& key, double lo, double hi) {
    if (!v.is_number())
        fail(key, "a number is expected");
    const double d = v.get<double>();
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
void fields(const Json& obj, const std::string& where,
            const std::map<std::string, std::function<void(const Json&, const std::string&)>>& readers) {
    if (!obj.is_object())
        fail(where, "an object is expected");
    for (const auto& [key, value] : obj.items()) {
        const std::string name = where.empty() ? key : where + "." + key;
        const auto it = readers.find(key);
        if (it == readers.end())
            fail(name, "unknown key");
        it->second(value, name);
    }
}

Layer parseLayer(const Json& obj, const std::string& where) {
    Layer l;
    bool typed = false;
    fields(obj, where,
           {
               {"type",
                [&](const Json& v, const std::string& k) {
                    l.kind = choice<Layer::Kind>(v, k,
                                                 {{"tone", Layer::Kind::Tone},
                                                  {"notes", Layer::Kind::Notes},
                                                  {"noise", Layer::Kind::Noise}});
                    typed = true;
                }},
               {"wave",
                [&](const Json& v, const std::string& k) {
                    l.wave = choice<Layer::Wave>(v, k,
                                                 {{"sine", Layer::Wave::Sine},
                                                  {"square", Layer::Wave::Square},
                                                  {"triangle", Layer::Wave::Triangle},
                                                  {"saw", Layer::Wave::Saw}});
                }},
               {"color",
                [&](const Json& v, const std::string& k) {
                    l.color = choice<Layer::Color>(
                        v, k, {{"white", Layer::Color::White}, {"brown", Layer::Color::Brown}});
                }},
               {"freq", [&](const Json& v, const std::string& k) { l.freq = number(v, k, 1, 20000); }},
               {"to", [&](const Json& v, const std::string& k) { l.to = number(v, k, 1, 20000); }},
               {"start", [&](const Json& v, const std::string& k) { l.start = number(v, k, 0, 600); }},
               {"length", [&](const Json& v, const std::string& k) { l.length = number(v, k, 0, 600); }},
               {"gain", [&](const Json& v, const std::string& k) { l.gain = number(v, k, 0, 4); }},
               {"attack", [&](const Json& v, const std::string& k) { l.attack = number(v, k, 0, 60); }},
               {"release", [&](const Json& v, const std::string& k) { l.release = number(v, k, 0, 60); }},
               {"smooth", [&](const Json& v, const std::string& k) { l.smooth = number(v, k, 0, 0.999); }},
               {"tremolo", [&](const Json& v, const std::string& k) { l.tremolo = number(v, k, 0, 50); }},
               {"notes",
                [&](const Json& v, const std::string& k) {
                    if (!v.is_array())
                        fail(k, "a list of [freq, start, length] is expected");
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        const std::string nk = k + "[" + std::to_string(i) + "]";
                        if (!v[i].is_array() || v[i].size() != 3)
                            fail(nk, "[freq, start, length] is expected");
                        l.notes.push_back({number(v[i][0], nk, 1, 20000), number(v[i][1], nk, 0, 600),
                                           number(v[i][2], nk, 0, 600)});
                    }
                }},
           });
    if (!typed)
        fail(where + ".type", "missing");
    if (l.kind == Layer::Kind::Notes && l.notes.empty())
        fail(where + ".notes", "a notes layer needs notes");
    return l;
}

double wave(Layer::Wave w, double phase) { // phase in cycles
    const double p = phase - std::floor(phase);
    switch (w) {
    case Layer::Wave::Sine:
        return std::sin(2 * std::numbers::pi * p);
    case Layer::Wave::Square:
        return p < 0.5 ? 1.0 : -1.0;
    case Layer::Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    default:
        return 2 * p - 1;
    }
}

// The attack/release envelope at t seconds into a span of `length`.
double envelope(const Layer& l, double t, double length) {
    double e = 1;
    if (l.attack > 0 && t < l.attack)
        e = t / l.attack;
    if (l.release > 0 && length - t < l.release)
        e = std::min(e, std::max(0.0, (length - t) / l.release));
    if (l.tremolo > 0)
        e *= 0.75 + 0.25 * std::sin(2 * std::numbers::pi * l.tremolo * t);
    return e;
}

void addTone(const Layer& l, double freq, double to, double start, double length, int32_t rate,
             std::vector<double>& out) {
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = to > 0 ? freq + (to - freq) * (t / std::max(length, 1e-9)) : freq;
        out[first + i] += l.gain * envelope(l, t, length) * wave(l.wave, phase);
        phase += f / rate;
    }
}

} // namespace

SoundRecipe SoundRecipe::parse(const Json& recipe) {
    SoundRecipe r;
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
                 r.seed = static_cast<uint32_t>(number(v, k, 0, 4294967295.0));
             }},
            {"gain", [&](const Json& v, const std::string& k) { r.gain = number(v, k, 0, 1); }},
            {"loop",
             [&](const Json& v, const std::string& k) {
                 if (!v.is_boolean())
                     fail(k, "true or false is expected");
                 r.loop = v.get<bool>();
             }},
            {"loopFade", [&](const Json& v, const std::string& k) { r.loopFade = number(v, k, 0.001, 10); }},
            {"layers",
             [&](const Json& v, const std::string& k) {
                 if (!v.is_array() || v.empty())
                     fail(k, "a non-empty list of layers is expected");
                 for (std::size_t i = 0; i < v.size(); ++i)
                     r.layers.push_back(parseLayer(v[i], k + "[" + std::to_string(i) + "]"));
             }},
        });
    if (!timed)
        fail("seconds", "missing");
    if (r.layers.empty())
        fail("layers", "missing");
    if (r.loop && r.loopFade * 2 > r.seconds)
        fail("loopFade", "longer than half the sound");
    return r;
}

std::vector<int16_t> SoundRecipe::render() const {
    const auto n = static_cast<std::size_t>(seconds * rate);
    const auto fade = loop ? static_cast<std::size_t>(loopFade * rate) : 0;
    std::vector<double> mix(n + fade, 0.0);
    const double total = static_cast<double>(mix.size()) / rate;
    std::mt19937 random(seed);
    for (const Layer& l : layers) {
        const double length = l.length < 0 ? total - l.start : l.length;
        switch (l.kind) {
        case Layer::Kind::Tone:
            addTone(l, l.freq, l.to, l.start, length, rate, mix);
            break;
        case Layer::Kind::Notes:
            for (const Note& note : l.notes)
                addTone(l, note.freq, -1, l.start + note.start, note.length, rate, mix);
            break;
        case Layer::Kind::Noise: {
            const auto first = static_cast<std::size_t>(l.start * rate);
            const auto count = static_cast<std::size_t>(length * rate);
            double state = 0, brown = 0;
            for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
                double x =
                    static_cast<double>(random()) / 4294967295.0 * 2 - 1; // the raw draw: the same everywhere
                if (l.color == Layer::Color::Brown)
                    x = brown = std::clamp(brown * 0.98 + x * 0.12, -1.0, 1.0);
                state = l.smooth * state + (1 - l.smooth) * x;
                mix[first + i] += l.gain * envelope(l, static_cast<double>(i) / rate, length) * state;
            }
            break;
        }
        }
    }
    for (std::size_t k = 0; k < fade; ++k) { // the head blends into what follows the end
        const double t = static_cast<double>(k) / static_cast<double>(fade);
        mix[k] = mix[k] * t + mix[n + k] * (1 - t);
    }
    std::vector<int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * gain, -1.0, 1.0) * 32767.0));
    return out;
}

std::vector<uint8_t> wavBytes(const std::vector<int16_t>& samples, int32_t rate) {
    std::vector<uint8_t> b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put(36 + dataBytes, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (int16_t s : samples)
        put(static_cast<uint16_t>(s), 2);
    return b;
}

} // namespace tools::assetgen
