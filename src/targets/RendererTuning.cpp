/*
 * Turns a quality grade into shader choices, keywords, colours and vectors on materials, and into
 * particle emission rates. Equipment goes by its material's name: init() parses the name into
 * kind, number and feature, variantName() builds the wanted variant's name from the same parts,
 * and ApplyMaterial loads that variant and then tunes the effect component on the same object.
 * Targets take two separate passes, shadow and specular, which share the "_LightDir" vector: xyz
 * is the sun and w the ground height, so a pass that sets one must carry the other over. Much of
 * this writes to shared materials and so reaches every renderer using them.
 */
#include "src/targets/RendererTuning.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/core/ResLoaderMgr.h"
#include "src/shooting/FieldManager.h"
#include "src/targets/BaseField.h"

using Tarvo::EquipType;
using Tarvo::Material_Feature;
using Tarvo::Shadow_Feature;

namespace Tarvo::Look {

namespace {
// The grade's word in material names ("Bow_3_PBR"): the middle grade's
// glossy mobile shading is "MOBILEGLOSS".
constexpr std::array<std::pair<Material_Feature, const char*>, 3> kFeatures{
    {{Material_Feature::PBR, "PBR"},
     {Material_Feature::MOBILESPEC, "MOBILEGLOSS"},
     {Material_Feature::MOBILEDIFF, "MOBILEDIFF"}}};
// These words are both parsed out of material names and written into variant asset names, so a
// changed word must match the names of the assets too.
constexpr std::array<std::pair<EquipType, const char*>, 4> kEquips{{{EquipType::Arm, "Arm"},
                                                                    {EquipType::Bow, "Bow"},
                                                                    {EquipType::Arrow, "Arrow"},
                                                                    {EquipType::Crosshair, "Crosshair"}}};

// Compares whole text and case: "MOBILEGLOSS" is found, while "MobileGloss" or the enumerator's
// own word "MOBILESPEC" gives none.
template <typename E, std::size_t N>
std::optional<E> fromName(const std::array<std::pair<E, const char*>, N>& table, const std::string& name) {
    for (const auto& [value, text] : table)
        if (name == text)
            return value;
    return std::nullopt;
}
template <typename E, std::size_t N>
const char* toName(const std::array<std::pair<E, const char*>, N>& table, E value) {
    for (const auto& [v, text] : table)
        if (v == value)
            return text;
    // An empty text rather than null, because variantName builds a std::string straight from the
    // result.
    return "";
}
} // namespace

std::optional<Material_Feature> featureFromName(const std::string& name) {
    return fromName(kFeatures, name);
}
const char* featureName(Material_Feature f) {
    return toName(kFeatures, f);
}
std::optional<EquipType> equipFromName(const std::string& name) {
    return fromName(kEquips, name);
}
const char* equipName(EquipType e) {
    return toName(kEquips, e);
}

} // namespace Tarvo::Look

namespace {

void setKeyword(engine::Material& m, const char* keyword, bool on) {
    on ? m.enableKeyword(keyword) : m.disableKeyword(keyword);
}

// Only one of the keywords on.
void selectKeyword(engine::Material& m, std::initializer_list<const char*> keywords, const char* on) {
    // Compares the text, not the pointers. A word in `on` that is missing from the list would
    // leave them all off.
    for (const char* k : keywords)
        setKeyword(m, k, std::string_view(k) == on);
}

// A material's name: the last part of the path it was loaded from, without an extension.
std::string materialName(const engine::Material& m) {
    // For example "Equip/Bow/Bow_3_PBR.mat" gives "Bow_3_PBR". A path without a slash is taken
    // whole, and the cut is at the first dot of the last part.
    const std::string& path = m.resourcePath();
    std::string name =
        path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    return name.substr(0, name.find('.'));
}

void useShader(engine::Material& m, const char* name) {
    // Shader::find always answers, so "already the wanted one" compares names.
    if (!m.shader() || m.shader()->name() != name)
        m.shader(engine::Shader::find(name));
}

} // namespace

