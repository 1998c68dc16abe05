#pragma once
// Plain mesh data: vertex streams, one index list and the submeshes that cut it
// into ranges (one material each). Loaders fill the vectors directly, then call
// `recalculateBounds()` (or set `bounds`) and `markChanged()` so the GPU copy is
// refreshed. Triangles are wound clockwise when seen from their front, as
// usual in a left-handed world.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Asset.h"
#include "engine/scene/Math.h"

namespace engine {

enum class MeshTopology : std::uint8_t { Triangles, Lines };

struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
    MeshTopology topology = MeshTopology::Triangles;
};

class Mesh : public Asset {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; // empty or one per position
    std::vector<glm::vec2> uvs;     // empty or one per position
    std::vector<glm::vec2> uvs2;    // lightmap uvs: empty or one per position
    std::vector<glm::vec4> colors;  // empty or one per position
    // Skinning: up to four bones per vertex (indices into `bindposes`, weights
    // summing to 1) and each bone's bind pose (mesh space to bone space).
    std::vector<glm::uvec4> boneIndices; // empty or one per position
    std::vector<glm::vec4> boneWeights;  // empty or one per position
    std::vector<glm::mat4> bindposes;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> submeshes; // empty: the whole index list is one submesh
    Bounds bounds;

    std::size_t vertexCount() const { return positions.size(); }
    bool isSkinned() const { return !bindposes.empty() && !boneWeights.empty(); }
    std::size_t subMeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    SubMesh subMesh(std::size_t i) const;

    void recalculateBounds();
    // Area-weighted smooth normals from the triangles.
    void recalculateNormals();
    // True when every stream has the vertex count (or is empty) and every index is in range.
    bool valid() const;
    void clear();

    // The GPU copy is rebuilt when the version moves on.
    void markChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    // Unique per mesh object (a copy gets its own).
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

} // namespace engine
