// The look of each device grade: target shadows and specular keywords,
// equipment material variants, effect quality and emission, shader refresh.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "src/targets/BaseField.h"
#include "src/targets/RendererTuning.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

using engine::vec4;
using Tarvo::Material_Feature;
using Tarvo::Shadow_Feature;

// Gives fixed light values with a different number in each component of the direction, so that a
// swapped or dropped component shows in the checks.
struct FakeField : IBaseField {
    void windTakeEffect(engine::vec3) override {}
    // The y part is negative on purpose: the shadow pass passes it on as -0.8, while the equipment
    // material receives 0.8.
    engine::vec3 sunDirection() override { return {0.3f, -0.8f, 0.5f}; }
    engine::Color shadowColor() override { return {0.1f, 0.2f, 0.3f, 0.6f}; }
    engine::Color sunColor() override { return {1.0f, 0.9f, 0.8f, 1.0f}; }
};

// Supplies the materials, renderers and components that the tests tune. The references stay usable
// because the objects belong to the world, and materials are shared pointers, so a test can keep
// one and see what was written to it.
class RendererTuningTest : public TargetWorld {
protected:
    static std::shared_ptr<engine::Material> material(const std::string& path,
                                                      const char* shader = "Unlit/Color") {
        auto m = std::make_shared<engine::Material>(shader);
        // Nothing is loaded from this path. It is set because RendererGather reads the material's
        // name from it: "Prefabs/Bow/Bow_PBR" gives "Bow_PBR".
        m->resourcePath(path);
        return m;
    }
    // Passing the same pointer to several calls makes renderers that really share a material,
    // which the test for separate copies depends on.
    static engine::MeshRenderer& renderer(const char* name, std::shared_ptr<engine::Material> m) {
        engine::GameObject& o = engine::GameObject::create(name);
        auto& r = o.add<engine::MeshRenderer>();
        r.sharedMaterial(std::move(m));
        return r;
    }
    // Fills the renderer list by hand, so the component works on exactly the renderers the test
    // names, though they are not below its object.
    TargetRendererGather& gather(std::vector<engine::Renderer*> renderers) {
        auto& g = engine::GameObject::create("target").add<TargetRendererGather>();
        for (auto* r : renderers)
            g.Renderers.emplace_back(r);
        return g;
    }
    // An equipment piece whose renderer holds `mats`, with a RendererGather
    // and, when asked, an FxRendererTune.
    RendererGather& piece(std::vector<std::shared_ptr<engine::Material>> mats, bool fx = false) {
        // The gather, the renderer and the optional effect tuner sit on one object, where the
        // effect test later fetches the tuner through the gather.
        engine::GameObject& o = engine::GameObject::create("piece");
        auto& r = o.add<engine::MeshRenderer>();
        r.sharedMaterials(std::move(mats));
        auto& g = o.add<RendererGather>();
        g.Fit_Renderer.reset(&r);
        if (fx)
            o.add<FxRendererTune>();
        return g;
    }
    FakeField field;
};

