#pragma once
// The quadratic Bezier path of tracked shots and of the following camera's
// moves: from p0 through the pull of p1 to p2.

#include <glm/vec3.hpp>

namespace Tarvo::Util {

class Bezier {
public:
    Bezier() = default;
    Bezier(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end)
        : p0(start), p1(middle), p2(end) {}

    // The point at t, clamped to [0, 1].
    glm::vec3 GetPointAtTime(float t) const;

    glm::vec3 p0{0.0f};
    glm::vec3 p1{0.0f};
    glm::vec3 p2{0.0f};
};

} // namespace Tarvo::Util
