#pragma once
// Meshes on scene objects: the mesh filter holds the mesh, the mesh renderer
// draws it with the renderer's materials (slot i draws submesh i, extra slots
// draw the last submesh again). A skinned
// mesh renderer carries its own mesh and draws it at its object's pose.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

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
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void sharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

    Bounds bounds() const override;
    void collect(const RenderContext& context, std::vector<DrawItem>& out) override;
    void serialize(FieldArchive& ar) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace engine