TEST_F(RendererTuningTest, EachGradeGetsItsShadowShaderAndParameters) {
    // "params" tells whether the light direction, falloff and upper-ground keyword are expected at
    // all; without a shadow none of them may be set. "fade" belongs to the soft shadow alone.
    struct Case {
        Shadow_Feature type;
        const char* shader;
        bool params, fade;
    } cases[] = {
        {Shadow_Feature::Disable_Shadow, TargetRendererGather::NO_SHADOW, false, false},
        {Shadow_Feature::Hard_Shadow, TargetRendererGather::HARD_SHADOW, true, false},
        {Shadow_Feature::Soft_Shadow, TargetRendererGather::SOFT_SHADOW, true, true},
    };
    for (const Case& c : cases) {
        // A new material for each grade, since a property or keyword left by the grade before
        // would satisfy or spoil the checks.
        auto m = material("Targets/wood");
        TargetRendererGather& g = gather({&renderer("r", m)});
        // The height 2.5 ends up in the w of _LightDir, behind the sun direction in xyz, and 0.03
        // becomes the falloff.
        g.ApplyShadow(c.type, &field, 2.5f, 0.03f);
        EXPECT_EQ(m->shader()->name(), c.shader);
        EXPECT_EQ(m->isKeywordEnabled("_FadeByHeight"), c.fade) << c.shader;
        EXPECT_EQ(m->isKeywordEnabled("_UpperGround"), c.params);
        EXPECT_EQ(m->hasProperty("_LightDir"), c.params);
        EXPECT_EQ(m->hasProperty("_ShadowFalloff"), c.params);
        if (c.params) {
            EXPECT_EQ(m->getVector("_LightDir"), vec4(0.3f, -0.8f, 0.5f, 2.5f));
            EXPECT_EQ(m->getColor("_ShadowColor"), field.shadowColor());
            EXPECT_FLOAT_EQ(m->getFloat("_ShadowFalloff"), 0.03f);
        }
    }
}

