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
// or a pattern for natural surfaces, whose value picks the colour from its stops:
//   { "noise": { "seed": 7, "scale": 32, "octaves": 4, "persistence": 0.5 }, "stops": [...] }
//       seeded value noise with features `scale` pixels wide; it tiles across the picture
//   { "rings": [cx, cy], "spacing": 6, "stops": [...] }     concentric rings `spacing` apart
//   { "stripes": 30, "spacing": 8, "stops": [...] }         stripes across the direction at
//       30 degrees from +x, `spacing` apart
//   Rings and stripes may give "wobble" (in periods, default 0), "grain" (the wobble's feature
//   size in pixels, default 4 spacings) and "seed", which bend them by noise like wood grain.
// Edges are anti-aliased over one pixel.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace tools::assetgen {

// Seeded value noise in 0..1 on a lattice of `cell`-pixel cells that wraps
// after `period` cells in each direction (0: no wrap), summed over octaves.
struct Noise {
    std::uint32_t seed = 0;
    float cell = 32.0f;
    int octaves = 1;
    float persistence = 0.5f;
    glm::ivec2 period{0};

    float at(glm::vec2 p) const;
};

struct ShapeFill {
    enum class Kind { Solid, Linear, Radial, Noise, Rings, Stripes };
    Kind kind = Kind::Solid;
    glm::vec4 color{1.0f};
    glm::vec2 from{0.0f}, to{0.0f}; // linear: the line; radial: `from` is the centre
    float radius = 0.0f;
    std::vector<std::pair<float, glm::vec4>> stops; // by ascending position
    Noise noise;                                    // noise: the pattern; rings, stripes: their wobble
    float spacing = 1.0f;                           // rings, stripes
    glm::vec2 direction{1.0f, 0.0f};                // stripes
    float wobble = 0.0f;                            // rings, stripes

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

// A colour as recipes write it; throws std::invalid_argument when it is none.
glm::vec4 recipeColor(const nlohmann::json& j);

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
