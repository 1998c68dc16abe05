#pragma once
// What a target shows beside its model: the shatter gauge, the renderer
// tuning by device grade and the model's bounds. They carry their template
// fields; the gauge keeps its values but draws no bars yet, and the tuning
// calls do nothing yet.

#include <cstdint>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/core/HardwareFeature.h"
#include "src/services/DetectHardware.h"

class IBaseField;

class ShatterMeshView : public engine::Component {
public:
    float animTime = 0.0f;
    bool hideIfZero = false;
    int32_t totalValue = 0;
    int32_t curValue = 0;

    // Shows the gauge full: both values become total.
    void init(int32_t total) { totalValue = curValue = total; }
    // Takes damage, down to 0.
    void hurt(int32_t hurtVal) { curValue = curValue > hurtVal ? curValue - hurtVal : 0; }

    void serialize(engine::FieldArchive& ar) override;
};

class TargetRendererGather : public engine::Component {
public:
    static constexpr const char* NO_SHADOW = "Unlit/NoShadowPlanar";
    static constexpr const char* HARD_SHADOW = "Unlit/HardShadowPlanar";
    static constexpr const char* SOFT_SHADOW = "Unlit/SoftShadowPlanar";

    std::vector<engine::Ref<engine::Renderer>> Renderers;
    std::vector<engine::Ref<engine::MeshFilter>> all_MeshFilter;
    bool enable_gross = false;
    float default_shadow_height = 0.0f;

    // The grade's shadow and specular look; applied by the renderer tuning.
    void ApplyShadow(Tarvo::Shadow_Feature /*shadowType*/, IBaseField* /*field*/, float /*groundHeight*/,
                     float /*targetHeight*/) {}
    void ApplySpecular(Tarvo::Material_Feature /*materialType*/, IBaseField* /*field*/) {}

    void serialize(engine::FieldArchive& ar) override;
};

class VexaBounds : public engine::Component {
public:
    engine::vec3 offset{0.0f};
    engine::vec3 shatterPos{0.0f};

    const engine::vec3& ShatterPos() const { return shatterPos; }

    void serialize(engine::FieldArchive& ar) override;
};
