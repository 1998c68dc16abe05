#pragma once
// Triangle data for mesh colliders: positions and, three per triangle, indices.
// A triangle's front side is the one its normal (v1 − v0) × (v2 − v0) points to.
// An asset, so that templates can name one by resource path.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Asset.h"

namespace engine::physics {

struct CollisionMesh : public engine::Asset {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Empty when the mesh can be used; otherwise what is wrong with it.
    std::string problem() const;
};

}  // namespace engine::physics