// ---- TargetRendererGather ----

void TargetRendererGather::serialize(engine::FieldArchive& ar) {
    ar("Renderers", Renderers)("all_MeshFilter", all_MeshFilter)("enable_gross", enable_gross)(
        "default_shadow_height", default_shadow_height);
}

void TargetRendererGather::ApplyShadow(Shadow_Feature type, IBaseField* field, float g, float h) {
    const bool casts = type == Shadow_Feature::Hard_Shadow || type == Shadow_Feature::Soft_Shadow;
    // A ground height below 0.01 counts as not given and is replaced by the layout's default,
    // provided that default is itself above 0.01. With a default of 0.2, a height of 0 becomes 0.2
    // and a height of 0.05 stays.
    if (casts && g < 0.01f && default_shadow_height > 0.01f)
        g = default_shadow_height;
    for (const auto& ref : Renderers) {
        engine::Renderer* r = ref.get();
        std::shared_ptr<engine::Material> m = r ? r->sharedMaterial() : nullptr;
        if (!m)
            continue;
        switch (type) {
        case Shadow_Feature::Soft_Shadow:
            useShader(*m, SOFT_SHADOW);
            m->enableKeyword("_FadeByHeight");
            break;
        case Shadow_Feature::Hard_Shadow:
            useShader(*m, HARD_SHADOW);
            break;
        case Shadow_Feature::Disable_Shadow:
            useShader(*m, NO_SHADOW);
            break;
        }
        // Without a shadow only the shader changes; colour, sun and height stay as they were on
        // the material.
        if (!casts)
            continue;
        m->enableKeyword("_UpperGround");
        if (field)
            m->setColor("_ShadowColor", field->shadowColor());
        // Straight down when there is no field to ask.
        const engine::vec3 sun = field ? field->sunDirection() : engine::vec3(0.0f, -1.0f, 0.0f);
        // The first target to tune a shared material writes its values
        // there; a target whose height or falloff differs takes its own copy.
        const bool heightDiffers = m->hasProperty("_LightDir") && m->getVector("_LightDir").w != g;
        // A target height of zero or less means no falloff was given: it neither calls for a copy
        // nor overwrites the value already there.
        const bool falloffDiffers =
            h > 0.0f && m->hasProperty("_ShadowFalloff") && m->getFloat("_ShadowFalloff") != h;
        // Refreshes the sun on the shared material but keeps the w it holds, so renderers sharing
        // it keep their ground height. Only a material without the property takes g here. Both
        // difference flags are worked out before this write.
        if (field || !m->hasProperty("_LightDir"))
            m->setVector("_LightDir",
                         engine::vec4(sun, m->hasProperty("_LightDir") ? m->getVector("_LightDir").w : g));
        // Taken after the shader, keywords and shadow colour are set on the shared material, so
        // that the copy starts out with them. If the shared one holds height 0.1 and this target
        // needs 0.3, 0.3 goes on the copy and 0.1 stays for the others.
        std::shared_ptr<engine::Material> own = heightDiffers || falloffDiffers ? r->material() : m;
        own->setVector("_LightDir", engine::vec4(sun, g));
        if (h > 0.0f)
            own->setFloat("_ShadowFalloff", h);
    }
}

void TargetRendererGather::ApplySpecular(Material_Feature type, IBaseField* field) {
    // The low grade returns before any keyword is touched.
    if (type != Material_Feature::PBR && type != Material_Feature::MOBILESPEC)
        return;
    for (const auto& ref : Renderers) {
        engine::Renderer* r = ref.get();
        std::shared_ptr<engine::Material> m = r ? r->sharedMaterial() : nullptr;
        if (!m)
            continue;
        m->enableKeyword("GRAY_OFF");
        // A target that is not glossy needs no sun values, so it is done once the keyword is off.
        if (!enable_gross) {
            m->disableKeyword("METALLIC_ON");
            continue;
        }
        m->enableKeyword("METALLIC_ON");
        if (field) {
            m->setColor("_LightColor", field->sunColor());
            // The ground height in w stays: the shadow pass reads it too.
            m->setVector("_LightDir", engine::vec4(field->sunDirection(), m->getVector("_LightDir").w));
        }
    }
}

