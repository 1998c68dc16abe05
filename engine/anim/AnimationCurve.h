#pragma once
// A curve of keyframes with in and out tangents, evaluated as a cubic Hermite
// spline per segment and clamped outside the key range (the first key's value
// before it, the last key's value after it). A segment whose out tangent (at
// its start) or in tangent (at its end) is infinite is stepped: it holds its
// start value until the next key.
//
// JSON form (used by clips and by component fields): an array of keys, each
// [time, value] (flat tangents) or [time, value, inTangent, outTangent]; a
// tangent written as null is infinite (a step).
//   [[0, 0, 0, 2], [0.5, 1, 2, 0], [1, 1]]

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys with equal times the last one given wins.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys (tangents equal to its slope).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    static AnimationCurve constant(float value);

    // 0 for a curve with no keys.
    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // Time of the last key (0 without keys).
    float endTime() const;
    // Adds or replaces (same time) a key, keeping the order.
    void addKey(const Keyframe& key);

    // Parses the JSON form; on a malformed value returns false and says why.
    static bool fromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error);
    nlohmann::json toJson() const;

private:
    std::vector<Keyframe> keys_;
};

// nlohmann-json conversions (throw nlohmann::json::type_error-style exceptions
// on a malformed value), so curves can be fields of deserialised components.
void from_json(const nlohmann::json& j, AnimationCurve& curve);
void to_json(nlohmann::json& j, const AnimationCurve& curve);

}  // namespace engine
