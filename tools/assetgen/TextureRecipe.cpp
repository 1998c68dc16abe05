/*
 * Turns a JSON description of stacked shapes into an RGBA8 picture and PNG bytes.
 * TextureRecipe::fromJson validates and converts each layer up front, so the painting code checks
 * little and relies on what the parser ensured, such as sorted, non-empty stops and positive
 * sizes. paint then asks each layer, for each pixel, how far the pixel lies from the shape and
 * which colour its fill has there, and blends the result onto a float buffer in layer order. Noise
 * drives both the noise fill and the wobble of rings and stripes. png encodes what paint returns.
 */
#include "tools/assetgen/TextureRecipe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>
#include <stb_image_write.h>

#include "tools/assetgen/Shapes.h"

namespace tools::assetgen {

namespace {

// paint holds four floats a pixel, so at this limit its working buffer is already 4096 * 4096 * 16
// bytes, or 256 MiB.
constexpr int kMaxSide = 4096;

using nlohmann::json;

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    throw std::invalid_argument(std::string("'") + c + "' is no hex digit");
}

glm::vec4 hexColor(const std::string& s) {
    // substr(1) throws std::out_of_range on an empty string, so that case is kept away from it and
    // reaches the colour error below.
    const std::string h = s.empty() ? s : s.substr(1);
    if (s.empty() || s[0] != '#' || (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8))
        throw std::invalid_argument("\"" + s + "\" is no colour (#rgb, #rgba, #rrggbb or #rrggbbaa)");
    const bool shortForm = h.size() <= 4;
    const std::size_t channels = shortForm ? h.size() : h.size() / 2;
    // Starting from 1 leaves the alpha opaque when the text gives only three channels.
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i < channels; ++i) {
        // A single digit stands for itself doubled, and 17 does that: "c" is 12 * 17 = 204, the
        // same as "cc" = 12 * 16 + 12.
        const int v = shortForm ? hexDigit(h[i]) * 17 : hexDigit(h[2 * i]) * 16 + hexDigit(h[2 * i + 1]);
        c[int(i)] = float(v) / 255.0f;
    }
    return c;
}

} // namespace

