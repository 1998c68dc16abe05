/*
 * Builds meshes by sampling points and normals on a shape and joining them into triangles. Each
 * function makes a Builder, fills it through grid(), cap() or direct vertex calls, and ends with
 * finish(), which hands over the mesh. Curved shapes describe themselves as a function of u and v
 * that grid() samples, after the segment counts have been raised to the least that still encloses
 * a shape. Winding is settled in one place, Builder::triangle, from the facing direction passed
 * down to it.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine::primitives {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Collects vertices and triangles; each triangle is turned to face the
// direction given for it, so callers need not track winding.
class Builder {
public:
    explicit Builder(const char* name) : mesh_(std::make_shared<Mesh>()) { mesh_->name = name; }

    // The three arrays grow together, so the returned index is valid in each of them.
    std::uint32_t vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        mesh_->positions.push_back(p);
        mesh_->normals.push_back(n);
        mesh_->uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh_->positions.size() - 1);
    }

    // Orders the corners so that cross(b - a, c - a) points along `facing`. For (0,0,0), (1,0,0),
    // (0,1,0) the cross product is +z; with a facing of -z the dot product is -1 and b and c are
    // swapped. Just the sign counts, so `facing` need not be unit length. A triangle without area
    // gives 0 and keeps its order.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& facing) {
        const auto& P = mesh_->positions;
        const glm::vec3 n = glm::cross(P[b] - P[a], P[c] - P[a]);
        if (glm::dot(n, facing) < 0.0f)
            std::swap(b, c);
        mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
    }

    // Quad a-b-c-d in order around its edge.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const glm::vec3& facing) {
        // The two halves share the diagonal a-c and are oriented separately, so one still comes
        // out right when the other collapses, as at a sphere's pole.
        triangle(a, b, c, facing);
        triangle(a, c, d, facing);
    }

    glm::vec3 normalOf(std::uint32_t i) const { return mesh_->normals[i]; }

    // Moves the mesh out, so the builder must not be used afterwards.
    std::shared_ptr<Mesh> finish() {
        mesh_->recalculateBounds();
        mesh_->markChanged();
        return std::move(mesh_);
    }

private:
    std::shared_ptr<Mesh> mesh_;
};

// A grid of (rows+1) x (cols+1) vertices from a surface function; faces point
// along the surface normal of each quad's first vertex blended with the rest.
template <typename Surface> void grid(Builder& b, int cols, int rows, Surface surf) {
    // Indices row by row. Closed shapes get their first column again as the last one, at the same
    // place but with u = 1 instead of 0, so a texture does not run backwards across the seam. Both
    // counts must be at least 1, as they are divisors.
    std::vector<std::uint32_t> idx;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            const float u = float(c) / float(cols), v = float(r) / float(rows);
            glm::vec3 p, n;
            surf(u, v, p, n);
            idx.push_back(b.vertex(p, n, {u, v}));
        }
    // A row holds cols + 1 vertices: with 24 columns, row 1 starts at entry 25.
    auto at = [&](int r, int c) { return idx[std::size_t(r * (cols + 1) + c)]; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::uint32_t a = at(r, c), bb = at(r, c + 1), cc = at(r + 1, c + 1), d = at(r + 1, c);
            // The sum is left unnormalised, since triangle() looks at its sign against the face
            // and not at its length.
            const glm::vec3 f = b.normalOf(a) + b.normalOf(bb) + b.normalOf(cc) + b.normalOf(d);
            b.quad(a, bb, cc, d, f);
        }
}

// A flat fan around `centre` in a plane with the given normal.
void cap(Builder& b, const glm::vec3& centre, const glm::vec3& normal, float radius, int segments) {
    // The cap has vertices of its own instead of reusing the side's rim, because their normals
    // differ and sharing them would smooth the edge. The rim is laid out in the xz plane whatever
    // `normal` says, so the normal must be +y or -y.
    const std::uint32_t mid = b.vertex(centre, normal, {0.5f, 0.5f});
    std::vector<std::uint32_t> rim;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * float(i) / float(segments);
        const float x = std::cos(a), z = std::sin(a);
        rim.push_back(b.vertex(centre + glm::vec3(x * radius, 0, z * radius), normal,
                               {0.5f + 0.5f * x, 0.5f + 0.5f * z}));
    }
    for (int i = 0; i < segments; ++i)
        b.triangle(mid, rim[std::size_t(i)], rim[std::size_t(i + 1)], normal);
}

} // namespace

// Four separate vertices per face, 24 in all, give each face a flat normal and the full uv square.
std::shared_ptr<Mesh> box(const glm::vec3& size) {
    Builder b("Box");
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            const glm::vec3 n = axes[axis] * sign;
            const glm::vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            // Products are per component, so each unit axis picks its own half extent. For size
            // (2, 4, 6) the -x face has corner(-1, -1) at (-1, -2, -3).
            auto corner = [&](float su, float sv) { return n * h + u * (su * h) + v * (sv * h); };
            const std::uint32_t a = b.vertex(corner(-1, -1), n, {0, 0});
            const std::uint32_t c1 = b.vertex(corner(1, -1), n, {1, 0});
            const std::uint32_t c2 = b.vertex(corner(1, 1), n, {1, 1});
            const std::uint32_t d = b.vertex(corner(-1, 1), n, {0, 1});
            // u cross v points along the positive axis, so on the negative faces quad() has to
            // flip the triangles.
            b.quad(a, c1, c2, d, n);
        }
    return b.finish();
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    // A single ring would have nothing but the two poles as rows and so no surface.
    rings = std::max(rings, 2);
    Builder b("Sphere");
    grid(b, segments, rings, [radius](float u, float v, glm::vec3& p, glm::vec3& n) {
        // phi runs from the bottom pole at v = 0 through the equator at 0.5 to the top at 1. Each
        // pole is a whole row of vertices at one point, which lets them carry different u values.
        const float theta = u * 2.0f * kPi, phi = v * kPi;
        n = {std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
        p = n * radius;
    });
    return b.finish();
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b("Cylinder");
    const float h = height * 0.5f;
    // The side needs one row because it is straight; its normals stay horizontal.
    grid(b, segments, 1, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
        const float a = u * 2.0f * kPi;
        n = {std::cos(a), 0.0f, std::sin(a)};
        p = n * radius + glm::vec3(0, -h + v * height, 0);
    });
    cap(b, {0, h, 0}, {0, 1, 0}, radius, segments);
    cap(b, {0, -h, 0}, {0, -1, 0}, radius, segments);
    return b.finish();
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    Builder b("Capsule");
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below the
    // diameter gives 0, which leaves a sphere.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    // One grid over both hemispheres and the side: v in 0..1 runs bottom to top;
    // the equator row is doubled so the straight part gets its own quads.
    const int rows = 2 * rings + 1;
    grid(b, segments, rows, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
        const float theta = u * 2.0f * kPi;
        // Recovers the whole row number from v; truncating could land one row too low after float
        // division. With 8 rings there are 17 rows: rows 8 and 9 both map to k = 8, the equator,
        // once shifted down and once up, and row 17 maps to k = 16, the top pole.
        const int row = int(std::lround(v * float(rows)));
        const bool upper = row > rings;
        const int k = upper ? row - 1 : row; // 0..2*rings over the sphere
        const float phi = kPi * float(k) / float(2 * rings);
        n = {std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
        p = n * radius + glm::vec3(0, upper ? half : -half, 0);
    });
    return b.finish();
}

std::shared_ptr<Mesh> plane(float width, float depth, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    Builder b("Plane");
    grid(b, subdivisions, subdivisions, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
        n = {0, 1, 0};
        p = {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth};
    });
    return b.finish();
}

std::shared_ptr<Mesh> quad(float width, float height) {
    Builder b("Quad");
    grid(b, 1, 1, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
        n = {0, 0, -1};
        p = {(u - 0.5f) * width, (v - 0.5f) * height, 0.0f};
    });
    return b.finish();
}

// Same fan as cap(), but in the xy plane and facing -z.
std::shared_ptr<Mesh> disc(float radius, int segments) {
    segments = std::max(segments, 3);
    Builder b("Disc");
    const glm::vec3 n{0, 0, -1};
    const std::uint32_t mid = b.vertex({0, 0, 0}, n, {0.5f, 0.5f});
    std::vector<std::uint32_t> rim;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * float(i) / float(segments);
        const float x = std::cos(a), y = std::sin(a);
        rim.push_back(b.vertex({x * radius, y * radius, 0}, n, {0.5f + 0.5f * x, 0.5f + 0.5f * y}));
    }
    for (int i = 0; i < segments; ++i)
        b.triangle(mid, rim[std::size_t(i)], rim[std::size_t(i + 1)], n);
    return b.finish();
}

std::shared_ptr<Mesh> ring(float innerRadius, float outerRadius, int segments) {
    segments = std::max(segments, 3);
    Builder b("Ring");
    const glm::vec3 n{0, 0, -1};
    // uvs map the ring onto the unit square the way a disc of the outer radius would.
    const float scale = outerRadius > 0.0f ? 0.5f / outerRadius : 0.0f;
    std::vector<std::uint32_t> in, out;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * float(i) / float(segments);
        const glm::vec3 dir{std::cos(a), std::sin(a), 0.0f};
        const glm::vec3 pi = dir * innerRadius, po = dir * outerRadius;
        // With radii 0.25 and 0.5 the scale is 1, so at angle 0 the inner uv is (0.75, 0.5) and
        // the outer (1, 0.5). An outer radius of 0 puts all uvs at the centre instead of dividing
        // by zero.
        in.push_back(b.vertex(pi, n, glm::vec2(0.5f) + glm::vec2(pi) * scale));
        out.push_back(b.vertex(po, n, glm::vec2(0.5f) + glm::vec2(po) * scale));
    }
    for (std::size_t i = 0; i < std::size_t(segments); ++i)
        b.quad(in[i], out[i], out[i + 1], in[i + 1], n);
    return b.finish();
}

} // namespace engine::primitives