TEST_F(RendererTuningTest, GroundHeightRuleAndFalloffOnlyForAPositiveHeight) {
    // A height g of 0 or 0.005 counts as not given and the default takes over: 0.005 with default
    // 1.5 gives 1.5, while 0.2 stays 0.2. A default of 0.005 is treated as zero too. The falloff
    // is written for h = 0.03 and 0.5 but not for 0 or -1.
    struct Case {
        float g, defaultHeight, h;
        float wantW;
        bool falloff;
    } cases[] = {
        {0.0f, 1.5f, 0.5f, 1.5f, true},  {0.005f, 1.5f, 0.5f, 1.5f, true},   {0.2f, 1.5f, 0.0f, 0.2f, false},
        {0.0f, 0.0f, 0.03f, 0.0f, true}, {0.0f, 0.005f, -1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        auto m = material("Targets/wood");
        TargetRendererGather& g = gather({&renderer("r", m)});
        // The default has to be in place before ApplyShadow, which works out the height during the
        // call.
        g.default_shadow_height = c.defaultHeight;
        g.ApplyShadow(Shadow_Feature::Hard_Shadow, &field, c.g, c.h);
        EXPECT_FLOAT_EQ(m->getVector("_LightDir").w, c.wantW) << c.g << " / " << c.defaultHeight;
        EXPECT_EQ(m->hasProperty("_ShadowFalloff"), c.falloff) << c.h;
    }
}

TEST_F(RendererTuningTest, PerTargetHeightsGoOnOwnCopiesOfASharedMaterial) {
    // Three targets use one material. Writing b's height straight into it would move the shadows
    // of a and c as well.
    auto shared = material("Targets/wood");
    engine::MeshRenderer& a = renderer("a", shared);
    engine::MeshRenderer& b = renderer("b", shared);
    engine::MeshRenderer& c = renderer("c", shared);
    // The first target writes into the shared material itself. Its height of 0 and falloff of 0.03
    // become the values that later targets are compared with.
    gather({&a}).ApplyShadow(Shadow_Feature::Soft_Shadow, &field, 0.0f, 0.03f);
    gather({&b}).ApplyShadow(Shadow_Feature::Soft_Shadow, &field, 4.0f, 0.5f); // a distance mark
    gather({&c}).ApplyShadow(Shadow_Feature::Soft_Shadow, &field, 0.0f, 0.03f);
    EXPECT_EQ(a.sharedMaterial(), shared);
    EXPECT_EQ(c.sharedMaterial(), shared) << "same values: no copy";
    ASSERT_NE(b.sharedMaterial(), shared);
    // The shared material must still hold the first target's values after b asked for 4 and 0.5.
    EXPECT_FLOAT_EQ(shared->getVector("_LightDir").w, 0.0f);
    EXPECT_FLOAT_EQ(shared->getFloat("_ShadowFalloff"), 0.03f);
    EXPECT_FLOAT_EQ(b.sharedMaterial()->getVector("_LightDir").w, 4.0f);
    EXPECT_FLOAT_EQ(b.sharedMaterial()->getFloat("_ShadowFalloff"), 0.5f);
    // The copy has to take over the shader and keywords as well as the numbers, or b would lose
    // its soft shadow.
    EXPECT_EQ(b.sharedMaterial()->shader()->name(), TargetRendererGather::SOFT_SHADOW);
    EXPECT_TRUE(b.sharedMaterial()->isKeywordEnabled("_FadeByHeight"));
}

TEST_F(RendererTuningTest, SpecularKeywordsKeepTheGroundHeight) {
    // "gross" alone does not bring in _LightColor: the low grade has it switched on and still gets
    // none, and the middle grade has it switched off. The high grade with it on is the one case
    // that receives the colour.
    struct Case {
        Material_Feature type;
        bool gross;
        bool grayOff, metallic;
    } cases[] = {
        {Material_Feature::PBR, true, true, true},
        {Material_Feature::MOBILESPEC, false, true, false},
        {Material_Feature::MOBILEDIFF, true, false, true},
    };
    for (const Case& c : cases) {
        auto m = material("Targets/steel");
        m->enableKeyword("METALLIC_ON"); // the low grade leaves it as it was
        TargetRendererGather& g = gather({&renderer("r", m)});
        g.enable_gross = c.gross;
        // The shadow pass runs first and stores 3.0 in the w of _LightDir. The specular pass that
        // follows must leave that height in place.
        g.ApplyShadow(Shadow_Feature::Hard_Shadow, &field, 3.0f, 0.03f);
        g.ApplySpecular(c.type, &field);
        EXPECT_EQ(m->isKeywordEnabled("GRAY_OFF"), c.grayOff);
        EXPECT_EQ(m->isKeywordEnabled("METALLIC_ON"), c.metallic);
        EXPECT_FLOAT_EQ(m->getVector("_LightDir").w, 3.0f);
        EXPECT_EQ(m->hasProperty("_LightColor"), c.gross && c.grayOff);
    }
}

TEST_F(RendererTuningTest, MaterialNamesInsideAndOutsideTheFormula) {
    // A name is an equipment type, an optional number and a grade, joined by underscores.
    // "Arrow_3_PBR" gives classic 3, and "Arm_x_MOBILEDIFF" is accepted with classic 0 because x
    // is no number. "Bow_SHINY" fails at the grade, after Bow was already stored, whereas
    // "Bow_1_2_PBR" has too many parts and leaves the type at its default, Arm.
    struct Case {
        const char* name;
        bool ok;
        Tarvo::EquipType equip;
        int classic;
        Material_Feature type;
    } cases[] = {
        {"Bow_MOBILEGLOSS", true, Tarvo::EquipType::Bow, 0, Material_Feature::MOBILESPEC},
        {"Arrow_3_PBR", true, Tarvo::EquipType::Arrow, 3, Material_Feature::PBR},
        {"Arm_x_MOBILEDIFF", true, Tarvo::EquipType::Arm, 0, Material_Feature::MOBILEDIFF},
        {"Hat_PBR", false, Tarvo::EquipType::Arm, 0, Material_Feature::PBR},
        {"Bow_SHINY", false, Tarvo::EquipType::Bow, 0, Material_Feature::PBR},
        {"Bow", false, Tarvo::EquipType::Arm, 0, Material_Feature::PBR},
        {"Bow_1_2_PBR", false, Tarvo::EquipType::Arm, 0, Material_Feature::PBR},
    };
    for (const Case& c : cases) {
        engine::log::Capture log;
        RendererGather& g = piece({material(std::string("Prefabs/Bow/") + c.name)});
        EXPECT_EQ(g.init(), c.ok) << c.name;
        // A bad name is reported exactly once, and a good one logs no error.
        EXPECT_EQ(log.count(engine::log::Level::Error), c.ok ? 0 : 1) << c.name;
        // The name is kept even when it cannot be split, and the current grade then equals the
        // default one.
        EXPECT_EQ(g.default_mat_name, c.name);
        EXPECT_EQ(g.default_equip_type, c.equip) << c.name;
        EXPECT_EQ(g.classic, c.classic) << c.name;
        EXPECT_EQ(g.default_mat_type, c.type) << c.name;
        EXPECT_EQ(g.cur_mat_type, g.default_mat_type);
    }
}

TEST_F(RendererTuningTest, TheVariantLoadsAsynchronouslyFromItsPath) {
    // The variants must exist on disk before they are asked for. A numbered piece has its variants
    // in a folder of its own, so Arrow_3 adds "Arrow_3/" to the path.
    writeResource("Prefabs/Bow/Bow_MOBILEGLOSS.material", {{"shader", "Unlit/Color"}});
    writeResource("Prefabs/Arrow/Arrow_3/Arrow_3_MOBILEDIFF.material", {{"shader", "Unlit/Color"}});
    RendererGather& specular = piece({material("Prefabs/Bow/Bow_PBR")});
    RendererGather& classic = piece({material("Prefabs/Arrow/Arrow_3_PBR")});
    specular.ApplyMaterial(Material_Feature::MOBILESPEC);
    classic.ApplyMaterial(Material_Feature::MOBILEDIFF);
    EXPECT_EQ(classic.variantName(Material_Feature::MOBILEDIFF), "Arrow_3/Arrow_3_MOBILEDIFF");
    // The grade changes at once while the renderer still shows the old material, so between the
    // call and the end of the load the two disagree.
    EXPECT_EQ(specular.cur_mat_type, Material_Feature::MOBILESPEC);
    EXPECT_EQ(specular.Fit_Renderer->sharedMaterial()->resourcePath(), "Prefabs/Bow/Bow_PBR") << "not yet";
    // Gives the load frames in which to finish; the material is swapped during these steps.
    step(30);
    // Fetched after the steps, because the renderer now holds a different material object from the
    // one it started with.
    std::shared_ptr<engine::Material> m = specular.Fit_Renderer->sharedMaterial();
    // rfind with position 0 tests just the beginning of the path, so anything appended to the name
    // does not matter.
    EXPECT_EQ(m->resourcePath().rfind("Prefabs/Bow/Bow_MOBILEGLOSS", 0), 0u) << m->resourcePath();
    for (const char* k : {"GRAY_OFF", "METALLIC_ON"})
        EXPECT_TRUE(m->isKeywordEnabled(k)) << k;
    for (const char* k : {"GRAY_ON", "METALLIC_OFF"})
        EXPECT_FALSE(m->isKeywordEnabled(k)) << k;
    EXPECT_EQ(classic.Fit_Renderer->sharedMaterial()->resourcePath().rfind(
                  "Prefabs/Arrow/Arrow_3/Arrow_3_MOBILEDIFF", 0),
              0u);
    // The low grade does not switch the metallic keyword on, unlike the middle grade above.
    EXPECT_FALSE(classic.Fit_Renderer->sharedMaterial()->isKeywordEnabled("METALLIC_ON"));

    // This overload takes the field and writes its light to the material. The y of the sun
    // direction arrives with its sign turned, from -0.8 to 0.8, and w is 0.
    specular.ApplyMaterial(&field);
    EXPECT_EQ(m->getVector("_LightDir"), vec4(0.3f, 0.8f, 0.5f, 0.0f));
    EXPECT_EQ(m->getColor("_LightColor"), field.sunColor());
    classic.ApplyMaterial(&field); // not the middle grade: nothing
    EXPECT_FALSE(classic.Fit_Renderer->sharedMaterial()->hasProperty("_LightDir"));
}

TEST_F(RendererTuningTest, BadNamesAndMissingVariantsKeepTheMaterial) {
    auto bad = material("Prefabs/Bow/Bow_SHINY");
    RendererGather& g = piece({bad}, true);
    auto glow = material("fx", FxRendererTune::GLOW);
    // The bad material stays in the first slot, the one whose name is read; the glow material
    // follows as something the tuner could have changed.
    g.Fit_Renderer->sharedMaterials({bad, glow});
    engine::log::Capture log;
    g.ApplyMaterial(Material_Feature::MOBILESPEC);
    step(30);
    EXPECT_EQ(g.Fit_Renderer->sharedMaterial(), bad);
    EXPECT_FALSE(glow->isKeywordEnabled("MIDDLEQ")) << "the effect is not tuned";
    // The name error ends the call before a load or any effect tuning begins, so the steps add no
    // further message.
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);

    // The name is valid this time, but no file was written for the low variant. The load fails
    // later, and the renderer keeps what it had.
    auto kept = material("Prefabs/Bow/Bow_PBR");
    RendererGather& missing = piece({kept});
    missing.ApplyMaterial(Material_Feature::MOBILEDIFF);
    step(30);
    EXPECT_EQ(missing.Fit_Renderer->sharedMaterial(), kept);
    EXPECT_EQ(log.count(engine::log::Level::Warning), 1) << "the variant did not load";

    RendererGather& bare = piece({kept});
    // Without a renderer there is no name to read. The warning comes within the call, so no steps
    // are needed, and the count goes on from the one above.
    bare.Fit_Renderer.reset();
    bare.ApplyMaterial(Material_Feature::PBR);
    EXPECT_EQ(log.count(engine::log::Level::Warning), 2) << "no renderer";
}

