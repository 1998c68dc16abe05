/*
 * Checks triangle data and names the first problem found.
 */
#include "engine/physics/CollisionMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

std::string CollisionMesh::problem() const {
    if (vertices.empty() || indices.empty()) return "the mesh has no triangles";
    if (indices.size() % 3 != 0) return "the index count is not a multiple of 3";
    // The emptiness check above makes this dereference valid. With 3 vertices the highest legal
    // index is 2, so a top of 3 is refused.
    const auto top = *std::max_element(indices.begin(), indices.end());
    if (top >= vertices.size()) return "an index points past the last vertex";
    for (const glm::vec3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "a vertex is not finite";
    return {};
}

}  // namespace engine::physics
