/*
 * Small stateless vector geometry, in which the plane intersection relies on the length helper to
 * step along its line.
 */
#include "src/shooting/Math3d.h"

#include <glm/geometric.hpp>

glm::vec3 Math3d::SetVectorLength(const glm::vec3& vector, float size) {
    const float length = glm::length(vector);
    return length > 0.0f ? vector / length * size : glm::vec3(0.0f);
}

bool Math3d::LinePlaneIntersection(glm::vec3& intersection, const glm::vec3& linePoint,
                                   const glm::vec3& lineVec, const glm::vec3& planeNormal,
                                   const glm::vec3& planePoint) {
    intersection = glm::vec3(0.0f);
    const float numerator = glm::dot(planePoint - linePoint, planeNormal);
    const float denominator = glm::dot(lineVec, planeNormal);
    if (denominator == 0.0f)
        return false;
    // The quotient is signed: a plane behind linePoint gives a negative size, which
    // SetVectorLength turns into a step backwards.
    intersection = linePoint + SetVectorLength(lineVec, numerator / denominator);
    return true;
}
