/*
 * Works on a copy of the scene's lightmap set: extends it with the template's textures, shifts the
 * renderers' indices by the old size, then writes it back.
 */
#include "src/targets/PrefabLightmapData.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/FieldArchive.h"

void PrefabLightmapData::RendererInfo::serialize(engine::FieldArchive& ar) {
    ar("renderer", renderer)("lightmapIndex", lightmapIndex)("lightmapOffsetScale", lightmapOffsetScale);
}

void PrefabLightmapData::serialize(engine::FieldArchive& ar) {
    ar("m_RendererInfo", m_RendererInfo)("m_Lightmaps", m_Lightmaps);
}

void PrefabLightmapData::EnableLightmapping() {
    if (m_RendererInfo.empty())
        return;
    std::vector<engine::LightmapData> set = engine::LightmapSettings::lightmaps();
    // Recorded indices count from the template's own first map, so with 5 maps already in the
    // scene index 2 becomes 7. The size has to be read before the loop appends.
    const int32_t existing = static_cast<int32_t>(set.size());
    for (const auto& texture : m_Lightmaps)
        set.push_back(engine::LightmapData{texture, nullptr});
    for (const RendererInfo& info : m_RendererInfo) {
        if (engine::Renderer* r = info.renderer.get()) {
            r->lightmapIndex(info.lightmapIndex + existing);
            r->lightmapScaleOffset(info.lightmapOffsetScale);
        }
    }
    engine::LightmapSettings::lightmaps(std::move(set));
}
