/*
 * Builds triangle meshes from a JSON recipe and writes them as glTF text. Each entry of "parts"
 * goes to a shape builder, is placed and tinted, optionally has light baked into its colours, and
 * is appended to its submesh. The builders share MeshBuffers, which chooses a triangle's winding
 * from its vertex normals, so a builder must supply correct normals first but need not care about
 * index order. The export then mirrors x, flips v and writes each submesh that has triangles as
 * one primitive. Faults are thrown, and those inside a part gain its number on the way out.
 */
#include "tools/assetgen/MeshRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "tools/assetgen/TextureRecipe.h"

namespace tools::assetgen {

namespace {

using nlohmann::json;

constexpr int kMaxSubmeshes = 16;
constexpr int kMaxSegments = 512;
constexpr float kTwoPi = glm::two_pi<float>();

// Reads a number above 0 and at most 100000. Written as !(v > 0), the test also refuses a NaN, for
// which v <= 0 would be false.
float positive(const json& j, const char* key, float fallback) {
    const float v = j.value(key, fallback);
    if (!(v > 0.0f) || v > 1e5f)
        throw std::invalid_argument(std::string("\"") + key + "\" must be above 0");
    return v;
}

// Reads a whole number from least to kMaxSegments, both included, which bounds how many vertices
// one ring or path can ask for. The default passes through the same check.
int count(const json& j, const char* key, int fallback, int least) {
    const int v = j.value(key, fallback);
    if (v < least || v > kMaxSegments)
        throw std::invalid_argument(std::string("\"") + key + "\" must be " + std::to_string(least) + " to " +
                                    std::to_string(kMaxSegments));
    return v;
}

// The length must match exactly: three numbers where two are wanted are refused, not cut short.
template <int N> glm::vec<N, float> vec(const json& j, const char* what) {
    const auto v = j.get<std::vector<float>>();
    if (v.size() != std::size_t(N))
        throw std::invalid_argument(std::string(what) + " needs " + std::to_string(N) + " numbers");
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i)
        out[i] = v[std::size_t(i)];
    return out;
}

template <int N> std::vector<glm::vec<N, float>> vecs(const json& j, const char* what, std::size_t least) {
    std::vector<glm::vec<N, float>> out;
    for (const json& e : j)
        out.push_back(vec<N>(e, what));
    if (out.size() < least)
        throw std::invalid_argument(std::string(what) + " needs at least " + std::to_string(least) +
                                    " points");
    return out;
}

// --- the part shapes, each built around its own origin -----------------------

void box(const json& j, MeshBuffers& m) {
    // h is half the size, so the box is centred on its origin and reaches from -h to h.
    const glm::vec3 h = vec<3>(j.at("size"), "\"size\"") * 0.5f;
    if (!(h.x > 0.0f && h.y > 0.0f && h.z > 0.0f))
        throw std::invalid_argument("\"size\" must be positive");
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            // The other two axes in cyclic order: for y (1), u is z (2) and v is x (0).
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            // Each face has four corners of its own, 24 vertices for the box, because a shared
            // corner could hold only one normal and the edges would be shaded as if rounded.
            std::uint32_t idx[4];
            for (int k = 0; k < 4; ++k) {
                // k walks round the face, (-1, -1), (1, -1), (1, 1), (-1, 1), so that the corners
                // 0-1-2 and 0-2-3 fill the square.
                const float su = (k == 1 || k == 2) ? 1.0f : -1.0f, sv = k >= 2 ? 1.0f : -1.0f;
                glm::vec3 p = n * h;
                p[u] = su * h[u];
                p[v] = sv * h[v];
                idx[k] = m.vertex(p, n, {su * 0.5f + 0.5f, sv * 0.5f + 0.5f}, glm::vec4(1.0f));
            }
            m.triangle(idx[0], idx[1], idx[2]);
            m.triangle(idx[0], idx[2], idx[3]);
        }
    }
}

