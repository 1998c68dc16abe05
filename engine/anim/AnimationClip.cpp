/*
 * Turns clip JSON into a finished AnimationClip, or into one logged error and a null pointer.
 * Control narrows from file to text to JSON: loadFile hands its text to parse, parse hands the
 * JSON to fromJson, and fromJson runs the throwing helpers and catches what they throw. The
 * helpers can therefore stop at the first fault and need no error returns. The clip object is made
 * only after its name, wrap mode, curves, events and length have been accepted, so a half-read
 * clip never reaches a caller.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Default is left out on purpose: a clip file cannot ask for it, and wrapModeName falls through to
// its own "Default" text.
constexpr std::array<std::pair<std::string_view, WrapMode>, 3> kWrapNames{{
    {"Once", WrapMode::Once}, {"Loop", WrapMode::Loop}, {"ClampForever", WrapMode::ClampForever}}};

// Thrown while parsing; turned into one logged error by fromJson.
struct ClipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Serves times and lengths, so a negative or non-finite value is refused as well as a missing one;
// 0 is accepted.
float requireNumber(const nlohmann::json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_number()) throw ClipError(where + ": \"" + key + "\" must be a number");
    const float v = j[key].get<float>();
    if (!std::isfinite(v) || v < 0.0f) throw ClipError(where + ": \"" + key + "\" must be a finite number >= 0");
    return v;
}

// An absent key and an empty text both come back empty, which lets callers test for a missing
// required field with empty() alone.
std::string optionalText(const nlohmann::json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) throw ClipError(where + ": \"" + key + "\" must be text");
    return j[key].get<std::string>();
}

CurveBinding readCurve(const nlohmann::json& c, std::size_t i) {
    const std::string where = "curve " + std::to_string(i);
    if (!c.is_object()) throw ClipError(where + " must be an object");
    CurveBinding b;
    b.path = optionalText(c, "path", where);
    b.property = optionalText(c, "property", where);
    if (b.property.empty()) throw ClipError(where + ": \"property\" is missing");
    std::string error;
    // When "keys" is absent the curve parser does not run and error stays empty; that is how the
    // throw below tells a missing list from a malformed one.
    if (!c.contains("keys") || !AnimationCurve::fromJson(c["keys"], b.curve, error))
        throw ClipError(where + ": " + (error.empty() ? "\"keys\" is missing" : error));
    return b;
}

AnimationEventArg readArg(const nlohmann::json& e, const std::string& where) {
    if (!e.contains("arg") || e["arg"].is_null()) return std::monostate{};
    const auto& a = e["arg"];
    // Integers must be tested first, because is_number() is true for them too: 2 arrives as an
    // int, 2.0 as a float.
    if (a.is_number_integer()) return a.get<int>();
    if (a.is_number()) return a.get<float>();
    if (a.is_string()) return a.get<std::string>();
    throw ClipError(where + ": \"arg\" must be a number or text");
}

AnimationEvent readEvent(const nlohmann::json& e, std::size_t i) {
    const std::string where = "event " + std::to_string(i);
    if (!e.is_object()) throw ClipError(where + " must be an object");
    AnimationEvent ev;
    ev.time = requireNumber(e, "time", where);
    ev.function = optionalText(e, "function", where);
    if (ev.function.empty()) throw ClipError(where + ": \"function\" is missing");
    ev.arg = readArg(e, where);
    return ev;
}

// A missing list counts as empty. The index passed to read ends up in messages such as "curve 2",
// counted from 0.
template <typename T, typename F>
std::vector<T> readList(const nlohmann::json& j, const char* key, F read) {
    std::vector<T> out;
    if (!j.contains(key)) return out;
    if (!j[key].is_array()) throw ClipError(std::string("\"") + key + "\" must be an array");
    for (std::size_t i = 0; i < j[key].size(); ++i) out.push_back(read(j[key][i], i));
    return out;
}

std::shared_ptr<AnimationClip> buildClip(const nlohmann::json& j) {
    if (!j.is_object()) throw ClipError("a clip must be a JSON object");
    const std::string name = optionalText(j, "name", "clip");
    if (name.empty()) throw ClipError("\"name\" is missing");
    WrapMode wrap = WrapMode::Once;
    if (j.contains("wrapMode")) {
        const auto mode = j["wrapMode"].is_string() ? wrapModeFromName(j["wrapMode"].get<std::string>())
                                                    : std::nullopt;
        if (!mode) throw ClipError("\"wrapMode\" must be \"Once\", \"Loop\" or \"ClampForever\"");
        wrap = *mode;
    }
    auto curves = readList<CurveBinding>(j, "curves", readCurve);
    auto events = readList<AnimationEvent>(j, "events", readEvent);
    float length = 0.0f;
    if (j.contains("length")) {
        length = requireNumber(j, "length", "clip");
    } else {
        // With no explicit length the latest key or event decides: curves ending at 0.3 and 0.5
        // with an event at 0.7 give 0.7. Starting from 0 keeps the length from going negative when
        // all keys lie before 0.
        for (const auto& c : curves) length = std::max(length, c.curve.endTime());
        for (const auto& e : events) length = std::max(length, e.time);
    }
    return std::make_shared<AnimationClip>(name, length, wrap, std::move(curves), std::move(events));
}

}  // namespace

std::optional<WrapMode> wrapModeFromName(std::string_view name) {
    for (const auto& [n, m] : kWrapNames)
        if (n == name) return m;
    return std::nullopt;
}

const char* wrapModeName(WrapMode mode) {
    for (const auto& [n, m] : kWrapNames)
        if (m == mode) return n.data();
    return "Default";
}

// Clips built in code pass through here without the JSON checks, so the constructor sets its own
// limits: a negative length becomes 0 and Default becomes Once. AnimationState::effectiveWrapMode
// relies on the latter to get a concrete mode from the clip.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode, std::vector<CurveBinding> curves,
                             std::vector<AnimationEvent> events)
    : name_(std::move(name)),
      length_(std::max(0.0f, length)),
      wrapMode_(wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode),
      curves_(std::move(curves)),
      events_(std::move(events)) {
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const nlohmann::json& j, std::string_view source) {
    try {
        // Exceptions of the JSON library derive from std::exception too, so they end in the same
        // logged error as a ClipError.
        return buildClip(j);
    } catch (const std::exception& e) {
        log::error("animation clip " + std::string(source) + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AnimationClip> AnimationClip::parse(std::string_view text, std::string_view source) {
    // The false turns off the parser's exceptions; bad text yields a discarded value instead,
    // tested next.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        log::error("animation clip " + std::string(source) + ": not valid JSON");
        return nullptr;
    }
    return fromJson(j, source);
}

std::shared_ptr<AnimationClip> AnimationClip::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("animation clip " + path + ": cannot open the file");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

}  // namespace engine
