#pragma once
// The base of everything drawn: materials (shared, or per-renderer copies made
// on first access), world bounds, lightmap slot and a tint. Each kind of
// renderer says what it draws for a view in `collect`.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

// What a renderer needs to know about the view it draws for.
struct RenderContext {
    const ViewSetup& view;
    vec3 cameraRight;
    vec3 cameraUp;
};

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // The first material, shared with every other user; nullptr when none.
    std::shared_ptr<Material> sharedMaterial() const;
    void sharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> ms);

    // This renderer's own copy of the first material, made on first access
    // (nullptr when there is no material).
    std::shared_ptr<Material> material();
    // Sets the first material as this renderer's own.
    void material(std::shared_ptr<Material> m);
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();

    // World-space bounds of what is drawn.
    virtual Bounds bounds() const = 0;

    int lightmapIndex() const { return lightmapIndex_; }
    void lightmapIndex(int i) { lightmapIndex_ = i; }
    const vec4& lightmapScaleOffset() const { return lightmapScaleOffset_; }
    void lightmapScaleOffset(const vec4& v) { lightmapScaleOffset_ = v; }

    // --- for the pipeline ---
    // Once per frame, before any view is drawn (trails sample their head here).
    virtual void prepareFrame(float /*time*/) {}
    // Appends what this renderer draws for the view.
    virtual void collect(const RenderContext& context, std::vector<DrawItem>& out) = 0;

    void serialize(FieldArchive& ar) override;

protected:
    Renderer() = default;
    // A copy shares the original's materials; its own copies are made anew.
    Renderer(const Renderer& other);

    void onEnabled() override;
    void onDisabled() override;

    // Adds one item per material slot (slot i draws submesh i; slots past the
    // last submesh draw it again).
    void addItems(const Mesh& mesh, const mat4& model, std::vector<DrawItem>& out) const;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    int lightmapIndex_ = -1;
    vec4 lightmapScaleOffset_{1, 1, 0, 0};
};

} // namespace engine