glm::vec4 recipeColor(const json& j) {
    if (j.is_string())
        return hexColor(j.get<std::string>());
    const auto v = j.get<std::vector<float>>();
    if (v.size() != 3 && v.size() != 4)
        throw std::invalid_argument("a colour array holds 3 or 4 numbers");
    glm::vec4 c{v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
    // Numbers outside 0..1 are pulled into range rather than refused, so [2, 0, 0] is plain red.
    return glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
}

namespace {

glm::vec4 color(const json& j) {
    return recipeColor(j);
}

glm::vec2 point(const json& j) {
    const auto v = j.get<std::vector<float>>();
    if (v.size() != 2)
        throw std::invalid_argument("a point is [x, y]");
    return {v[0], v[1]};
}

std::vector<glm::vec2> points(const json& j) {
    std::vector<glm::vec2> out;
    for (const json& p : j)
        out.push_back(point(p));
    if (out.empty())
        throw std::invalid_argument("\"points\" is empty");
    return out;
}

float positive(const json& j, const char* key, float fallback) {
    const float v = j.value(key, fallback);
    // Written as a negated comparison so that NaN fails too; callers divide by these values.
    if (!(v > 0.0f))
        throw std::invalid_argument(std::string("\"") + key + "\" must be above 0");
    return v;
}

// The lattice wraps where a whole number of cells spans the picture, so the
// noise tiles when the picture repeats over a surface.
Noise noiseFrom(const json& j, glm::ivec2 size, float cell) {
    Noise n;
    n.seed = j.value("seed", 0u);
    n.cell = positive(j, "scale", cell);
    n.octaves = j.value("octaves", 1);
    if (n.octaves < 1 || n.octaves > 8)
        throw std::invalid_argument("\"octaves\" must be 1 to 8");
    n.persistence = std::clamp(j.value("persistence", 0.5f), 0.0f, 1.0f);
    // A picture 128 wide with 32-pixel cells gets a period of 4, so lattice column 4 reads the
    // same values as column 0. The lower bound of 1 matters for cells much larger than the
    // picture: 128 / 300 rounds to 0, which wrap would take as "do not wrap".
    n.period = glm::max(glm::ivec2(glm::round(glm::vec2(size) / n.cell)), glm::ivec2(1));
    return n;
}

ShapeFill fill(const json& j, glm::ivec2 size) {
    ShapeFill f;
    // Anything but an object is read as a plain colour. It leaves without stops, which
    // ShapeFill::at allows only for Solid.
    if (!j.is_object()) {
        f.color = color(j);
        return f;
    }
    if (j.contains("linear")) {
        f.kind = ShapeFill::Kind::Linear;
        const json& line = j.at("linear");
        if (!line.is_array() || line.size() != 2)
            throw std::invalid_argument("\"linear\" is [[x0, y0], [x1, y1]]");
        f.from = point(line[0]);
        f.to = point(line[1]);
    } else if (j.contains("radial")) {
        f.kind = ShapeFill::Kind::Radial;
        f.from = point(j.at("radial"));
        f.radius = j.at("radius").get<float>();
        if (!(f.radius > 0.0f))
            throw std::invalid_argument("a radial gradient's radius must be above 0");
    } else if (j.contains("noise")) {
        f.kind = ShapeFill::Kind::Noise;
        if (!j.at("noise").is_object())
            throw std::invalid_argument("\"noise\" is an object");
        f.noise = noiseFrom(j.at("noise"), size, 32.0f);
    } else if (j.contains("rings") || j.contains("stripes")) {
        if (j.contains("rings")) {
            f.kind = ShapeFill::Kind::Rings;
            f.from = point(j.at("rings"));
        } else {
            f.kind = ShapeFill::Kind::Stripes;
            const float angle = glm::radians(j.at("stripes").get<float>());
            f.direction = {std::cos(angle), std::sin(angle)};
        }
        f.spacing = positive(j, "spacing", 8.0f);
        f.wobble = j.value("wobble", 0.0f);
        f.noise = noiseFrom(j, size, f.spacing * 4.0f);
        // "grain" replaces the cell that noiseFrom chose, so the period computed from the old cell
        // must be worked out again or the wobble would wrap at the wrong distance.
        f.noise.cell = positive(j, "grain", f.spacing * 4.0f);
        f.noise.period = glm::max(glm::ivec2(glm::round(glm::vec2(size) / f.noise.cell)), glm::ivec2(1));
        f.noise.octaves = 2;
    } else {
        throw std::invalid_argument(
            "a fill pattern is \"linear\", \"radial\", \"noise\", \"rings\" or \"stripes\"");
    }
    for (const json& s : j.at("stops")) {
        if (!s.is_array() || s.size() != 2)
            throw std::invalid_argument("a stop is [position, colour]");
        f.stops.emplace_back(std::clamp(s[0].get<float>(), 0.0f, 1.0f), color(s[1]));
    }
    if (f.stops.empty())
        throw std::invalid_argument("a gradient needs stops");
    // ShapeFill::at walks the stops in ascending order. Stability keeps stops at one position in
    // recipe order, which allows a hard edge: with A at 0, B and C at 0.5 and D at 1, the colour
    // reaches B at 0.5 and goes on from C just after it.
    std::stable_sort(f.stops.begin(), f.stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return f;
}

// Needs the picture's final size, because noise fills derive their wrapping period from it.
ShapeLayer layer(const json& j, glm::ivec2 size) {
    if (!j.is_object())
        throw std::invalid_argument("a layer must be an object");
    ShapeLayer l;
    const std::string shape = j.at("shape").get<std::string>();
    if (shape == "roundrect" || shape == "rect") {
        l.shape = ShapeLayer::Shape::RoundRect;
        const auto r = j.at("rect").get<std::vector<float>>();
        if (r.size() != 4 || !(r[2] > 0.0f) || !(r[3] > 0.0f))
            throw std::invalid_argument("\"rect\" is [x, y, width, height] with a positive size");
        l.min = {r[0], r[1]};
        l.max = {r[0] + r[2], r[1] + r[3]};
        l.radius = j.value("radius", 0.0f);
    } else if (shape == "circle" || shape == "ring") {
        l.shape = shape == "circle" ? ShapeLayer::Shape::Circle : ShapeLayer::Shape::Ring;
        l.center = point(j.at("center"));
        l.radius = j.at("radius").get<float>();
        if (!(l.radius > 0.0f))
            throw std::invalid_argument("the radius must be above 0");
        if (l.shape == ShapeLayer::Shape::Ring)
            l.width = j.at("width").get<float>();
    } else if (shape == "polygon") {
        l.shape = ShapeLayer::Shape::Polygon;
        l.points = points(j.at("points"));
        if (l.points.size() < 3)
            throw std::invalid_argument("a polygon needs three points");
    } else if (shape == "stroke") {
        l.shape = ShapeLayer::Shape::Stroke;
        l.points = points(j.at("points"));
        l.width = j.value("width", 1.0f);
        l.closed = j.value("closed", false);
    } else {
        throw std::invalid_argument("unknown shape \"" + shape +
                                    "\" (roundrect, circle, ring, polygon, stroke)");
    }
    if ((l.shape == ShapeLayer::Shape::Ring || l.shape == ShapeLayer::Shape::Stroke) && !(l.width > 0.0f))
        throw std::invalid_argument("the width must be above 0");
    l.fill = fill(j.at("fill"), size);
    l.alpha = std::clamp(j.value("alpha", 1.0f), 0.0f, 1.0f);
    return l;
}

// Straight-alpha "over": the source weighted by its alpha over what is there.
void blend(float* dst, const glm::vec4& src) {
    const float da = dst[3];
    // Half-transparent black over opaque white gives a = 0.5 + 1 * 0.5 = 1 and a colour of (0 *
    // 0.5 + 1 * 1 * 0.5) / 1 = 0.5. When both alphas are 0 there is nothing to divide by, and the
    // colour becomes 0.
    const float a = src.a + da * (1.0f - src.a);
    for (int i = 0; i < 3; ++i)
        dst[i] = a > 0.0f ? (src[i] * src.a + dst[i] * da * (1.0f - src.a)) / a : 0.0f;
    dst[3] = a;
}

// A well-mixed 32-bit hash of a lattice point and the seed, as 0..1.
float latticeValue(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic gives negative coordinates and overflowing products a defined result, so
    // a seed yields the same pattern on every run.
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // Keeps 24 bits because a float holds every integer of that size exactly; both 0 and 1 can
    // occur.
    return float(h & 0xffffffu) / float(0xffffffu);
}

int wrap(int v, int period) {
    if (period <= 0)
        return v;
    // The remainder takes the sign of v, so -1 % 4 is -1 and needs the period added to become cell
    // 3.
    const int m = v % period;
    return m < 0 ? m + period : m;
}

float valueNoise(glm::vec2 p, glm::ivec2 period, std::uint32_t seed) {
    const glm::vec2 cell = glm::floor(p);
    const glm::vec2 f = p - cell;
    // Smoothstep weights: their slope is 0 at both ends of a cell, so neighbouring cells meet
    // without a visible crease.
    const glm::vec2 s = f * f * (3.0f - 2.0f * f);
    const int x0 = int(cell.x), y0 = int(cell.y);
    const auto v = [&](int dx, int dy) {
        // Each corner is wrapped on its own: in the last cell of a period, x0 + 1 must fall back
        // to column 0 for the edges to match.
        return latticeValue(wrap(x0 + dx, period.x), wrap(y0 + dy, period.y), seed);
    };
    const float top = v(0, 0) + (v(1, 0) - v(0, 0)) * s.x;
    const float bottom = v(0, 1) + (v(1, 1) - v(0, 1)) * s.x;
    return top + (bottom - top) * s.y;
}

} // namespace

float Noise::at(glm::vec2 p) const {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    glm::ivec2 wrapAt = period;
    glm::vec2 q = p / cell;
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise(q, wrapAt, seed + std::uint32_t(o) * 101u) * weight;
        total += weight;
        weight *= persistence;
        q *= 2.0f;
        // Cells halve in size with each octave, so their count per period must double. With
        // 32-pixel cells and a period of 4, the second octave has 8 cells of 16 pixels, and both
        // repeat after 128 pixels. A period of 0 stays 0.
        wrapAt *= 2;
    }
    // Dividing by the summed weights keeps the result in 0..1 whatever the octave count; two
    // octaves at persistence 0.5 weigh 1 + 0.5 = 1.5.
    return total > 0.0f ? sum / total : 0.0f;
}

glm::vec4 ShapeFill::at(glm::vec2 p) const {
    // Every other kind goes on to read stops.front(), so it must have at least one stop.
    if (kind == Kind::Solid)
        return color;
    float t = 0.0f;
    switch (kind) {
    case Kind::Linear: {
        const glm::vec2 d = to - from;
        const float len2 = glm::dot(d, d);
        // Projects the point onto the line: from (0, 0) to (0, 10), the point (3, 5) gives 50 /
        // 100 = 0.5. A line without length has no direction, so the whole shape takes the first
        // stop's colour.
        t = len2 > 0.0f ? glm::dot(p - from, d) / len2 : 0.0f;
        break;
    }
    case Kind::Radial:
        t = glm::length(p - from) / radius;
        break;
    case Kind::Noise:
        t = noise.at(p);
        break;
    case Kind::Rings:
    case Kind::Stripes: {
        const float along = kind == Kind::Rings ? glm::length(p - from) : glm::dot(p, direction);
        // Noise in 0..1 is remapped to -1..1, so the pattern shifts by at most `wobble` periods
        // either way.
        const float bend = wobble != 0.0f ? wobble * (noise.at(p) * 2.0f - 1.0f) : 0.0f;
        const float phase = along / spacing + bend;
        // Keeps the position within one period: 15 pixels along at spacing 6 is phase 2.5, so t is
        // 0.5. floor also serves points on the negative side, where -0.25 becomes 0.75.
        t = phase - std::floor(phase);
        break;
    }
    case Kind::Solid:
        break;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= stops.front().first)
        return stops.front().second;
    // t is now beyond the first stop, so the first later stop at or above it closes the interval
    // to interpolate in; past the last stop its colour holds.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const auto& [p1, c1] = stops[i];
        if (t <= p1) {
            const auto& [p0, c0] = stops[i - 1];
            const float span = p1 - p0;
            return span > 0.0f ? c0 + (c1 - c0) * ((t - p0) / span) : c1;
        }
    }
    return stops.back().second;
}

