/*
 * Copies render meshes into one collision mesh in the object's local space. A mesh of the object's
 * own is taken unchanged and ends the search; only without one are the filters below it joined.
 */
#include "engine/render/ColliderMesh.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::render {

namespace {

void append(physics::CollisionMesh& out, const Mesh& mesh, const mat4& toObject) {
    // Taken before the new vertices go in, since each mesh counts its indices from 0: after 100
    // earlier vertices, index 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (const vec3& p : mesh.positions)
        out.vertices.emplace_back(toObject * glm::vec4(p, 1.0f));
    for (std::uint32_t i : mesh.indices)
        out.indices.push_back(base + i);
}

// A filter with no mesh set falls through to the skinned renderer. The returned pointer is
// borrowed from the component.
const Mesh* ownMesh(const GameObject& o) {
    if (const auto* filter = o.get<MeshFilter>(); filter && filter->sharedMesh())
        return filter->sharedMesh().get();
    if (const auto* skinned = o.get<SkinnedMeshRenderer>(); skinned && skinned->sharedMesh())
        return skinned->sharedMesh().get();
    return nullptr;
}

} // namespace

std::shared_ptr<physics::CollisionMesh> colliderMeshOf(const GameObject& object) {
    auto out = std::make_shared<physics::CollisionMesh>();
    if (const Mesh* mesh = ownMesh(object)) {
        append(*out, *mesh, mat4(1.0f));
        return out;
    }
    const mat4 toObject = object.transform().worldToLocalMatrix();
    // Each part goes from its own space to the world and then into the object's space, which keeps
    // its placement relative to the object.
    for (const MeshFilter* filter : object.collectInChildren<MeshFilter>(true))
        if (filter->sharedMesh())
            append(*out, *filter->sharedMesh(), toObject * filter->transform().localToWorldMatrix());
    if (out->vertices.empty())
        return nullptr;
    return out;
}

} // namespace engine::render
