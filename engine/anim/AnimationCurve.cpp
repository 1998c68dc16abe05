/*
 * Keeps keyframes sorted by strictly increasing time and interpolates between neighbours. The
 * constructor, the factories and the JSON reader all insert through addKey, which is what upholds
 * that order; evaluate needs it for its binary search and hermite for its division. Infinite
 * tangents mark steps in memory and become null in JSON.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Expects a.time < b.time, otherwise dt is 0 and the division fails. Tangents are in value per
// second while s runs from 0 to 1, hence the factor dt. From (0, 0) to (1, 10) with flat tangents,
// time 0.25 gives h01 = 0.15625 and so 1.5625; with both tangents 10 it gives 2.5, the straight
// line.
float hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool readNumber(const nlohmann::json& j, bool allowNull, float& out) {
    if (allowNull && j.is_null()) {
        out = std::numeric_limits<float>::infinity();
        return true;
    }
    if (!j.is_number()) return false;
    out = j.get<float>();
    return std::isfinite(out);
}

// JSON has no infinity, so a step is written as null, which readNumber turns back into infinity.
nlohmann::json tangentJson(float t) {
    if (!std::isfinite(t)) return nullptr;
    return t;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const auto& k : keys) addKey(k);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; the slope is then 0 and addKey leaves just the second key.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::constant(float value) { return AnimationCurve({{0.0f, value, 0.0f, 0.0f}}); }

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // For a time between the first and last key this finds the first key strictly later, so a time
    // exactly on a key begins the segment to its right. With keys at 0, 0.5 and 1, time 0.5 uses
    // the segment 0.5 to 1 at s = 0, and a stepped value changes exactly on its key.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return hermite(*(next - 1), *next, time);
}

float AnimationCurve::endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

void AnimationCurve::addKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // Times are compared exactly; replacing instead of inserting prevents a segment of zero
    // length.
    if (at != keys_.end() && at->time == key.time)
        *at = key;
    else
        keys_.insert(at, key);
}

bool AnimationCurve::fromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error) {
    if (!j.is_array()) {
        error = "a curve must be an array of keys";
        return false;
    }
    // Keys are gathered in a local curve, so out keeps its old content when a later key is
    // malformed.
    AnimationCurve curve;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const auto& k = j[i];
        Keyframe key;
        const bool shapeOk = k.is_array() && (k.size() == 2 || k.size() == 4);
        const bool ok = shapeOk && readNumber(k[0], false, key.time) && readNumber(k[1], false, key.value) &&
                        (k.size() == 2 ||
                         (readNumber(k[2], true, key.inTangent) && readNumber(k[3], true, key.outTangent)));
        if (!ok) {
            error = "key " + std::to_string(i) + " must be [time, value] or [time, value, in, out] of numbers";
            return false;
        }
        curve.addKey(key);
    }
    out = std::move(curve);
    return true;
}

nlohmann::json AnimationCurve::toJson() const {
    nlohmann::json j = nlohmann::json::array();
    for (const auto& k : keys_) j.push_back({k.time, k.value, tangentJson(k.inTangent), tangentJson(k.outTangent)});
    return j;
}

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    std::string error;
    if (!AnimationCurve::fromJson(j, curve, error)) throw std::invalid_argument("animation curve: " + error);
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) { j = curve.toJson(); }

}  // namespace engine
