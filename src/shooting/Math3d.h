#pragma once
// Vector helpers of the aim: a vector of a given length and the
// intersection of a line with a plane.

#include <glm/vec3.hpp>

class Math3d {
public:
    Math3d() = delete;

    // `vector` normalised and multiplied by `size`; zero for a zero vector.
    static glm::vec3 SetVectorLength(const glm::vec3& vector, float size);
    // Where the line (a point, a direction) meets the plane (a normal, a
    // point); false and (0, 0, 0) for a line parallel to the plane. The
    // distance is measured along the direction as given and applied along it
    // normalised, so the point is exact for a unit direction.
    static bool LinePlaneIntersection(glm::vec3& intersection, const glm::vec3& linePoint,
                                      const glm::vec3& lineVec, const glm::vec3& planeNormal,
                                      const glm::vec3& planePoint);
};
