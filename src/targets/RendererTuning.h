#pragma once
// The look of the device's grade applied to materials:
// - TargetRendererGather: a target's planar-shadow shader, ground height,
//   shadow colour and falloff, and its specular keywords;
// - RendererGather: a piece of equipment's material swapped for its grade's
//   variant (named "<Equip>_<Feature>" or "<Equip>_<n>_<Feature>"), and the
//   field's sun passed to the middle grade's material;
// - FxRendererTune: quality keywords and intensities of an effect's glow and
//   distortion materials, and thinner particle emission;
// - RefreshShader: re-resolves a material's shader by its name;
// - Find_Missing_Shader, MirrorReflection, VexaDistance: layout data only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "src/core/EquipType.h"
#include "src/core/HardwareFeature.h"
#include "src/core/MaterialTier.h"
#include "src/services/DetectHardware.h"
#include "src/shooting/FieldMaterial.h"

class IBaseField;

namespace Tarvo::Look {
// "PBR", "MOBILEGLOSS", "MOBILEDIFF" (the grade's word in material names);
// none for another text.
std::optional<Material_Feature> featureFromName(const std::string& name);
const char* featureName(Material_Feature f);
// "Arm", "Bow", "Arrow", "Crosshair"; none for another text.
std::optional<EquipType> equipFromName(const std::string& name);
const char* equipName(EquipType e);
} // namespace Tarvo::Look

class TargetRendererGather : public engine::Component {
public:
    static constexpr const char* NO_SHADOW = "Unlit/NoShadowPlanar";
    static constexpr const char* HARD_SHADOW = "Unlit/HardShadowPlanar";
    static constexpr const char* SOFT_SHADOW = "Unlit/SoftShadowPlanar";

    std::vector<engine::Ref<engine::Renderer>> Renderers;
    std::vector<engine::Ref<engine::MeshFilter>> all_MeshFilter;
    bool enable_gross = false;
    float default_shadow_height = 0.0f;

    // The grade's planar-shadow shader and keywords on the shared materials;
    // the ground height ("_LightDir".w) and "_ShadowFalloff" go on the
    // renderer's own copy when they differ from what the shared one holds,
    // so one target's values never move another's shadow.
    void ApplyShadow(Tarvo::Shadow_Feature shadowType, IBaseField* field, float groundHeight,
                     float targetHeight);
    // The specular keywords of the high and middle grades; glossy targets
    // also take the sun's colour and direction, keeping the ground height.
    void ApplySpecular(Tarvo::Material_Feature materialType, IBaseField* field);

    void serialize(engine::FieldArchive& ar) override;
};

class FxRendererTune;

class RendererGather : public Tarvo::Loader::MaterialTierComponent, public IFieldMaterial {
public:
    static constexpr const char* kFormulaError = "The formula of the name of material is not supported.";

    engine::Ref<engine::Renderer> Fit_Renderer;
    std::string default_mat_name;
    Tarvo::Material_Feature default_mat_type = Tarvo::Material_Feature::PBR;
    Tarvo::Material_Feature cur_mat_type = Tarvo::Material_Feature::PBR;
    Tarvo::EquipType default_equip_type = Tarvo::EquipType::Arm;
    int32_t classic = 0;

    RendererGather() = default;
    RendererGather(const RendererGather&) = default;

    // Reads the equipment kind, number and feature from the material's name;
    // false (the message logged) for a name outside the formula.
    bool init();
    // Swaps in the grade's variant (loaded asynchronously) unless the
    // material already is it, then tunes the effect beside it. A name outside
    // the formula is logged and leaves the piece as it is.
    void ApplyMaterial(Tarvo::Material_Feature materialType) override;
    // The field's sun on the middle grade's material.
    void ApplyMaterial(IBaseField* field);
    void ApplyMaterial(FieldManager* field) override;

    // The asset name of the variant for `t`.
    std::string variantName(Tarvo::Material_Feature t) const;

    void serialize(engine::FieldArchive& ar) override;
};

// A table from material feature to a value; the layout may override entries.
struct DeviceRenderFxDic {
    std::map<Tarvo::Material_Feature, float> values;
    DeviceRenderFxDic() = default;
    DeviceRenderFxDic(float pbr, float specular, float diff);
    float operator[](Tarvo::Material_Feature f) const;
    void serialize(engine::FieldArchive& ar);
};

class FxRendererTune : public engine::Component {
public:
    enum class FxShaderType : int32_t {
        UnDefined = 0,
        GrowCutoutGradient = 1,
        GrowCutout = 2,
        Distortion = 4
    };
    struct WrapMaterial {
        FxShaderType ShaderType = FxShaderType::UnDefined;
        std::shared_ptr<engine::Material> Mat;
    };

    static constexpr const char* GLOW_GRADIENT = "Unlit/Tarvo_GlowCutoutGradient";
    static constexpr const char* GLOW = "Unlit/Tarvo_GlowCutout";
    static constexpr const char* DISTORTION = "Unlit/Tarvo_Distortion";

    std::vector<engine::Ref<engine::ParticleSystem>> NeedDynaimcEmission;
    DeviceRenderFxDic TuneColorIntensity{0.5f, 0.5f, 0.3f};
    DeviceRenderFxDic TuneGrowIntensity{3.0f, 3.0f, 1.0f};

    FxRendererTune() = default;
    FxRendererTune(const FxRendererTune& o);

    void ApplyMaterial(Tarvo::Material_Feature t, const WrapMaterial& w);
    // The first glow or distortion material of the RendererGather's renderer.
    WrapMaterial GetSecondaryMaterial() const;
    // Thins emission from each system's original rate: 0.6 middle, 0.3 low.
    void ApplyParticleSystem(Tarvo::Material_Feature t);

    void serialize(engine::FieldArchive& ar) override;

private:
    std::map<const engine::ParticleSystem*, engine::MinMax> baseRates_;
};

class RefreshShader : public engine::Component {
public:
    void onStart() override;
};

class Find_Missing_Shader : public engine::Component {
public:
    std::vector<std::string> Shader_Names;
    std::vector<engine::Ref<engine::Renderer>> Miss_Mats;
    void serialize(engine::FieldArchive& ar) override;
};

class MirrorReflection : public engine::Component {};
class VexaDistance : public engine::Component {};
