#include "engine/render/MeshRenderer.h"

#include "engine/render/BoundsMath.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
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
    if (!m)
        return Bounds{transform().position(), vec3(0.0f)};
    return transformBounds(m->bounds, transform().localToWorldMatrix());
}

void MeshRenderer::collect(const RenderContext&, std::vector<DrawItem>& out) {
    if (const Mesh* m = meshOf(gameObject()))
        addItems(*m, transform().localToWorldMatrix(), out);
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh_)
        return Bounds{transform().position(), vec3(0.0f)};
    return transformBounds(mesh_->bounds, transform().localToWorldMatrix());
}

void SkinnedMeshRenderer::collect(const RenderContext&, std::vector<DrawItem>& out) {
    if (mesh_)
        addItems(*mesh_, transform().localToWorldMatrix(), out);
}

void SkinnedMeshRenderer::serialize(FieldArchive& ar) {
    Renderer::serialize(ar);
    ar("mesh", mesh_);
}

} // namespace engine
