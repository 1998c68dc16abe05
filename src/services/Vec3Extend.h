#pragma once
// Conversions between the engine's vectors and the recording's value types.

#include <glm/vec3.hpp>

#include "src/data/proto/ProRecords.h"

namespace Tarvo::Record {

class Vec3Extend {
public:
    Vec3Extend() = delete;

    static Protobuf::ProVec2 toProVec2(const glm::vec3& v) { return {v.x, v.y}; }
    static Protobuf::ProVec3 toProVec3(const glm::vec3& v) { return {v.x, v.y, v.z}; }
    // Both give z 0: recorded positions lie on the screen plane.
    static glm::vec3 toVexaVec3(const Protobuf::ProVec2& v) { return {v.x, v.y, 0.0f}; }
    static glm::vec3 toVexaVec3(const Protobuf::ProVec3& v) { return {v.x, v.y, 0.0f}; }
};

} // namespace Tarvo::Record