void disc(const json& j, MeshBuffers& m) {
    const float r = positive(j, "radius", 0.5f);
    const int segments = count(j, "segments", 24, 3);
    const bool both = j.value("doubleSided", false);
    // The disc lies in the xy plane and faces -z, or both ways if asked. Each side gets its own
    // vertices, as their normals are opposite.
    for (float side : both ? std::vector<float>{-1.0f, 1.0f} : std::vector<float>{-1.0f}) {
        const glm::vec3 n(0.0f, 0.0f, side);
        const std::uint32_t centre = m.vertex({0, 0, 0}, n, {0.5f, 0.5f}, glm::vec4(1.0f));
        std::uint32_t first = 0, prev = 0;
        // i includes segments, so the last rim vertex falls on the first and closes the fan
        // without wrapping an index: 24 segments give 25 rim vertices and 24 triangles.
        for (int i = 0; i <= segments; ++i) {
            const float a = kTwoPi * float(i) / float(segments);
            const glm::vec2 c(std::cos(a), std::sin(a));
            const std::uint32_t v = m.vertex({r * c.x, r * c.y, 0.0f}, n,
                                             {c.x * 0.5f + 0.5f, 0.5f - c.y * 0.5f}, glm::vec4(1.0f));
            if (i == 0)
                first = v;
            else
                m.triangle(centre, prev, v);
            prev = v;
        }
        (void)first;
    }
}

// Turns a profile of (radius, y) points about +y. The profile runs so that its
// outside lies on its right-hand side in the (radius, y) plane, bottom to top.
void lathe(const std::vector<glm::vec2>& profile, int segments, bool smooth, MeshBuffers& m) {
    const std::size_t n = profile.size();
    std::vector<glm::vec2> edgeNormal(n - 1);
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const glm::vec2 t = profile[i + 1] - profile[i];
        const float len = glm::length(t);
        // A quarter turn clockwise gives the outward normal: an edge going straight up, (0, 1),
        // yields (1, 0), away from the axis. Two equal points have no direction, so (1, 0) stands
        // in and nothing is divided by 0.
        edgeNormal[i] = len > 0.0f ? glm::vec2(t.y, -t.x) / len : glm::vec2(1, 0);
        along[i + 1] = along[i] + len;
    }
    // along holds the distance travelled to each point; divided by the total it gives v, so the
    // texture is spread by length and not by number of points.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;
    const auto ringAt = [&](std::size_t i, glm::vec2 normal2) {
        std::vector<std::uint32_t> ring;
        // One vertex more than segments: the last shares the first one's place but has u = 1
        // instead of 0, so the texture does not run backwards across the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float a = kTwoPi * float(s) / float(segments);
            const float c = std::cos(a), sn = std::sin(a);
            const glm::vec3 p(profile[i].x * c, profile[i].y, profile[i].x * sn);
            const glm::vec3 nn = glm::normalize(glm::vec3(normal2.x * c, normal2.y, normal2.x * sn));
            ring.push_back(m.vertex(p, nn, {float(s) / float(segments), along[i] / total}, glm::vec4(1.0f)));
        }
        return ring;
    };
    // Joins two rings with two triangles per segment. Where one ring has radius 0, one of the two
    // collapses to a line and draws nothing.
    const auto band = [&](const std::vector<std::uint32_t>& lo, const std::vector<std::uint32_t>& hi) {
        for (int s = 0; s < segments; ++s) {
            m.triangle(lo[std::size_t(s)], hi[std::size_t(s)], hi[std::size_t(s) + 1]);
            m.triangle(lo[std::size_t(s)], hi[std::size_t(s) + 1], lo[std::size_t(s) + 1]);
        }
    };
    if (smooth) {
        std::vector<std::vector<std::uint32_t>> rings;
        for (std::size_t i = 0; i < n; ++i) {
            // An inner point takes the direction midway between its two edges' normals, while an
            // end has just one edge. If the two normals cancel, (1, 0) stands in. Neighbouring
            // bands then share their rings, which makes the shading run on across them.
            glm::vec2 nn = i == 0       ? edgeNormal[0]
                           : i + 1 == n ? edgeNormal[n - 2]
                                        : edgeNormal[i - 1] + edgeNormal[i];
            nn = glm::length(nn) > 0.0f ? glm::normalize(nn) : glm::vec2(1, 0);
            rings.push_back(ringAt(i, nn));
        }
        for (std::size_t i = 0; i + 1 < n; ++i)
            band(rings[i], rings[i + 1]);
        return;
    }
    // Each edge builds both its rings afresh with its own normal, so bands share no vertices and
    // the crease between them stays sharp. Around the axis the normals still turn with the angle,
    // so that direction looks round.
    for (std::size_t i = 0; i + 1 < n; ++i)
        band(ringAt(i, edgeNormal[i]), ringAt(i + 1, edgeNormal[i]));
}