// paint reads the result in pixels, falling towards the inside, with the shape's edge at 0. The
// final value of 1 counts as outside.
float ShapeLayer::distance(glm::vec2 p) const {
    switch (shape) {
    case Shape::RoundRect:
        return roundedRectDistance(p, min, max, radius);
    case Shape::Circle:
        return circleDistance(p, center, radius);
    case Shape::Ring:
        return ringDistance(p, center, radius, width);
    case Shape::Polygon:
        return polygonDistance(p, points);
    case Shape::Stroke:
        return strokeDistance(p, points, width, closed);
    }
    return 1.0f;
}

TextureRecipe TextureRecipe::fromJson(const json& j) {
    if (!j.is_object())
        throw std::invalid_argument("a texture recipe must be a JSON object");
    TextureRecipe r;
    r.width = j.at("width").get<int>();
    r.height = j.at("height").get<int>();
    if (r.width < 1 || r.height < 1 || r.width > kMaxSide || r.height > kMaxSide)
        throw std::invalid_argument("the size must be 1 to " + std::to_string(kMaxSide) + " pixels a side");
    if (j.contains("background"))
        r.background = color(j.at("background"));
    const json& layers = j.at("layers");
    if (!layers.is_array())
        throw std::invalid_argument("\"layers\" must be an array");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Catches std::exception so that the JSON library's own errors, such as a missing key or a
        // wrong type, also gain the layer's index.
        try {
            r.layers.push_back(layer(layers[i], {r.width, r.height}));
        } catch (const std::exception& e) {
            throw std::invalid_argument("layer " + std::to_string(i) + ": " + e.what());
        }
    }
    return r;
}

