#pragma once
// A picture described as layers of shapes, painted in order over a
// background and written as PNG. Same recipe, same bytes.
//
// Recipe (JSON; pixels, origin at the picture's top-left, y down):
//   { "width": 128, "height": 128,
//     "background": "#00000000",                 // default: transparent
//     "layers": [
//       { "shape": "roundrect", "rect": [x, y, w, h], "radius": 12, "fill": "#ffcc00" },
//       { "shape": "circle", "center": [x, y], "radius": 30, "fill": [1, 0.8, 0, 1] },
//       { "shape": "ring", "center": [x, y], "radius": 40, "width": 6, "fill": "#fff" },
//       { "shape": "polygon", "points": [[x, y], ...], "fill": "#c00" },
//       { "shape": "stroke", "points": [[x, y], ...], "width": 3, "closed": false, "fill": "#000" },
//       ...
//     ] }
// Every layer may give "alpha" (0..1, default 1), which multiplies its fill.
// A colour is "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1.
// A fill is a colour or a gradient:
//   { "linear": [[x0, y0], [x1, y1]], "stops": [[0, "#fff"], [1, "#888"]] }
//   { "radial": [cx, cy], "radius": 40, "stops": [[0, "#fff"], [1, "#0000"]] }
// Edges are anti-aliased over one pixel.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace tools::assetgen {

struct ShapeFill {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    glm::vec4 color{1.0f};
    glm::vec2 from{0.0f}, to{0.0f}; // linear: the line; radial: `from` is the centre
    float radius = 0.0f;
    std::vector<std::pair<float, glm::vec4>> stops; // by ascending position

    glm::vec4 at(glm::vec2 p) const;
};

struct ShapeLayer {
    enum class Shape { RoundRect, Circle, Ring, Polygon, Stroke };
    Shape shape = Shape::RoundRect;
    glm::vec2 min{0.0f}, max{0.0f}; // roundrect
    glm::vec2 center{0.0f};         // circle, ring
    float radius = 0.0f;            // roundrect corners, circle, ring
    float width = 1.0f;             // ring, stroke
    bool closed = false;            // stroke
    std::vector<glm::vec2> points;  // polygon, stroke
    ShapeFill fill;
    float alpha = 1.0f;

    float distance(glm::vec2 p) const;
};

class TextureRecipe {
public:
    int width = 0;
    int height = 0;
    glm::vec4 background{0.0f};
    std::vector<ShapeLayer> layers;

    // Throws std::invalid_argument naming the layer and the fault.
    static TextureRecipe fromJson(const nlohmann::json& j);

    // RGBA8 rows from the top.
    std::vector<std::uint8_t> paint() const;

    // The painting as PNG bytes (the same recipe gives the same bytes).
    std::string png() const;
};

} // namespace tools::assetgen