void latheFromJson(const json& j, MeshBuffers& m) {
    // Two points make one edge, the least that lathe can work with: it sizes its edge list as n -
    // 1.
    const auto profile = vecs<2>(j.at("profile"), "\"profile\"", 2);
    for (const glm::vec2& p : profile)
        if (p.x < 0.0f)
            throw std::invalid_argument("a profile's radius cannot be negative");
    lathe(profile, count(j, "segments", 24, 3), j.value("smooth", false), m);
}

void cylinder(const json& j, MeshBuffers& m) {
    const float r = positive(j, "radius", 0.5f);
    // The top radius must be above 0 too; a shape that ends in a point needs a lathe, whose
    // profile may touch the axis.
    const float top = positive(j, "radiusTop", r);
    const float h = positive(j, "height", 1.0f);
    // The profile runs out along the base, up the side and back in along the top, so the edge
    // normals come out as down, outward and up. The cylinder stands on y = 0 and is not centred on
    // its origin.
    lathe({{0.0f, 0.0f}, {r, 0.0f}, {top, h}, {0.0f, h}}, count(j, "segments", 24, 3), false, m);
}

void sphere(const json& j, MeshBuffers& m) {
    const float r = positive(j, "radius", 0.5f);
    const int rings = count(j, "rings", 12, 2);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        // The half circle starts at the bottom pole (a = 0, y = -r) and ends at the top, the
        // direction lathe needs for outward normals. 12 rings give 13 points, 15 degrees apart.
        const float a = glm::pi<float>() * float(i) / float(rings);
        profile.emplace_back(r * std::sin(a), -r * std::cos(a));
    }
    lathe(profile, count(j, "segments", 24, 3), true, m);
}

