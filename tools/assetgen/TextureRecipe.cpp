#include "tools/assetgen/TextureRecipe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <stb_image_write.h>

#include "tools/assetgen/Shapes.h"

namespace tools::assetgen {

namespace {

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
    const std::string h = s.empty() ? s : s.substr(1);
    if (s.empty() || s[0] != '#' || (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8))
        throw std::invalid_argument("\"" + s + "\" is no colour (#rgb, #rgba, #rrggbb or #rrggbbaa)");
    const bool shortForm = h.size() <= 4;
    const std::size_t channels = shortForm ? h.size() : h.size() / 2;
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i < channels; ++i) {
        const int v = shortForm ? hexDigit(h[i]) * 17 : hexDigit(h[2 * i]) * 16 + hexDigit(h[2 * i + 1]);
        c[int(i)] = float(v) / 255.0f;
    }
    return c;
}

glm::vec4 color(const json& j) {
    if (j.is_string())
        return hexColor(j.get<std::string>());
    const auto v = j.get<std::vector<float>>();
    if (v.size() != 3 && v.size() != 4)
        throw std::invalid_argument("a colour array holds 3 or 4 numbers");
    glm::vec4 c{v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
    return glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f));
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

ShapeFill fill(const json& j) {
    ShapeFill f;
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
    } else {
        throw std::invalid_argument("a gradient is \"linear\" or \"radial\"");
    }
    for (const json& s : j.at("stops")) {
        if (!s.is_array() || s.size() != 2)
            throw std::invalid_argument("a stop is [position, colour]");
        f.stops.emplace_back(std::clamp(s[0].get<float>(), 0.0f, 1.0f), color(s[1]));
    }
    if (f.stops.empty())
        throw std::invalid_argument("a gradient needs stops");
    std::stable_sort(f.stops.begin(), f.stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return f;
}

ShapeLayer layer(const json& j) {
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
    l.fill = fill(j.at("fill"));
    l.alpha = std::clamp(j.value("alpha", 1.0f), 0.0f, 1.0f);
    return l;
}

// Straight-alpha "over": the source weighted by its alpha over what is there.
void blend(float* dst, const glm::vec4& src) {
    const float da = dst[3];
    const float a = src.a + da * (1.0f - src.a);
    for (int i = 0; i < 3; ++i)
        dst[i] = a > 0.0f ? (src[i] * src.a + dst[i] * da * (1.0f - src.a)) / a : 0.0f;
    dst[3] = a;
}

} // namespace

glm::vec4 ShapeFill::at(glm::vec2 p) const {
    if (kind == Kind::Solid)
        return color;
    float t = 0.0f;
    if (kind == Kind::Linear) {
        const glm::vec2 d = to - from;
        const float len2 = glm::dot(d, d);
        t = len2 > 0.0f ? glm::dot(p - from, d) / len2 : 0.0f;
    } else {
        t = glm::length(p - from) / radius;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= stops.front().first)
        return stops.front().second;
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
        try {
            r.layers.push_back(layer(layers[i]));
        } catch (const std::exception& e) {
            throw std::invalid_argument("layer " + std::to_string(i) + ": " + e.what());
        }
    }
    return r;
}

std::vector<std::uint8_t> TextureRecipe::paint() const {
    std::vector<float> px(std::size_t(width) * std::size_t(height) * 4);
    for (std::size_t i = 0; i < px.size(); i += 4)
        for (int c = 0; c < 4; ++c)
            px[i + std::size_t(c)] = background[c];
    for (const ShapeLayer& l : layers) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                const float coverage = std::clamp(0.5f - l.distance(p), 0.0f, 1.0f);
                if (coverage <= 0.0f)
                    continue;
                glm::vec4 c = l.fill.at(p);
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
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
    };
    if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4))
        throw std::runtime_error("the picture cannot be encoded");
    return out;
}

} // namespace tools::assetgen
