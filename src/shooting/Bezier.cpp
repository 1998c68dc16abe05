/*
 * Evaluates a quadratic curve as a weighted sum of its three points.
 */
#include "src/shooting/Bezier.h"

#include <algorithm>

namespace Tarvo::Util {

glm::vec3 Bezier::GetPointAtTime(float t) const {
    const float u = std::clamp(t, 0.0f, 1.0f);
    // At u = 0.5 the weights are 0.25, 0.5 and 0.25.
    return (1.0f - 2.0f * u + u * u) * p0 + (2.0f * u - 2.0f * u * u) * p1 + u * u * p2;
}

} // namespace Tarvo::Util