// A smooth curve through the points (centripetal-free uniform Catmull-Rom).
std::vector<glm::vec3> smoothPath(const std::vector<glm::vec3>& pts, int samples) {
    std::vector<glm::vec3> out;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // At the ends the missing neighbour is replaced by the end point itself, so a path of two
        // points stays a straight line.
        const glm::vec3 p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const glm::vec3 p3 = pts[std::min(i + 2, n - 1)];
        // t starts at 0, where the formula gives p1 exactly, so the curve passes through the given
        // points. It stops short of 1 because the next span begins there, and the final point is
        // added after the loops: three points with 8 samples give 2 * 8 + 1 = 17.
        for (int s = 0; s < samples; ++s) {
            const float t = float(s) / float(samples), t2 = t * t, t3 = t2 * t;
            out.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                  (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    out.push_back(pts.back());
    return out;
}

void sweep(const json& j, MeshBuffers& m) {
    // Two points and one sample are the least allowed, so the path has at least two entries; the
    // first tangent and the division by size - 1 below rely on that.
    const auto path = smoothPath(vecs<3>(j.at("path"), "\"path\"", 2), count(j, "samples", 8, 1));
    std::vector<glm::vec2> section;
    if (j.contains("profile")) {
        // The outline is closed by wrapping the index, so the first point need not be repeated at
        // the end.
        section = vecs<2>(j.at("profile"), "\"profile\"", 3);
    } else {
        const float r = positive(j, "radius", 0.05f);
        const int sides = count(j, "sides", 8, 3);
        for (int s = 0; s < sides; ++s) {
            const float a = kTwoPi * float(s) / float(sides);
            section.emplace_back(r * std::cos(a), r * std::sin(a));
        }
    }
    glm::vec2 centroid(0.0f);
    for (const glm::vec2& p : section)
        centroid += p / float(section.size());
    // Each section point's outward normal: the mean of its two edges' normals.
    const std::size_t k = section.size();
    std::vector<glm::vec2> sectionNormal(k);
    for (std::size_t i = 0; i < k; ++i) {
        const glm::vec2 a = section[(i + k - 1) % k], b = section[i], c = section[(i + 1) % k];
        glm::vec2 e1 = b - a, e2 = c - b;
        // The edge normals keep their edges' lengths, so the longer edge pulls harder on the
        // result.
        glm::vec2 n = glm::vec2(e1.y, -e1.x) + glm::vec2(e2.y, -e2.x);
        // Turning the normal away from the centroid lets a convex outline run either way round.
        if (glm::dot(n, b - centroid) < 0.0f)
            n = -n;
        sectionNormal[i] = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec2(1, 0);
    }
    // The section's scale at the start and the end of the path: [1, 0.5] gives 0.75 halfway,
    // counted in path points and not in length.
    glm::vec2 taper(1.0f);
    if (j.contains("taper"))
        taper = vec<2>(j.at("taper"), "\"taper\"");
    // Frames carried along the path without twisting.
    glm::vec3 tangent = glm::normalize(path[1] - path[0]);
    // up must not lie along the path, or removing its share along the tangent would leave nothing
    // to normalise. A steep start therefore begins with x.
    glm::vec3 up = std::abs(tangent.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    std::vector<std::vector<std::uint32_t>> rings;
    std::vector<std::pair<glm::vec3, glm::vec3>> ends; // centre and tangent at the two ends
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The last point has no step ahead and reuses the one behind it; the first has none behind
        // and reuses the one ahead.
        const glm::vec3 next = i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1];
        const glm::vec3 prevDir = i > 0 ? path[i] - path[i - 1] : next;
        // The direction midway between the steps in and out, so that each ring stands across the
        // bend: steps at 0 and 90 degrees give a ring facing 45.
        const glm::vec3 t = glm::normalize(glm::normalize(next) + glm::normalize(prevDir));
        // Taking away only the share of the previous up that lies along the new tangent keeps the
        // frame as close as it can be to the last ring's. up must carry over from ring to ring for
        // this to work.
        up = glm::normalize(up - t * glm::dot(up, t));
        const glm::vec3 side = glm::cross(up, t);
        const float f = float(i) / float(path.size() - 1);
        const float scale = taper.x + (taper.y - taper.x) * f;
        std::vector<std::uint32_t> ring;
        // The first section point is repeated at s = k, again to give the seam both u = 0 and u =
        // 1.
        for (std::size_t s = 0; s <= k; ++s) {
            const glm::vec2 q = section[s % k] * scale;
            const glm::vec2 qn = sectionNormal[s % k];
            ring.push_back(m.vertex(path[i] + side * q.x + up * q.y, glm::normalize(side * qn.x + up * qn.y),
                                    {float(s) / float(k), f}, glm::vec4(1.0f)));
        }
        rings.push_back(std::move(ring));
        // Cap normals point out of the tube: against the path at its start, along it at its end.
        if (i == 0 || i + 1 == path.size())
            ends.emplace_back(path[i], i == 0 ? -t : t);
        tangent = t;
    }
    for (std::size_t i = 0; i + 1 < rings.size(); ++i)
        for (std::size_t s = 0; s < k; ++s) {
            m.triangle(rings[i][s], rings[i + 1][s], rings[i + 1][s + 1]);
            m.triangle(rings[i][s], rings[i + 1][s + 1], rings[i][s + 1]);
        }
    if (!j.value("caps", true))
        return;
    for (std::size_t e = 0; e < 2; ++e) {
        const std::vector<std::uint32_t>& ring = e == 0 ? rings.front() : rings.back();
        const glm::vec3 n = ends[e].second;
        std::vector<std::uint32_t> cap;
        // The rim is copied with the end's normal so that the cap meets the tube in a sharp edge.
        // vertex takes its arguments by value, so handing it elements of m's own arrays is sound
        // even when its push_back moves them.
        for (std::size_t s = 0; s < k; ++s)
            cap.push_back(m.vertex(m.positions[ring[s]], n, m.uvs[ring[s]], glm::vec4(1.0f)));
        // The fan starts from the path's point, which is the section's origin and not its
        // centroid.
        const std::uint32_t centre = m.vertex(ends[e].first, n, {0.5f, float(e)}, glm::vec4(1.0f));
        for (std::size_t s = 0; s < k; ++s)
            m.triangle(centre, cap[s], cap[(s + 1) % k]);
    }
}

struct Flat {
    // A rectangle on the ground in which the heightfield is pulled to one height, and optionally
    // to a colour. The vec2s hold x and z, so their y is the mesh's z.
    glm::vec2 min, max;
    float height = 0.0f, margin = 1.0f, stripes = 0.0f;
    bool tinted = false;
    glm::vec4 color{1.0f};

    // 1 inside, easing to 0 at `margin` outside.
    float weight(glm::vec2 p) const {
        // d is positive on an axis only where p lies beyond the rectangle. With negatives cut to
        // 0, the length is the distance to the nearest edge or corner, so the margin is rounded at
        // the corners.
        const glm::vec2 d = glm::max(min - p, p - max);
        const float outside = glm::length(glm::max(d, glm::vec2(0.0f)));
        if (outside <= 0.0f)
            return 1.0f;
        // The curve is level at both ends, so the ground meets the flat and the hills without a
        // crease. With margin 2, a point 0.5 outside has t = 0.75 and weight 0.5625 * 1.5, about
        // 0.84.
        const float t = std::clamp(1.0f - outside / margin, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    }
};

// Needs the stops sorted by height. Beyond either end the end colour holds, and no stops mean
// white. Between stops the blend is linear: with stops at 0 and 10, height 2.5 takes a quarter of
// the upper colour.
glm::vec4 byHeight(const std::vector<std::pair<float, glm::vec4>>& stops, float h) {
    if (stops.empty())
        return glm::vec4(1.0f);
    if (h <= stops.front().first)
        return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (h <= stops[i].first) {
            const auto& [h0, c0] = stops[i - 1];
            const auto& [h1, c1] = stops[i];
            return h1 > h0 ? c0 + (c1 - c0) * ((h - h0) / (h1 - h0)) : c1;
        }
    return stops.back().second;
}

void heightfield(const json& j, MeshBuffers& m) {
    const glm::vec2 size = vec<2>(j.at("size"), "\"size\"");
    if (!(size.x > 0.0f && size.y > 0.0f))
        throw std::invalid_argument("\"size\" must be positive");
    const auto cellsV = j.at("cells").get<std::vector<int>>();
    if (cellsV.size() != 2 || cellsV[0] < 1 || cellsV[1] < 1 || cellsV[0] > kMaxSegments ||
        cellsV[1] > kMaxSegments)
        throw std::invalid_argument("\"cells\" is [nx, nz], each 1 to " + std::to_string(kMaxSegments));
    const int nx = cellsV[0], nz = cellsV[1];
    // Without "hills" the amplitude stays 0 and heightAt never samples the noise, so the ground
    // lies at 0 wherever no flat raises it.
    Noise hills;
    float amplitude = 0.0f;
    if (j.contains("hills")) {
        const json& h = j.at("hills");
        hills.seed = h.value("seed", 0u);
        hills.cell = positive(h, "scale", 20.0f);
        hills.octaves = std::clamp(h.value("octaves", 3), 1, 8);
        hills.persistence = std::clamp(h.value("persistence", 0.5f), 0.0f, 1.0f);
        amplitude = h.value("amplitude", 1.0f);
    }
    std::vector<Flat> flats;
    for (const json& f : j.value("flats", json::array())) {
        // The four numbers are two opposite corners, x and z each, not a corner and a size. Taking
        // min and max lets the corners come in either order.
        const glm::vec4 r = vec<4>(f.at("rect"), "\"rect\"");
        Flat flat{glm::min(glm::vec2(r.x, r.y), glm::vec2(r.z, r.w)),
                  glm::max(glm::vec2(r.x, r.y), glm::vec2(r.z, r.w))};
        flat.height = f.value("height", 0.0f);
        flat.margin = positive(f, "margin", 1.0f);
        flat.stripes = f.value("stripes", 0.0f);
        if (f.contains("color")) {
            flat.tinted = true;
            flat.color = recipeColor(f.at("color"));
        }
        flats.push_back(flat);
    }
    std::vector<std::pair<float, glm::vec4>> stops;
    for (const json& s : j.value("colors", json::array())) {
        if (!s.is_array() || s.size() != 2)
            throw std::invalid_argument("a height colour is [height, colour]");
        stops.emplace_back(s[0].get<float>(), recipeColor(s[1]));
    }
    // Stable, so two stops at one height keep the recipe's order: the first ends the blend from
    // below and the second starts the one above, which gives a sharp change of colour.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const float tile = positive(j, "uvTile", 4.0f);

    const auto heightAt = [&](glm::vec2 p) {
        // The shift of 1000 decides which piece of the noise a seed shows; changing it would
        // reshape the hills of existing recipes.
        float h = amplitude > 0.0f ? amplitude * hills.at(p + glm::vec2(1000.0f)) : 0.0f;
        // Flats apply in recipe order, so where two overlap at full weight the later one sets the
        // height.
        for (const Flat& f : flats)
            h = glm::mix(h, f.height, f.weight(p));
        return h;
    };
    const glm::vec2 step = size / glm::vec2(float(nx), float(nz));
    const std::uint32_t base = std::uint32_t(m.positions.size());
    for (int iz = 0; iz <= nz; ++iz)
        for (int ix = 0; ix <= nx; ++ix) {
            const glm::vec2 p = -size * 0.5f + glm::vec2(float(ix), float(iz)) * step;
            const float h = heightAt(p);
            // The slope is taken from the heights one cell to either side, hence the division by
            // two steps, and (-slope x, 1, -slope z) is the upward normal. The neighbours come
            // from heightAt and not from the grid, so the border needs no special case; each
            // vertex costs five calls.
            const float dx = heightAt(p + glm::vec2(step.x, 0)) - heightAt(p - glm::vec2(step.x, 0));
            const float dz = heightAt(p + glm::vec2(0, step.y)) - heightAt(p - glm::vec2(0, step.y));
            const glm::vec3 n = glm::normalize(glm::vec3(-dx / (2.0f * step.x), 1.0f, -dz / (2.0f * step.y)));
            glm::vec4 c = byHeight(stops, h);
            for (const Flat& f : flats) {
                if (!f.tinted)
                    continue;
                glm::vec4 fc = f.color;
                // Stripes are bands along z counted from the rectangle's low edge, and odd ones
                // are darkened: with stripes of 2, a point 3 in lies in band 1. Just before the
                // edge the band is -1, and -1 % 2 is -1 in C++, hence the test against 0 and not
                // against 1.
                if (f.stripes > 0.0f && int(std::floor((p.y - f.min.y) / f.stripes)) % 2 != 0)
                    fc = glm::vec4(glm::vec3(fc) * 0.82f, fc.a);
                c = glm::mix(c, fc, f.weight(p));
            }
            m.vertex({p.x, h, p.y}, n, p / tile, c);
        }
    // A row has nx + 1 vertices: with nx = 4, vertex (2, 3) is base + 3 * 5 + 2 = base + 17. The
    // loop above must therefore add them row by row, x fastest.
    const auto at = [&](int ix, int iz) { return base + std::uint32_t(iz * (nx + 1) + ix); };
    for (int iz = 0; iz < nz; ++iz)
        for (int ix = 0; ix < nx; ++ix) {
            m.triangle(at(ix, iz), at(ix, iz + 1), at(ix + 1, iz + 1));
            m.triangle(at(ix, iz), at(ix + 1, iz + 1), at(ix + 1, iz));
        }
}

glm::mat4 placement(const json& j) {
    glm::vec3 at(0.0f), rotate(0.0f), scale(1.0f);
    if (j.contains("at"))
        at = vec<3>(j.at("at"), "\"at\"");
    if (j.contains("rotate"))
        rotate = glm::radians(vec<3>(j.at("rotate"), "\"rotate\""));
    if (j.contains("scale"))
        scale = j.at("scale").is_number() ? glm::vec3(j.at("scale").get<float>())
                                          : vec<3>(j.at("scale"), "\"scale\"");
    // A zero scale would flatten the part and leave its matrix without the inverse that part needs
    // for the normals. Negative values are allowed and mirror.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f)
        throw std::invalid_argument("\"scale\" cannot be 0");
    const glm::mat4 one(1.0f);
    // Works from right to left: scale, then the turns about z, x and y, then the move. Another
    // order would place existing recipes differently.
    return glm::translate(one, at) * glm::rotate(one, rotate.y, {0, 1, 0}) *
           glm::rotate(one, rotate.x, {1, 0, 0}) * glm::rotate(one, rotate.z, {0, 0, 1}) *
           glm::scale(one, scale);
}

// Light baked into the vertex colours, for meshes drawn by unlit shaders:
// ambient + (1 - ambient) * max(0, n . -light).
struct Shade {
    glm::vec3 toLight{0.0f, 1.0f, 0.0f};
    float ambient = 0.5f;

    // Expects normals already turned by the part's placement, so that the light stays fixed for
    // the whole mesh. With ambient 0.5, a face tilted 60 degrees from the light gets 0.5 + 0.5 *
    // 0.5 = 0.75 of its colour. Alpha is left as it is.
    void bake(MeshBuffers& m) const {
        for (std::size_t i = 0; i < m.colors.size(); ++i) {
            const float lit = ambient + (1.0f - ambient) * std::max(0.0f, glm::dot(m.normals[i], toLight));
            m.colors[i] = glm::vec4(glm::vec3(m.colors[i]) * lit, m.colors[i].a);
        }
    }
};

std::optional<Shade> shadeFromJson(const json& j) {
    if (!j.contains("shade"))
        return std::nullopt;
    const json& s = j.at("shade");
    if (!s.is_object())
        throw std::invalid_argument("\"shade\" must be an object");
    Shade shade;
    if (s.contains("light")) {
        const glm::vec3 l = vec<3>(s.at("light"), "\"shade\" \"light\"");
        if (glm::length(l) < 1e-6f)
            throw std::invalid_argument("\"shade\" \"light\" cannot be zero");
        // The recipe gives the way the light travels and Shade keeps the way back to it: [0, -1,
        // 0] shines down and is stored as (0, 1, 0), which lights faces that look up.
        shade.toLight = -glm::normalize(l);
    }
    shade.ambient = s.value("ambient", 0.5f);
    if (shade.ambient < 0.0f || shade.ambient > 1.0f)
        throw std::invalid_argument("\"shade\" \"ambient\" must be 0 to 1");
    return shade;
}

MeshBuffers part(const json& j) {
    if (!j.is_object())
        throw std::invalid_argument("a part must be an object");
    const std::string type = j.at("type").get<std::string>();
    MeshBuffers m;
    if (type == "box")
        box(j, m);
    else if (type == "disc")
        disc(j, m);
    else if (type == "lathe")
        latheFromJson(j, m);
    else if (type == "cylinder")
        cylinder(j, m);
    else if (type == "sphere")
        sphere(j, m);
    else if (type == "sweep")
        sweep(j, m);
    else if (type == "heightfield")
        heightfield(j, m);
    else
        throw std::invalid_argument("unknown type \"" + type +
                                    "\" (box, disc, lathe, cylinder, sphere, sweep, heightfield)");
    const glm::mat4 t = placement(j);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scales. Scaling
    // x by 2 turns the direction (1, 1, 0) into (0.5, 1, 0), where the plain matrix would give (2,
    // 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(t)));
    const glm::vec4 tint = j.contains("color") ? recipeColor(j.at("color")) : glm::vec4(1.0f);
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        m.positions[i] = glm::vec3(t * glm::vec4(m.positions[i], 1.0f));
        m.normals[i] = glm::normalize(normalMatrix * m.normals[i]);
        // The tint multiplies, so colours that a heightfield has already given its vertices are
        // kept and shaded by it.
        m.colors[i] *= tint;
    }
    // A mirroring scale turns the triangles' faces round.
    if (glm::determinant(glm::mat3(t)) < 0.0f)
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
            std::swap(m.indices[i + 1], m.indices[i + 2]);
    return m;
}

// --- glTF ---------------------------------------------------------------------

struct Writer {
    tinygltf::Model model;
    std::vector<unsigned char>& data() { return model.buffers[0].data; }

    // Appends the values as raw bytes to the one shared buffer and returns the index of a new
    // accessor that covers them. type and component must describe T, since nothing here checks
    // them against it.
    template <typename T> int accessor(const std::vector<T>& values, int type, int component, int target) {
        // glTF wants data aligned to its component size, which is four bytes for the floats and
        // 32-bit indices written here. The padding must come before byteOffset is read.
        while (data().size() % 4 != 0)
            data().push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data().size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data().insert(data().end(), bytes, bytes + view.byteLength);
        model.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = int(model.bufferViews.size()) - 1;
        a.componentType = component;
        a.type = type;
        a.count = values.size();
        model.accessors.push_back(a);
        return int(model.accessors.size()) - 1;
    }
};

} // namespace