TEST_F(RendererTuningTest, APieceAlreadyInItsGradeLoadsNothingButTunesItsEffect) {
    // MOBILEGLOSS is the name part for the MOBILESPEC grade, so the piece already has what is
    // asked for and the material pointer must stay the same.
    auto own = material("Prefabs/Bow/Bow_MOBILEGLOSS");
    auto glow = material("fx", FxRendererTune::GLOW_GRADIENT);
    // Four different numbers show that tuning replaces w alone: 4 becomes 3, and 1, 2, 3 stay.
    glow->setVector("_BorderScale", vec4(1, 2, 3, 4));
    RendererGather& g = piece({own, glow}, true);
    g.ApplyMaterial(Material_Feature::MOBILESPEC);
    step(30);
    EXPECT_EQ(g.Fit_Renderer->sharedMaterial(), own);
    EXPECT_TRUE(glow->isKeywordEnabled("MIDDLEQ"));
    EXPECT_FLOAT_EQ(glow->getFloat("_Intensity"), 0.5f);
    EXPECT_EQ(glow->getVector("_BorderScale"), vec4(1, 2, 3, 3));
}

TEST_F(RendererTuningTest, EffectQualityKeywordsIntensitiesAndEmission) {
    // "grow" is the expected w of _BorderScale. "rate" is the lower end of the emission range,
    // which starts at 10 to 20: the middle grade takes 0.6 of it, giving 6 to 12, and the low
    // grade 0.3, giving 3 to 6.
    struct Case {
        Material_Feature t;
        const char* quality;
        float intensity, grow, rate;
        bool distortion;
    } cases[] = {
        {Material_Feature::PBR, "HIGHQ", 0.5f, 3.0f, 10.0f, true},
        {Material_Feature::MOBILESPEC, "MIDDLEQ", 0.5f, 3.0f, 6.0f, false},
        {Material_Feature::MOBILEDIFF, "LOWQ", 0.3f, 1.0f, 3.0f, false},
    };
    for (const Case& c : cases) {
        engine::GameObject& o = engine::GameObject::create("fx");
        auto& fx = o.add<FxRendererTune>();
        auto& ps = engine::GameObject::create("ps", &o).add<engine::ParticleSystem>();
        ps.emissionRate(engine::MinMax(10.0f, 20.0f));
        fx.NeedDynaimcEmission.emplace_back(&ps);
        auto gradient = material("g", FxRendererTune::GLOW_GRADIENT);
        gradient->setVector("_BorderScale", vec4(7, 8, 9, 0));
        // Starting with the high keyword on shows that choosing another grade also clears the old
        // one; two quality keywords must not be on together.
        gradient->enableKeyword("HIGHQ");
        auto distortion = material("d", FxRendererTune::DISTORTION);
        // Set beforehand so that the lower grades have a distortion keyword to switch off.
        distortion->enableKeyword("USE_CUTOUT");
        // Each call tunes the emission too, so the particle system is scaled twice. Working from
        // the current rate would turn the middle grade's 10 into 6 and then 3.6.
        fx.ApplyMaterial(c.t, {FxRendererTune::FxShaderType::GrowCutoutGradient, gradient});
        fx.ApplyMaterial(c.t, {FxRendererTune::FxShaderType::Distortion, distortion});
        for (const char* q : {"HIGHQ", "MIDDLEQ", "LOWQ"})
            EXPECT_EQ(gradient->isKeywordEnabled(q), std::string(q) == c.quality) << q;
        EXPECT_FLOAT_EQ(gradient->getFloat("_Intensity"), c.intensity);
        EXPECT_EQ(gradient->getVector("_BorderScale"), vec4(7, 8, 9, c.grow));
        for (const char* k : {"USE_HEIGHT", "USE_CUTOUT", "USE_FRESNEL"})
            EXPECT_EQ(distortion->isKeywordEnabled(k), c.distortion) << k;
        // Intensity belongs to the glow shaders; a distortion material must not gain the property.
        EXPECT_FALSE(distortion->hasProperty("_Intensity"));
        // Tuned twice: still from the original rate.
        EXPECT_EQ(ps.emissionRate(), engine::MinMax(c.rate, c.rate * 2.0f));
    }
    // The grow table is filled on construction, so it can be read from a tuner that belongs to no
    // object.
    FxRendererTune bare;
    EXPECT_EQ(bare.TuneGrowIntensity[Material_Feature::MOBILEDIFF], 1.0f);
}

