#pragma once
// Meshes on scene objects: the mesh filter holds the mesh, the mesh renderer
// draws it with the renderer's materials (slot i draws submesh i, extra slots
// draw the last submesh again). A skinned mesh renderer carries its own mesh;
// with bones (one object per bind pose) it deforms the mesh by them once a
// frame, otherwise it draws the mesh at its object's pose.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& o) : Component(o), mesh_(o.mesh_) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void sharedMesh(std::shared_ptr<Mesh> m) {
        mesh_ = std::move(m);
        owned_ = false;
    }
    // This filter's own copy of the mesh, made on first access (nullptr without a mesh).
    std::shared_ptr<Mesh> mesh();

    void serialize(FieldArchive& ar) override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    Bounds bounds() const override;
    void collect(const RenderContext& context, std::vector<DrawItem>& out) override;
};

class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& o) : Renderer(o), mesh_(o.mesh_), bones_(o.bones_) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void sharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
    // The bone objects, in bind-pose order.
    const std::vector<Ref<GameObject>>& bones() const { return bones_; }
    void bones(std::vector<Ref<GameObject>> b) { bones_ = std::move(b); }

    Bounds bounds() const override;
    void prepareFrame(float time) override;
    void collect(const RenderContext& context, std::vector<DrawItem>& out) override;
    void serialize(FieldArchive& ar) override;

private:
    // True when the mesh has skin weights and a live bone for every bind pose.
    bool skinnable() const;

    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<GameObject>> bones_;
    std::shared_ptr<Mesh> skinned_ = std::make_shared<Mesh>(); // this frame's deformed copy, in world space
    bool skinnedThisFrame_ = false;
};

} // namespace engine