// Adds one entry to each of the four arrays, which must stay equally long because one index
// addresses them all.
std::uint32_t MeshBuffers::vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv, glm::vec4 c) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    colors.push_back(c);
    return std::uint32_t(positions.size() - 1);
}

// Winds the triangle clockwise as seen from the side its vertex normals face.
void MeshBuffers::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // For (0, 0, 0), (1, 0, 0), (0, 1, 0) the cross product is (0, 0, 1). If the three normals are
    // (0, 0, -1) the dot product is -3, and b and c change places. A triangle without area gives 0
    // and keeps its order.
    const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    const glm::vec3 facing = normals[a] + normals[b] + normals[c];
    if (glm::dot(face, facing) < 0.0f)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void MeshBuffers::append(const MeshBuffers& other) {
    // Read before anything is added: with 24 vertices in place, the other mesh's index 3 becomes
    // 27.
    const std::uint32_t base = std::uint32_t(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    for (std::uint32_t i : other.indices)
        indices.push_back(base + i);
}

MeshRecipe MeshRecipe::fromJson(const json& j) {
    if (!j.is_object())
        throw std::invalid_argument("a mesh recipe must be a JSON object");
    const json& parts = j.at("parts");
    if (!parts.is_array() || parts.empty())
        throw std::invalid_argument("\"parts\" must be a non-empty array");
    MeshRecipe r;
    r.name = j.value("name", std::string());
    const std::optional<Shade> shade = shadeFromJson(j);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        try {
            // An entry that is no object counts as submesh 0 here, so that part can refuse it with
            // its own message.
            const int sub = parts[i].is_object() ? parts[i].value("submesh", 0) : 0;
            if (sub < 0 || sub >= kMaxSubmeshes)
                throw std::invalid_argument("\"submesh\" must be 0 to " + std::to_string(kMaxSubmeshes - 1));
            MeshBuffers built = part(parts[i]);
            if (shade)
                shade->bake(built);
            // Numbers may be skipped: a lone part in submesh 2 leaves 0 and 1 empty. gltf passes
            // over empty ones, so a primitive's place in the file can be lower than its submesh
            // number.
            if (r.submeshes.size() <= std::size_t(sub))
                r.submeshes.resize(std::size_t(sub) + 1);
            r.submeshes[std::size_t(sub)].append(built);
        } catch (const std::exception& e) {
            throw std::invalid_argument("part " + std::to_string(i) + ": " + e.what());
        }
    }
    return r;
}