TEST_F(RendererTuningTest, SecondaryMaterialIsTheFirstGlowOrDistortion) {
    auto plain = material("a");
    auto distortion = material("d", FxRendererTune::DISTORTION);
    auto glow = material("g", FxRendererTune::GLOW);
    // Both kinds are present with distortion ahead of glow, so the order of the renderer's
    // materials decides and not a preference for one kind.
    RendererGather& g = piece({plain, distortion, glow}, true);
    FxRendererTune* fx = g.gameObject().get<FxRendererTune>();
    FxRendererTune::WrapMaterial w = fx->GetSecondaryMaterial();
    EXPECT_EQ(w.ShaderType, FxRendererTune::FxShaderType::Distortion);
    EXPECT_EQ(w.Mat, distortion);
    // The next query has to see this new list, so the answer is looked up on each call and not
    // remembered. With no match the type is UnDefined and the material null, and callers should
    // check for that.
    g.Fit_Renderer->sharedMaterials({plain});
    EXPECT_EQ(fx->GetSecondaryMaterial().ShaderType, FxRendererTune::FxShaderType::UnDefined);
    EXPECT_EQ(fx->GetSecondaryMaterial().Mat, nullptr);
}

TEST_F(RendererTuningTest, RefreshShaderResolvesTheNameAgain) {
    // A second shader object with a registered name. Comparing names could not tell the two apart,
    // so the checks below compare pointers.
    auto stray = std::make_shared<engine::Shader>("Unlit/Texture", engine::ShaderProgram::Unlit,
                                                  engine::BlendMode::Opaque);
    auto m = std::make_shared<engine::Material>(stray);
    engine::MeshRenderer& r = renderer("refresh", m);
    r.gameObject().add<RefreshShader>();
    // Nothing calls the component directly; one frame is enough for it to replace the shader
    // inside the same material.
    step(1);
    EXPECT_EQ(m->shader(), engine::Shader::find("Unlit/Texture"));
    EXPECT_NE(m->shader(), stray);
}

} // namespace
} // namespace targettest
