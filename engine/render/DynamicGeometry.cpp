/*
 * Fills a caller's mesh with camera-facing quads or a ribbon. Both builders empty the mesh through
 * begin, append vertices and indices, and end in finish, which updates the bounds and marks the
 * mesh as changed. Normals stay empty.
 */
#include "engine/render/DynamicGeometry.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine::geometry {

namespace {

void begin(Mesh& out, std::size_t vertices, std::size_t indices) {
    out.positions.clear();
    out.normals.clear();
    out.uvs.clear();
    out.colors.clear();
    out.indices.clear();
    out.submeshes.clear();
    out.positions.reserve(vertices);
    out.uvs.reserve(vertices);
    out.colors.reserve(vertices);
    out.indices.reserve(indices);
}

void finish(Mesh& out) {
    out.recalculateBounds();
    out.markChanged();
}

// Vectors of length 1e-6 or less give the fallback, which avoids dividing by zero.
glm::vec3 safeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float len = glm::length(v);
    return len > 1e-6f ? v / len : fallback;
}

} // namespace

void billboards(const ParticleEmitter& emitter, const glm::mat4& emitterWorld, const glm::vec3& right,
                const glm::vec3& up, Mesh& out) {
    const auto& ps = emitter.particles();
    begin(out, ps.size() * 4, ps.size() * 6);
    const bool local = emitter.settings.simulationSpace == SimulationSpace::Local;
    for (const Particle& p : ps) {
        const glm::vec3 c = local ? glm::vec3(emitterWorld * glm::vec4(p.position, 1.0f)) : p.position;
        const float half = emitter.currentSize(p) * 0.5f;
        const float a = glm::radians(p.rotation), cs = std::cos(a), sn = std::sin(a);
        // Turns the camera axes within their own plane. At 90 degrees r becomes up * half and u
        // becomes -right * half.
        const glm::vec3 r = (right * cs + up * sn) * half, u = (up * cs - right * sn) * half;
        const Color col = emitter.currentColor(p);
        // Taken before the corners are appended: the second particle has base 4 and indices 4, 5,
        // 6, 4, 6, 7.
        const auto base = std::uint32_t(out.positions.size());
        out.positions.insert(out.positions.end(), {c - r - u, c + r - u, c + r + u, c - r + u});
        out.uvs.insert(out.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        out.colors.insert(out.colors.end(), {col, col, col, col});
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    finish(out);
}

void ribbon(std::span<const glm::vec3> points, std::span<const float> widths, std::span<const Color> colors,
            const glm::vec3& viewer, Mesh& out) {
    const std::size_t n = points.size();
    begin(out, n * 2, n > 1 ? (n - 1) * 6 : 0);
    if (n < 2) {
        finish(out);
        return;
    }
    glm::vec3 lastSide{1, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        // End points have one neighbour, so they stand in for the other and the direction comes
        // from a single segment.
        const glm::vec3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < n ? i + 1 : i];
        const glm::vec3 along = safeNormalize(next - prev, glm::vec3(0, 0, 1));
        const glm::vec3 toViewer = safeNormalize(viewer - points[i], glm::vec3(0, 0, -1));
        // When the strip points straight at the viewer the cross product vanishes, and the
        // previous point's side is kept so the ribbon does not collapse.
        lastSide = safeNormalize(glm::cross(along, toViewer), lastSide);
        const float half = (i < widths.size() ? widths[i] : 1.0f) * 0.5f;
        const Color c = i < colors.size() ? colors[i] : colors::white;
        const float u = float(i) / float(n - 1);
        out.positions.insert(out.positions.end(), {points[i] - lastSide * half, points[i] + lastSide * half});
        out.uvs.insert(out.uvs.end(), {{u, 0}, {u, 1}});
        out.colors.insert(out.colors.end(), {c, c});
    }
    // Each segment joins two vertex pairs: segment 1 uses 2, 3, 5 and 2, 5, 4.
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t a = i * 2;
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    finish(out);
}

} // namespace engine::geometry
