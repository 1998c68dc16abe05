#pragma once
// A polygon over 2D vertices with the even-odd point test, and its mirror
// image (x negated). The polygon shares the array it was made from: a
// caller that hands in a shared array and changes it later changes the
// polygon too. Header-only: the shooting library uses it too, and the
// targets library stands on the shooting one.

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

class Polygon2D {
public:
    Polygon2D() : _verticles(std::make_shared<std::vector<glm::vec2>>()) {}
    explicit Polygon2D(std::vector<glm::vec2> vertices)
        : _verticles(std::make_shared<std::vector<glm::vec2>>(std::move(vertices))) {}
    // Keeps the caller's array itself.
    explicit Polygon2D(std::shared_ptr<std::vector<glm::vec2>> vertices)
        : _verticles(vertices ? std::move(vertices) : std::make_shared<std::vector<glm::vec2>>()) {}

    const std::vector<glm::vec2>& Vects() const { return *_verticles; }

    // The even-odd crossing test: each edge from the previous vertex j to
    // vertex i counts when the point's y lies above one end and at or below
    // the other, and the point lies right of the edge at that height.
    bool PointInPolygon(const glm::vec2& point) const {
        bool inside = false;
        const std::vector<glm::vec2>& v = *_verticles;
        const size_t n = v.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const glm::vec2& a = v[i];
            const glm::vec2& b = v[j];
            const bool spans = (a.y < point.y && b.y >= point.y) || (b.y < point.y && a.y >= point.y);
            if (spans && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x)
                inside = !inside;
        }
        return inside;
    }

private:
    std::shared_ptr<std::vector<glm::vec2>> _verticles;
};

// A polygon that is the mirror image of another across the vertical axis.
// Its constructors keep the array as given; `create` makes the mirror.
class Inverse_Polygon2D : public Polygon2D {
public:
    using Polygon2D::Polygon2D;

    // A new polygon over a new array with the vertices of `vertices`, x negated, in the same order.
    static Inverse_Polygon2D create(const std::vector<glm::vec2>& vertices) {
        std::vector<glm::vec2> mirrored;
        mirrored.reserve(vertices.size());
        for (const glm::vec2& v : vertices)
            mirrored.emplace_back(-v.x, v.y);
        return Inverse_Polygon2D(std::move(mirrored));
    }
};

namespace Tarvo::Util {
using ::Inverse_Polygon2D;
using ::Polygon2D;
} // namespace Tarvo::Util
