/*
 * Copies, checks and derives mesh data held in parallel vertex streams. The vectors are public, so
 * nothing stops them from disagreeing in length; valid() is the test to run before indexing one
 * stream by another's size. A mesh keeps its id for life, while its version rises when the
 * contents are replaced, cleared or given new normals. Recalculating the bounds does not raise it.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

namespace {
std::uint64_t nextMeshId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
} // namespace

Mesh::Mesh() : id_(nextMeshId()) {}

// A new vertex stream has to be added here, in operator= and in clear(), since all three list the
// members by hand.
Mesh::Mesh(const Mesh& o)
    : Asset(o), name(o.name), positions(o.positions), normals(o.normals), uvs(o.uvs), uvs2(o.uvs2),
      colors(o.colors), boneIndices(o.boneIndices), boneWeights(o.boneWeights), bindposes(o.bindposes),
      indices(o.indices), submeshes(o.submeshes), bounds(o.bounds), id_(nextMeshId()) {}

// The target keeps its own id and only moves its version on, so it stays the same mesh with new
// contents.
Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o)
        return *this;
    Asset::operator=(o);
    name = o.name;
    positions = o.positions;
    normals = o.normals;
    uvs = o.uvs;
    uvs2 = o.uvs2;
    colors = o.colors;
    boneIndices = o.boneIndices;
    boneWeights = o.boneWeights;
    bindposes = o.bindposes;
    indices = o.indices;
    submeshes = o.submeshes;
    bounds = o.bounds;
    markChanged();
    return *this;
}

// Without submeshes, any `i` yields the whole list: 36 indices give {0, 36, Triangles}. With
// submeshes, an index past the end yields an empty range rather than an error.
SubMesh Mesh::subMesh(std::size_t i) const {
    if (submeshes.empty())
        return SubMesh{0, static_cast<std::uint32_t>(indices.size()), MeshTopology::Triangles};
    return i < submeshes.size() ? submeshes[i] : SubMesh{};
}

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        bounds = Bounds{};
        return;
    }
    glm::vec3 lo = positions.front(), hi = positions.front();
    for (const auto& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds = Bounds::fromMinMax(lo, hi);
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (std::size_t s = 0; s < subMeshCount(); ++s) {
        const SubMesh sm = subMesh(s);
        if (sm.topology != MeshTopology::Triangles)
            continue;
        // Both limits apply to i + 2, so an incomplete last triangle is dropped: with 7 indices
        // from 0, triangles start at 0 and 3, and index 6 is ignored.
        for (std::uint32_t i = sm.indexStart; i + 2 < sm.indexStart + sm.indexCount && i + 2 < indices.size();
             i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a >= positions.size() || b >= positions.size() || c >= positions.size())
                continue;
            // Clockwise winding seen from the front in a left-handed frame:
            // (b - a) x (c - a) points towards the viewer.
            const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
            // The cross product is left unnormalised: its length is twice the triangle's area,
            // which gives larger triangles more weight in the sum.
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (auto& n : normals) {
        const float len = glm::length(n);
        // A vertex without triangles, or whose normals cancel out, has length 0 and gets straight
        // up instead of a division by zero.
        n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
    }
    markChanged();
}

bool Mesh::valid() const {
    const std::size_t n = positions.size();
    auto fits = [n](std::size_t size) { return size == 0 || size == n; };
    if (!fits(normals.size()) || !fits(uvs.size()) || !fits(uvs2.size()) || !fits(colors.size()))
        return false;
    if (!fits(boneIndices.size()) || boneIndices.size() != boneWeights.size())
        return false;
    // All four indices must name a bind pose, even those whose weight is 0, because skinning reads
    // all four.
    for (const auto& b : boneIndices)
        if (b.x >= bindposes.size() || b.y >= bindposes.size() || b.z >= bindposes.size() ||
            b.w >= bindposes.size())
            return false;
    for (auto i : indices)
        if (i >= n)
            return false;
    for (const auto& sm : submeshes)
        if (static_cast<std::size_t>(sm.indexStart) + sm.indexCount > indices.size())
            return false;
    return true;
}

void Mesh::clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    uvs2.clear();
    colors.clear();
    boneIndices.clear();
    boneWeights.clear();
    bindposes.clear();
    indices.clear();
    submeshes.clear();
    bounds = Bounds{};
    markChanged();
}

} // namespace engine