// ---- RendererGather ----

void RendererGather::serialize(engine::FieldArchive& ar) {
    ar("Fit_Renderer", Fit_Renderer)("default_mat_name", default_mat_name)("default_mat_type",
                                                                           default_mat_type)(
        "cur_mat_type", cur_mat_type)("default_equip_type", default_equip_type)("classic", classic);
}

// Parses the name of the material the renderer has now, so default_mat_type means the feature
// currently worn, not a fixed setting. "Bow_3_PBR" gives Bow, 3 and PBR; "Arm_MOBILEDIFF" gives
// Arm, 0 and MOBILEDIFF. A missing renderer returns false without a log entry. A failed parse may
// still have updated some of the fields.
bool RendererGather::init() {
    classic = 0;
    if (!Fit_Renderer)
        return false;
    std::shared_ptr<engine::Material> m = Fit_Renderer->sharedMaterial();
    default_mat_name = m ? materialName(*m) : std::string();
    std::vector<std::string> parts;
    // Splits at each underscore and keeps empty parts. An empty name yields a single empty part,
    // so a renderer without a material ends in the error branch below.
    for (std::size_t from = 0;;) {
        const std::size_t at = default_mat_name.find('_', from);
        parts.push_back(
            default_mat_name.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + 1;
    }
    const auto fail = [&] {
        engine::log::error("\"" + gameObject().name() + "\" material \"" + default_mat_name +
                           "\": " + kFormulaError);
        return false;
    };
    std::string equipPart, featurePart;
    if (parts.size() == 2) {
        equipPart = parts[0];
        featurePart = parts[1];
    } else if (parts.size() == 3) {
        equipPart = parts[0];
        char* end = nullptr;
        const long n = std::strtol(parts[1].c_str(), &end, 10);
        // The whole part must be a number: "3" gives 3, while "3a" or an empty part gives 0, which
        // is the same as having no number.
        classic = !parts[1].empty() && end && *end == '\0' ? static_cast<int32_t>(n) : 0;
        featurePart = parts[2];
    } else {
        cur_mat_type = default_mat_type;
        return fail();
    }
    const std::optional<EquipType> equip = Tarvo::Look::equipFromName(equipPart);
    if (equip)
        default_equip_type = *equip;
    if (const std::optional<Material_Feature> f = Tarvo::Look::featureFromName(featurePart)) {
        default_mat_type = cur_mat_type = *f;
        // The feature is kept even when the equipment word is unknown, but the result is still
        // false, so ApplyMaterial goes no further.
        return equip ? true : fail();
    }
    cur_mat_type = default_mat_type;
    return fail();
}

// A numbered variant sits in a folder of its own: Bow, 3 and PBR give "Bow_3/Bow_3_PBR". With
// classic at 0 the name is just "Bow_PBR".
std::string RendererGather::variantName(Material_Feature t) const {
    const std::string e = Tarvo::Look::equipName(default_equip_type);
    const std::string f = Tarvo::Look::featureName(t);
    if (classic != 0) {
        const std::string c = std::to_string(classic);
        return e + "_" + c + "/" + e + "_" + c + "_" + f;
    }
    return e + "_" + f;
}

void RendererGather::ApplyMaterial(Material_Feature t) {
    if (!Fit_Renderer) {
        engine::log::warning("\"" + gameObject().name() + "\": no Fit_Renderer, the material stays");
        return;
    }
    // Has to come first: the comparison and the path below use the kind, number and feature it
    // reads.
    if (!init())
        return;
    if (t != default_mat_type) {
        // Recorded when the load is requested, while the renderer's material changes only in the
        // callback. When no load is needed, init() has already set it to the same value.
        cur_mat_type = t;
        const std::string path =
            Tarvo::Loader::EquipPrefabLoader::pathGenerator().assetPath(default_equip_type, variantName(t));
        // The component or its renderer may be gone by the time the load ends, so the callback
        // goes through this Ref and tests both before use.
        engine::Ref<RendererGather> self(this);
        Tarvo::Loader::ResLoaderMgr::Instance()->LoadAsync(
            path, "", Tarvo::Loader::ResCacheMode::No_Cache | Tarvo::Loader::ResCacheMode::Prefab, {},
            [self, t, path](Tarvo::Loader::ResObject obj, const std::string&, const std::string&) {
                RendererGather* g = self.get();
                // Null for a failed load and also for an asset of another type; both leave the old
                // material in place.
                auto mat = std::dynamic_pointer_cast<engine::Material>(obj);
                if (!g || !g->Fit_Renderer)
                    return;
                if (!mat) {
                    engine::log::warning("material variant \"" + path +
                                         "\" did not load; the material stays");
                    return;
                }
                // Each keyword has an opposite, which is switched off first so that the two are
                // not on together.
                if (t == Material_Feature::MOBILESPEC) {
                    mat->disableKeyword("GRAY_ON");
                    mat->enableKeyword("GRAY_OFF");
                    mat->disableKeyword("METALLIC_OFF");
                    mat->enableKeyword("METALLIC_ON");
                }
                g->Fit_Renderer->sharedMaterial(std::move(mat));
            });
    }
    // Does not wait for the load to end: the effect's material is looked up among those the
    // renderer has at this moment.
    if (FxRendererTune* fx = gameObject().get<FxRendererTune>())
        fx->ApplyMaterial(t, fx->GetSecondaryMaterial());
}

void RendererGather::ApplyMaterial(IBaseField* field) {
    if (!Fit_Renderer || cur_mat_type != Material_Feature::MOBILESPEC || !field)
        return;
    std::shared_ptr<engine::Material> m = Fit_Renderer->sharedMaterial();
    if (!m)
        return;
    const engine::vec3 sun = field->sunDirection();
    m->setColor("_LightColor", field->sunColor());
    // The sun's y is negated and w is 0 here, unlike in the target passes: a sun of (0.3, -0.8,
    // 0.5) is stored as (0.3, 0.8, 0.5, 0).
    m->setVector("_LightDir", engine::vec4(sun.x, -sun.y, sun.z, 0.0f));
}

void RendererGather::ApplyMaterial(FieldManager* field) {
    // A null manager is passed on as a null field, which the overload above ignores.
    ApplyMaterial(field ? field->baseField() : nullptr);
}

// ---- FxRendererTune ----

DeviceRenderFxDic::DeviceRenderFxDic(float pbr, float specular, float diff)
    : values{{Material_Feature::PBR, pbr},
             {Material_Feature::MOBILESPEC, specular},
             {Material_Feature::MOBILEDIFF, diff}} {}

float DeviceRenderFxDic::operator[](Material_Feature f) const {
    // Uses find because the map's own operator[] would insert missing keys and cannot be called on
    // a const map. A missing feature reads as 0.
    auto it = values.find(f);
    return it == values.end() ? 0.0f : it->second;
}

void DeviceRenderFxDic::serialize(engine::FieldArchive& ar) {
    // Here the map's operator[] does insert, so all three entries exist afterwards, with 0 for one
    // that was absent and not supplied.
    ar("PBR", values[Material_Feature::PBR])("MOBILESPEC", values[Material_Feature::MOBILESPEC])(
        "MOBILEDIFF", values[Material_Feature::MOBILEDIFF]);
}

// baseRates_ is not copied: it is keyed by the addresses of particle systems, and the copy records
// rates at its own first tuning.
FxRendererTune::FxRendererTune(const FxRendererTune& o)
    : engine::Component(o), NeedDynaimcEmission(o.NeedDynaimcEmission),
      TuneColorIntensity(o.TuneColorIntensity), TuneGrowIntensity(o.TuneGrowIntensity) {}

void FxRendererTune::serialize(engine::FieldArchive& ar) {
    ar("NeedDynaimcEmission",
       NeedDynaimcEmission)("TuneColorIntensity", TuneColorIntensity)("TuneGrowIntensity", TuneGrowIntensity);
}

FxRendererTune::WrapMaterial FxRendererTune::GetSecondaryMaterial() const {
    const RendererGather* g = gameObject().get<RendererGather>();
    if (!g || !g->Fit_Renderer)
        return {};
    for (const auto& m : g->Fit_Renderer->sharedMaterials()) {
        // A missing material or shader gives an empty name, which matches none of the three.
        const std::string name = m && m->shader() ? m->shader()->name() : std::string();
        if (name == GLOW_GRADIENT)
            return {FxShaderType::GrowCutoutGradient, m};
        if (name == GLOW)
            return {FxShaderType::GrowCutout, m};
        if (name == DISTORTION)
            return {FxShaderType::Distortion, m};
    }
    return {};
}

void FxRendererTune::ApplyMaterial(Material_Feature t, const WrapMaterial& w) {
    if (w.Mat &&
        (w.ShaderType == FxShaderType::GrowCutoutGradient || w.ShaderType == FxShaderType::GrowCutout)) {
        // Any grade other than the upper two falls to "LOWQ".
        const char* on = t == Material_Feature::PBR          ? "HIGHQ"
                         : t == Material_Feature::MOBILESPEC ? "MIDDLEQ"
                                                             : "LOWQ";
        selectKeyword(*w.Mat, {"HIGHQ", "MIDDLEQ", "LOWQ"}, on);
        if (w.ShaderType == FxShaderType::GrowCutoutGradient) {
            w.Mat->setFloat("_Intensity", TuneColorIntensity[t]);
            // Only w of the border vector is tuned, so the vector is read, changed and written
            // back to keep x, y and z. With the default tables the high grade gets intensity 0.5
            // and w 3, the low grade 0.3 and 1.
            engine::vec4 border = w.Mat->getVector("_BorderScale");
            border.w = TuneGrowIntensity[t];
            w.Mat->setVector("_BorderScale", border);
        }
    }
    if (w.Mat && w.ShaderType == FxShaderType::Distortion)
        for (const char* k : {"USE_HEIGHT", "USE_CUTOUT", "USE_FRESNEL"})
            setKeyword(*w.Mat, k, t == Material_Feature::PBR);
    // Runs even when no glow or distortion material was found, so an empty WrapMaterial still
    // tunes the particles.
    ApplyParticleSystem(t);
}

void FxRendererTune::ApplyParticleSystem(Material_Feature t) {
    for (const auto& ref : NeedDynaimcEmission) {
        engine::ParticleSystem* ps = ref.get();
        if (!ps)
            continue;
        // From the rate the system had before its first tuning, so tuning
        // again never thins it further.
        const engine::MinMax base = baseRates_.try_emplace(ps, ps->emissionRate()).first->second;
        // A system that began at 10 to 20 gets 3 to 6 on the low grade. Going on to the middle
        // grade gives 6 to 12, not 0.6 of the thinned rate.
        const float factor = t == Material_Feature::MOBILEDIFF   ? 0.3f
                             : t == Material_Feature::MOBILESPEC ? 0.6f
                                                                 : 1.0f;
        ps->emissionRate(engine::MinMax(base.min * factor, base.max * factor));
    }
}

// ---- RefreshShader, Find_Missing_Shader ----

void RefreshShader::onStart() {
    engine::Renderer* r = gameObject().get<engine::Renderer>();
    // The shader is replaced on the shared material, so the other renderers using it change as
    // well.
    std::shared_ptr<engine::Material> m = r ? r->sharedMaterial() : nullptr;
    if (m && m->shader())
        m->shader(engine::Shader::find(m->shader()->name()));
}

void Find_Missing_Shader::serialize(engine::FieldArchive& ar) {
    ar("Shader_Names", Shader_Names)("Miss_Mats", Miss_Mats);
}