std::vector<std::uint8_t> TextureRecipe::paint() const {
    // Layers accumulate in floats and are rounded once at the end, so stacking many faint layers
    // does not add up rounding errors.
    std::vector<float> px(std::size_t(width) * std::size_t(height) * 4);
    for (std::size_t i = 0; i < px.size(); i += 4)
        for (int c = 0; c < 4; ++c)
            px[i + std::size_t(c)] = background[c];
    for (const ShapeLayer& l : layers) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                // Samples at the pixel's centre: an edge running through it (distance 0) covers
                // half, -0.5 or less covers all, and 0.5 or more nothing.
                const float coverage = std::clamp(0.5f - l.distance(p), 0.0f, 1.0f);
                if (coverage <= 0.0f)
                    continue;
                glm::vec4 c = l.fill.at(p);
                // Coverage scales only the alpha, so edge pixels keep the fill's colour and mix
                // with what lies below.
                c.a *= coverage * l.alpha;
                blend(&px[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4], c);
            }
        }
    }
    std::vector<std::uint8_t> out(px.size());
    for (std::size_t i = 0; i < px.size(); ++i)
        out[i] = std::uint8_t(std::lround(std::clamp(px[i], 0.0f, 1.0f) * 255.0f));
    return out;
}

std::string TextureRecipe::png() const {
    const std::vector<std::uint8_t> rgba = paint();
    std::string out;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // output string through the context pointer. Appending lets the data arrive in several pieces.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
    };
    if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("the picture cannot be encoded");
    return out;
}

} // namespace tools::assetgen
