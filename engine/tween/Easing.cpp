/*
 * Turns clamped progress into eased progress by splitting an EaseType into a curve family and a
 * direction. Nearly every family is written only as its out-curve; the in and in-out forms are
 * derived from it by mirroring and halving. ease does the index arithmetic, so it depends on the
 * order of the enumerators: Linear first, then groups of three as in, out, in-out. easeFromName
 * does not use that order, as it searches a table of pairs.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas that meet at height 1. n equals d squared, so the first arc reaches 1 exactly at
// p = 1/d; the later ones are centred on 1.5/d, 2.25/d and 2.625/d and dip to 0.75, 0.9375 and
// 0.984375. Changing one constant alone opens a jump between arcs.
float bounceOut(float p) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (p < 1.0f / d) return n * p * p;
    if (p < 2.0f / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

float elasticOut(float p) {
    // The formula gives about 1.0005 at p = 1, so the ends are returned as they are.
    if (p <= 0.0f || p >= 1.0f) return p;
    return std::pow(2.0f, -10.0f * p) * std::sin((p * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

// In-curve from an out-curve, and the two-halved in-out form.
template <typename F>
float inFromOut(F out, float p) { return 1.0f - out(1.0f - p); }

// Each half runs at double speed and half height, and they meet at 0.5. With quadratic out, p =
// 0.25 gives 0.5 * (1 - 0.75) = 0.125.
template <typename F>
float inOutFromOut(F out, float p) {
    return p < 0.5f ? 0.5f * inFromOut(out, 2.0f * p) : 0.5f + 0.5f * out(2.0f * p - 1.0f);
}

float power(float p, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= p;
    return r;
}

float powerOut(float p, int n) { return 1.0f - power(1.0f - p, n); }

float polyEase(int n, int kind, float p) {
    auto out = [n](float x) { return powerOut(x, n); };
    if (kind == 0) return power(p, n);
    if (kind == 1) return out(p);
    return inOutFromOut(out, p);
}

float sineOut(float p) { return std::sin(p * kPi / 2.0f); }
// Without the pin, p = 1 would give 1 - 1/1024.
float expoOut(float p) { return p >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * p); }
float circOut(float p) { return std::sqrt(std::max(0.0f, 1.0f - (p - 1.0f) * (p - 1.0f))); }
// Overshoots to about 1.1 near p = 0.58, then settles back to 1.
float backOut(float p) {
    const float q = p - 1.0f;
    return 1.0f + q * q * ((kBack + 1.0f) * q + kBack);
}

template <typename F>
float family(F out, int kind, float p) {
    if (kind == 0) return inFromOut(out, p);
    if (kind == 1) return out(p);
    return inOutFromOut(out, p);
}

const std::array<std::pair<std::string_view, EaseType>, 31>& names() {
    // The size is written by hand: a count larger than the list would add entries with an empty
    // name that map to Linear.
    static const std::array<std::pair<std::string_view, EaseType>, 31> table{{
        {"Linear", EaseType::Linear},         {"SineIn", EaseType::SineIn},
        {"SineOut", EaseType::SineOut},       {"SineInOut", EaseType::SineInOut},
        {"QuadIn", EaseType::QuadIn},         {"QuadOut", EaseType::QuadOut},
        {"QuadInOut", EaseType::QuadInOut},   {"CubicIn", EaseType::CubicIn},
        {"CubicOut", EaseType::CubicOut},     {"CubicInOut", EaseType::CubicInOut},
        {"QuartIn", EaseType::QuartIn},       {"QuartOut", EaseType::QuartOut},
        {"QuartInOut", EaseType::QuartInOut}, {"QuintIn", EaseType::QuintIn},
        {"QuintOut", EaseType::QuintOut},     {"QuintInOut", EaseType::QuintInOut},
        {"ExpoIn", EaseType::ExpoIn},         {"ExpoOut", EaseType::ExpoOut},
        {"ExpoInOut", EaseType::ExpoInOut},   {"CircIn", EaseType::CircIn},
        {"CircOut", EaseType::CircOut},       {"CircInOut", EaseType::CircInOut},
        {"BackIn", EaseType::BackIn},         {"BackOut", EaseType::BackOut},
        {"BackInOut", EaseType::BackInOut},   {"ElasticIn", EaseType::ElasticIn},
        {"ElasticOut", EaseType::ElasticOut}, {"ElasticInOut", EaseType::ElasticInOut},
        {"BounceIn", EaseType::BounceIn},     {"BounceOut", EaseType::BounceOut},
        {"BounceInOut", EaseType::BounceInOut},
    }};
    return table;
}

}  // namespace

float ease(EaseType type, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    if (p == 0.0f || p == 1.0f) return p;
    const int index = static_cast<int>(type);
    // Linear has index 0 and belongs to no group of three; the arithmetic below would treat it as
    // a sine curve.
    if (type == EaseType::Linear) return p;
    // QuartOut has index 11: 10 / 3 picks case 3 and 10 % 3 gives kind 1, so p = 0.5 yields 1 -
    // 0.5^4 = 0.9375.
    const int kind = (index - 1) % 3;  // 0 in, 1 out, 2 in-out
    switch ((index - 1) / 3) {
        case 0: return family(sineOut, kind, p);
        case 1: return polyEase(2, kind, p);
        case 2: return polyEase(3, kind, p);
        case 3: return polyEase(4, kind, p);
        case 4: return polyEase(5, kind, p);
        case 5: return family(expoOut, kind, p);
        case 6: return family(circOut, kind, p);
        case 7: return family(backOut, kind, p);
        case 8: return family(elasticOut, kind, p);
        default: return family(bounceOut, kind, p);
    }
}

std::optional<EaseType> easeFromName(std::string_view name) {
    for (const auto& [n, e] : names())
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace engine
