#pragma once
// A polygon over 2D vertices with the even-odd point test, and its mirror
// image (x negated). Header-only: the shooting library uses it too, and the
// targets library stands on the shooting one.

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

class Polygon2D {
public:
    Polygon2D() = default;
    explicit Polygon2D(std::vector<glm::vec2> vertices) : vects_(std::move(vertices)) {}

    const std::vector<glm::vec2>& Vects() const { return vects_; }

    // The even-odd crossing test: each edge from the previous vertex j to
    // vertex i counts when the point's y lies above one end and at or below
    // the other, and the point lies right of the edge at that height.
    bool PointInPolygon(const glm::vec2& point) const {
        bool inside = false;
        const size_t n = vects_.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const glm::vec2& a = vects_[i];
            const glm::vec2& b = vects_[j];
            const bool spans = (a.y < point.y && b.y >= point.y) || (b.y < point.y && a.y >= point.y);
            if (spans && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x)
                inside = !inside;
        }
        return inside;
    }

private:
    std::vector<glm::vec2> vects_;
};

class Inverse_Polygon2D {
public:
    // A new polygon with the vertices of `vertices`, x negated, in the same order.
    static Polygon2D create(const std::vector<glm::vec2>& vertices) {
        std::vector<glm::vec2> mirrored;
        mirrored.reserve(vertices.size());
        for (const glm::vec2& v : vertices)
            mirrored.emplace_back(-v.x, v.y);
        return Polygon2D(std::move(mirrored));
    }
};
