/*
 * Rectangle overlap and point tests, with which graphics decide whether the pointer hits them.
 */
#include "engine/ui/Geometry.h"

#include <algorithm>

namespace engine::ui {

bool Rect::contains(glm::vec2 p) const {
    const glm::vec2 hi = max();
    return p.x >= min.x && p.y >= min.y && p.x <= hi.x && p.y <= hi.y;
}

Rect Rect::intersect(const Rect& o) const {
    const glm::vec2 lo(std::max(min.x, o.min.x), std::max(min.y, o.min.y));
    const glm::vec2 hi(std::min(max().x, o.max().x), std::min(max().y, o.max().y));
    // Rectangles that merely share an edge count as not overlapping, although contains() accepts
    // points on that edge.
    if (hi.x <= lo.x || hi.y <= lo.y)
        return {lo, glm::vec2(0.0f)};
    return {lo, hi - lo};
}

bool pointInPolygon(glm::vec2 p, std::span<const glm::vec2> poly) {
    if (poly.size() < 3)
        return false;
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i];
        const glm::vec2 b = poly[j];
        // The strict comparison counts a shared corner once and skips horizontal edges, so b.y -
        // a.y is never zero here.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace engine::ui
