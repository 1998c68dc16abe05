/*
 * Measures how far a point lies from the edge of a shape and gives the inside a minus sign. The
 * rectangle, circle and ring use closed formulas. The polygon and the stroke walk their segments
 * through outlineDistance, then set a sign or take off half the width. Nothing keeps state between
 * calls.
 */
#include "tools/assetgen/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace tools::assetgen {

namespace {

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // If both ends coincide, t stays 0 and the result is the distance to a.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// The distance to the nearest edge of the outline through `points`.
float outlineDistance(glm::vec2 p, const std::vector<glm::vec2>& points, bool closed) {
    float d = std::numeric_limits<float>::max();
    const std::size_t n = points.size();
    if (n == 1)
        return glm::length(p - points[0]);
    for (std::size_t i = 0; i + 1 < n; ++i)
        d = std::min(d, segmentDistance(p, points[i], points[i + 1]));
    if (closed && n > 2)
        d = std::min(d, segmentDistance(p, points[n - 1], points[0]));
    return d;
}

} // namespace

float roundedRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 half = (max - min) * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // For a 10 by 6 rectangle with radius 2, a point 6 right of the centre gives q = (3, -1) and a
    // distance of 3 + 0 - 2 = 1.
    const glm::vec2 q = glm::abs(p - (min + half)) - (half - glm::vec2(r));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float circleDistance(glm::vec2 p, glm::vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float ringDistance(glm::vec2 p, glm::vec2 center, float radius, float width) {
    const float len = glm::length(p - center);
    return std::max(len - radius, (radius - width) - len);
}

float polygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points) {
    if (points.size() < 3)
        return std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2 a = points[i], b = points[j];
        // The half-open test on y counts a vertex shared by two edges once and skips level edges,
        // which also keeps the divisor from being zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    const float d = outlineDistance(p, points, true);
    return inside ? -d : d;
}

float strokeDistance(glm::vec2 p, const std::vector<glm::vec2>& points, float width, bool closed) {
    if (points.empty())
        return std::numeric_limits<float>::max();
    return outlineDistance(p, points, closed) - width * 0.5f;
}

} // namespace tools::assetgen
