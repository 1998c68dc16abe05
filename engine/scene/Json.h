#pragma once
// JSON forms of the engine's maths types: vectors and colours as arrays of
// numbers, a rotation as its Euler angles in degrees [x, y, z], bounds as
// {"center": [...], "size": [...]}.

#include <nlohmann/json.hpp>

#include "engine/scene/Math.h"

namespace nlohmann {

template <> struct adl_serializer<glm::vec2> {
    static void to_json(json& j, const glm::vec2& v) { j = json::array({v.x, v.y}); }
    static void from_json(const json& j, glm::vec2& v) { v = {j.at(0).get<float>(), j.at(1).get<float>()}; }
};
template <> struct adl_serializer<glm::vec3> {
    static void to_json(json& j, const glm::vec3& v) { j = json::array({v.x, v.y, v.z}); }
    static void from_json(const json& j, glm::vec3& v) {
        v = {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
    }
};
template <> struct adl_serializer<glm::vec4> {
    static void to_json(json& j, const glm::vec4& v) { j = json::array({v.x, v.y, v.z, v.w}); }
    // A colour may omit alpha (taken as 1).
    static void from_json(const json& j, glm::vec4& v) {
        v = {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(),
             j.size() > 3 ? j.at(3).get<float>() : 1.0f};
    }
};
template <> struct adl_serializer<glm::quat> {
    static void to_json(json& j, const glm::quat& q) { j = engine::eulerFromQuat(q); }
    static void from_json(const json& j, glm::quat& q) { q = engine::quatFromEuler(j.get<glm::vec3>()); }
};
template <> struct adl_serializer<engine::Bounds> {
    static void to_json(json& j, const engine::Bounds& b) {
        j = json{{"center", b.center}, {"size", b.size}};
    }
    static void from_json(const json& j, engine::Bounds& b) {
        b.center = j.at("center").get<glm::vec3>();
        b.size = j.at("size").get<glm::vec3>();
    }
};

} // namespace nlohmann
