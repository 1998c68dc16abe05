#pragma once
// The baked lighting of a field template: its lightmaps and, per renderer,
// which of them it uses and where. A template brought into a scene appends
// its lightmaps to the scene's set and points its renderers past the
// entries already there.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class PrefabLightmapData : public engine::Behaviour {
public:
    struct RendererInfo {
        engine::Ref<engine::Renderer> renderer;
        int32_t lightmapIndex = 0;
        engine::vec4 lightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};
        void serialize(engine::FieldArchive& ar);
    };

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<std::shared_ptr<engine::Texture>> m_Lightmaps;

    void onCreate() override { EnableLightmapping(); }
    void serialize(engine::FieldArchive& ar) override;

    // Appends m_Lightmaps to the scene's lightmap set (again on every call)
    // and points each recorded renderer at its map; nothing without records.
    void EnableLightmapping();
};
