#pragma once
// The shapes a texture recipe paints, as signed distances in pixels: negative
// inside, positive outside, so the painter turns the distance at a pixel's
// centre into an anti-aliased coverage.

#include <vector>

#include <glm/vec2.hpp>

namespace tools::assetgen {

// A rectangle from `min` to `max` with corners rounded by `radius` (clamped to half the shorter side).
float roundedRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius);
float circleDistance(glm::vec2 p, glm::vec2 center, float radius);
// A ring whose outer edge is `radius` and which is `width` thick.
float ringDistance(glm::vec2 p, glm::vec2 center, float radius, float width);
// A polygon filled by the even-odd rule (fewer than three points cover nothing).
float polygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points);
// A line through `points` (closed: back to the first), `width` wide, with round joins and caps.
float strokeDistance(glm::vec2 p, const std::vector<glm::vec2>& points, float width, bool closed);

} // namespace tools::assetgen
