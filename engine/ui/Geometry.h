#pragma once
// 2D geometry of the UI: axis-aligned rectangles and polygon hit areas.

#include <span>

#include <glm/vec2.hpp>

namespace engine::ui {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Edges count as inside.
    bool contains(glm::vec2 p) const;
    Rect intersect(const Rect& other) const; // empty (size 0) when they do not overlap
    Rect moved(glm::vec2 by) const { return {min + by, size}; }
    bool operator==(const Rect&) const = default;
};

// Even-odd test; a polygon of fewer than three points contains nothing.
bool pointInPolygon(glm::vec2 p, std::span<const glm::vec2> polygon);

} // namespace engine::ui
