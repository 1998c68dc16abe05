/*
 * Holds a renderer's material slots and turns them into draw items. The flags in owned_ run
 * parallel to materials_: false means others may use the slot's material, so material() and
 * materials() swap in a copy before handing it out. Code that changes the number of slots must
 * resize both vectors together.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"

namespace engine {

// With every flag false, the first material() call on the copy clones, so edits through it don't
// reach the original.
Renderer::Renderer(const Renderer& o)
    : Behaviour(o), materials_(o.materials_), owned_(o.materials_.size(), false),
      lightmapIndex_(o.lightmapIndex_), lightmapScaleOffset_(o.lightmapScaleOffset_) {}

// Covers destruction without a prior onDisabled; erasing a pointer that isn't listed does nothing.
Renderer::~Renderer() {
    RenderRegistry::remove(RenderRegistry::renderers(), this);
}

void Renderer::onEnabled() {
    RenderRegistry::add(RenderRegistry::renderers(), this);
}
void Renderer::onDisabled() {
    RenderRegistry::remove(RenderRegistry::renderers(), this);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::sharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        owned_[0] = false;
    }
}

void Renderer::sharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0])
        return nullptr;
    // Copies once only; later calls return the same object, so edits made through it accumulate.
    if (!owned_[0]) {
        materials_[0] = std::make_shared<Material>(*materials_[0]);
        owned_[0] = true;
    }
    return materials_[0];
}

void Renderer::material(std::shared_ptr<Material> m) {
    sharedMaterial(std::move(m));
    // Must follow sharedMaterial, which makes sure slot 0 exists and clears its flag.
    owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i] && !owned_[i]) {
            materials_[i] = std::make_shared<Material>(*materials_[i]);
            owned_[i] = true;
        }
    return materials_;
}

void Renderer::addItems(const Mesh& mesh, const mat4& model, std::vector<DrawItem>& out) const {
    // Materials beyond the submeshes draw the last submesh again (an overlay pass).
    const std::size_t last = mesh.subMeshCount() - 1;
    const auto layer = std::uint32_t(gameObject().layer());
    const Texture* lightmap = nullptr;
    const auto& set = LightmapSettings::lightmaps();
    // The default index -1, or one past the current set, draws without a lightmap.
    if (lightmapIndex_ >= 0 && std::size_t(lightmapIndex_) < set.size())
        lightmap = set[std::size_t(lightmapIndex_)].lightmapColor.get();
    // Three materials on a mesh of two submeshes draw submeshes 0, 1 and 1. An empty slot is
    // skipped without shifting the others. The items hold raw pointers, so the mesh and materials
    // must outlive them.
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (materials_[i])
            out.push_back(DrawItem{&mesh, std::uint32_t(std::min(i, last)), materials_[i].get(), model, layer,
                                   lightmap, lightmapScaleOffset_});
}

void Renderer::serialize(FieldArchive& ar) {
    ar("materials", materials_)("lightmapIndex", lightmapIndex_)("lightmapScaleOffset", lightmapScaleOffset_);
    if (ar.loading())
        owned_.assign(materials_.size(), false);
}

} // namespace engine
