/*
 * Turns the meshes of scene objects into draw items and world-space bounds. Plain meshes are
 * placed by their object's matrix. Skinned ones are deformed on the CPU in prepareFrame(), which
 * has to run before bounds() and collect(), as both follow the flag it sets. When skinning is not
 * possible, they fall back to the undeformed mesh at the object's pose.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/BoundsMath.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // Copies on first access so that edits do not reach others holding the shared mesh; later
    // calls return the same copy until a new mesh is assigned or loaded.
    if (mesh_ && !owned_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        owned_ = true;
    }
    return mesh_;
}

void MeshFilter::serialize(FieldArchive& ar) {
    ar("mesh", mesh_);
    if (ar.loading())
        owned_ = false;
}

namespace {
const Mesh* meshOf(const GameObject& o) {
    const MeshFilter* f = o.get<MeshFilter>();
    return f ? f->sharedMesh().get() : nullptr;
}
} // namespace

Bounds MeshRenderer::bounds() const {
    const Mesh* m = meshOf(gameObject());
    // Without a mesh the bounds shrink to a point at the object's position.
    if (!m)
        return Bounds{transform().position(), vec3(0.0f)};
    return transformBounds(m->bounds, transform().localToWorldMatrix());
}

void MeshRenderer::collect(const RenderContext&, std::vector<DrawItem>& out) {
    if (const Mesh* m = meshOf(gameObject()))
        addItems(*m, transform().localToWorldMatrix(), out);
}

bool SkinnedMeshRenderer::skinnable() const {
    if (!mesh_ || !mesh_->isSkinned() || bones_.size() != mesh_->bindposes.size())
        return false;
    for (const Ref<GameObject>& b : bones_)
        if (!b)
            return false;
    return true;
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (skinnedThisFrame_)
        return skinned_->bounds;
    if (!mesh_)
        return Bounds{transform().position(), vec3(0.0f)};
    return transformBounds(mesh_->bounds, transform().localToWorldMatrix());
}

void SkinnedMeshRenderer::prepareFrame(float) {
    // skinnable() comes first because it also rules out a null mesh. valid() then guarantees that
    // the unchecked indexing below stays in range.
    skinnedThisFrame_ = skinnable() && mesh_->valid();
    if (!skinnedThisFrame_)
        return;
    const Mesh& src = *mesh_;
    std::vector<mat4> palette(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i)
        palette[i] = bones_[i]->transform().localToWorldMatrix() * src.bindposes[i];
    Mesh& dst = *skinned_;
    dst.name = src.name;
    dst.uvs = src.uvs;
    dst.uvs2 = src.uvs2;
    dst.colors = src.colors;
    dst.indices = src.indices;
    dst.submeshes = src.submeshes;
    dst.positions.resize(src.positions.size());
    dst.normals.resize(src.normals.size());
    for (std::size_t v = 0; v < src.positions.size(); ++v) {
        const glm::uvec4 idx = src.boneIndices[v];
        const vec4 w = src.boneWeights[v];
        // Blends matrices by weight: with weights 0.75 and 0.25 on two bones whose palette
        // matrices only shift x by 0 and 4, the vertex moves by 1.
        const mat4 m =
            palette[idx.x] * w.x + palette[idx.y] * w.y + palette[idx.z] * w.z + palette[idx.w] * w.w;
        dst.positions[v] = vec3(m * vec4(src.positions[v], 1.0f));
        if (v < src.normals.size()) {
            // mat3 drops the translation, which must not affect a direction. Blending and scaling
            // change the length, hence the renormalising; a collapsed normal keeps its source
            // value.
            const vec3 n = mat3(m) * src.normals[v];
            const float len = glm::length(n);
            dst.normals[v] = len > 1e-6f ? n / len : src.normals[v];
        }
    }
    dst.recalculateBounds();
    dst.markChanged();
}

void SkinnedMeshRenderer::collect(const RenderContext&, std::vector<DrawItem>& out) {
    // The deformed vertices are already in world space, so the object's matrix must not be applied
    // again.
    if (skinnedThisFrame_)
        addItems(*skinned_, mat4(1.0f), out);
    else if (mesh_)
        addItems(*mesh_, transform().localToWorldMatrix(), out);
}

void SkinnedMeshRenderer::serialize(FieldArchive& ar) {
    Renderer::serialize(ar);
    ar("mesh", mesh_)("bones", bones_);
}

} // namespace engine