// The game's axes are left-handed and glTF's right-handed: x is mirrored on the
// way out (the loader mirrors it back), which also turns clockwise fronts into
// glTF's counter-clockwise ones with the indices kept.
std::string MeshRecipe::gltf() const {
    Writer w;
    w.model.asset.version = "2.0";
    w.model.asset.generator = "assetgen";
    // The buffer must exist before the first accessor call, because data() reaches straight for
    // buffers[0].
    w.model.buffers.emplace_back();
    tinygltf::Mesh mesh;
    mesh.name = name;
    for (const MeshBuffers& sub : submeshes) {
        if (sub.indices.empty())
            continue;
        // Copies, so that the recipe keeps its own axes and gltf can be called again with the same
        // result.
        std::vector<glm::vec3> positions = sub.positions, normals = sub.normals;
        // The bounds start inside out, so the first point sets both. They are gathered after the
        // mirroring because they must describe the positions as written; glTF requires them for
        // POSITION.
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (glm::vec3& p : positions) {
            p.x = -p.x;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (glm::vec3& n : normals)
            n.x = -n.x;
        tinygltf::Primitive prim;
        prim.mode = TINYGLTF_MODE_TRIANGLES;
        const int pos = w.accessor(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                   TINYGLTF_TARGET_ARRAY_BUFFER);
        w.model.accessors[std::size_t(pos)].minValues = {lo.x, lo.y, lo.z};
        w.model.accessors[std::size_t(pos)].maxValues = {hi.x, hi.y, hi.z};
        prim.attributes["POSITION"] = pos;
        prim.attributes["NORMAL"] = w.accessor(normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                               TINYGLTF_TARGET_ARRAY_BUFFER);
        // glTF's v runs down the picture.
        std::vector<glm::vec2> uvs = sub.uvs;
        for (glm::vec2& uv : uvs)
            uv.y = 1.0f - uv.y;
        prim.attributes["TEXCOORD_0"] =
            w.accessor(uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.attributes["COLOR_0"] = w.accessor(sub.colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.indices = w.accessor(sub.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        mesh.primitives.push_back(prim);
    }
    if (mesh.primitives.empty())
        throw std::invalid_argument("the recipe makes no triangles");
    w.model.meshes.push_back(mesh);
    tinygltf::Node node;
    node.mesh = 0;
    node.name = name;
    w.model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes = {0};
    w.model.scenes.push_back(scene);
    w.model.defaultScene = 0;
    std::ostringstream out;
    tinygltf::TinyGLTF gltf;
    // The two flags ask for compact JSON and not for the binary form. The buffer has no file name
    // of its own, so its bytes are embedded in the text and the mesh stays a single file.
    if (!gltf.WriteGltfSceneToStream(&w.model, out, false, false))
        throw std::runtime_error("the mesh cannot be written");
    return out.str();
}

} // namespace tools::assetgen
