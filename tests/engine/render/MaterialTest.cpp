/*
 * Checks how shader names resolve to a program, blend mode and tags, and how a material stores
 * state on top of its shader. A table of names drives the lookup checks through one parameterised
 * test. The material tests then change properties, keywords and shaders and read them back,
 * showing what a swap keeps, what a copy shares and what a property copy replaces. The program a
 * material uses follows from both its shader and its keywords.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

using namespace engine;

namespace {

// One row of the lookup table: the name to find and what the shader found must report.
struct ShaderCase {
    const char* name;
    ShaderProgram program;
    BlendMode blend;
    const char* renderType;
};

class ShaderNameTest : public ::testing::TestWithParam<ShaderCase> {};

// The lookup is asserted first because the later checks dereference the result. The shader keeps
// the name it was asked for, even though many names share one program.
TEST_P(ShaderNameTest, MapsTheGameNameOntoOurProgram) {
    const auto& c = GetParam();
    auto s = Shader::find(c.name);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), c.name);
    EXPECT_EQ(s->program(), c.program) << c.name;
    EXPECT_EQ(s->blend(), c.blend) << c.name;
    EXPECT_EQ(s->tag("RenderType"), c.renderType) << c.name;
}

// Several rows guard against loose name matching. "ETC+Alpha/Unlit/Transparent" is the start of
// "ETC+Alpha/Unlit/Transparent Cutout", yet the first blends by alpha and the second is a cutout.
// "Unlit/NoShadowPlanar" contains the word ShadowPlanar but must not get the planar shadow
// program.
INSTANTIATE_TEST_SUITE_P(
    GameShaders, ShaderNameTest,
    ::testing::Values(
        ShaderCase{"Unlit/NoShadowPlanar", ShaderProgram::Unlit, BlendMode::Opaque, "Opaque"},
        ShaderCase{"Unlit/HardShadowPlanar", ShaderProgram::PlanarShadow, BlendMode::Opaque, "Opaque"},
        ShaderCase{"Unlit/SoftShadowPlanar", ShaderProgram::PlanarShadow, BlendMode::Opaque, "Opaque"},
        ShaderCase{"Unlit/Tarvo_GlowCutoutGradient", ShaderProgram::Unlit, BlendMode::Cutout,
                   "TransparentCutout"},
        ShaderCase{"Unlit/Tarvo_GlowCutout", ShaderProgram::Unlit, BlendMode::Cutout, "TransparentCutout"},
        ShaderCase{"Unlit/Tarvo_Distortion", ShaderProgram::Unlit, BlendMode::Alpha, "Transparent"},
        ShaderCase{"VexaEffects/ShadowProjector", ShaderProgram::Projector, BlendMode::Multiply,
                   "Transparent"},
        ShaderCase{"Lines/Colored_Blended", ShaderProgram::VertexColor, BlendMode::Alpha, "Transparent"},
        ShaderCase{"ETC+Alpha/Unlit/Transparent", ShaderProgram::Unlit, BlendMode::Alpha, "Transparent"},
        ShaderCase{"ETC+Alpha/Unlit/Transparent Cutout", ShaderProgram::Unlit, BlendMode::Cutout,
                   "TransparentCutout"},
        ShaderCase{"Particles/Additive (Soft)", ShaderProgram::VertexColor, BlendMode::Additive,
                   "Transparent"},
        ShaderCase{"Mobile/Particles/Multiply", ShaderProgram::VertexColor, BlendMode::Multiply,
                   "Transparent"},
        ShaderCase{"Bow_Metallic", ShaderProgram::LitSpecular, BlendMode::Opaque, "Opaque"},
        ShaderCase{"Arrow_2_Diffuse", ShaderProgram::LitDiffuse, BlendMode::Opaque, "Opaque"},
        ShaderCase{"Skybox/Cubemap", ShaderProgram::Skybox, BlendMode::Opaque, "Opaque"}));

// Repeated lookups give the same pointer, so shaders can be compared by address. An empty name
// gives null, which callers have to check before use.
TEST(Shader, FindReturnsTheSameObjectAndNothingForAnEmptyName) {
    EXPECT_EQ(Shader::find("Unlit/SoftShadowPlanar"), Shader::find("Unlit/SoftShadowPlanar"));
    EXPECT_EQ(Shader::find(""), nullptr);
    EXPECT_EQ(Shader::find("Lines/Colored_Blended")->renderQueue(), renderqueue::Transparent);
}

TEST(Material, PropertiesKeywordsAndDefaults) {
    Material m("Unlit/HardShadowPlanar");
    EXPECT_EQ(m.shader()->name(), "Unlit/HardShadowPlanar");
    EXPECT_EQ(m.color(), colors::white);
    EXPECT_FALSE(m.hasProperty("_ShadowFalloff"));
    // Reading a property that was never set gives zero, so hasProperty is the way to tell an unset
    // value from a stored 0.
    EXPECT_EQ(m.getFloat("_ShadowFalloff"), 0.0f);

    m.setVector("_LightDir", {0.2f, -1, 0.3f, 1.5f});
    m.setFloat("_ShadowFalloff", 0.4f);
    m.setColor("_ShadowColor", {0, 0, 0, 0.6f});
    EXPECT_EQ(m.getVector("_LightDir"), glm::vec4(0.2f, -1, 0.3f, 1.5f));
    EXPECT_EQ(m.getColor("_ShadowColor").a, 0.6f);
    EXPECT_TRUE(m.hasProperty("_ShadowFalloff"));

    m.enableKeyword("GRAY_ON");
    // Enabling a keyword twice stores it once, and the list keeps the order of enabling. Disabling
    // a keyword that was never set does nothing.
    m.enableKeyword("GRAY_ON");
    m.enableKeyword("_UpperGround");
    EXPECT_EQ(m.shaderKeywords(), (std::vector<std::string>{"GRAY_ON", "_UpperGround"}));
    m.disableKeyword("GRAY_ON");
    m.disableKeyword("never-set");
    EXPECT_FALSE(m.isKeywordEnabled("GRAY_ON"));
    EXPECT_TRUE(m.isKeywordEnabled("_UpperGround"));
}

TEST(Material, ShaderSwapKeepsPropertiesAndQueueFollowsTheShader) {
    Material m("Unlit/NoShadowPlanar");
    m.setFloat("_Intensity", 2);
    m.enableKeyword("GRAY_OFF");
    EXPECT_EQ(m.renderQueue(), renderqueue::Geometry);
    // No queue was set on the material, so it reports the new shader's queue, while the float and
    // the keyword belong to the material and survive the swap.
    m.shader(Shader::find("ETC+Alpha/Unlit/Transparent"));
    EXPECT_EQ(m.getFloat("_Intensity"), 2.0f);
    EXPECT_TRUE(m.isKeywordEnabled("GRAY_OFF"));
    EXPECT_EQ(m.renderQueue(), renderqueue::Transparent);
    m.shader(nullptr); // ignored: a material always has a shader
    EXPECT_EQ(m.shader()->name(), "ETC+Alpha/Unlit/Transparent");
    EXPECT_EQ(m.getTag("RenderType"), "Transparent");
    // The second argument is the fallback, returned when the shader has no such tag.
    EXPECT_EQ(m.getTag("NoSuchTag", "x"), "x");
}

TEST(Material, CopyIsIndependentAndCopyPropertiesTakesEverythingButTheShader) {
    Material shared("Unlit/SoftShadowPlanar");
    auto tex = std::make_shared<Texture>(2, 2);
    shared.setTexture("_MainTex", tex);
    shared.setTextureScale("_MainTex", {2, 3});
    shared.color({1, 0, 0, 1});

    // The copy has its own id and its own property values, but the texture is shared: both
    // materials point to the same object. Changing the copy to grey leaves the original red.
    Material own(shared); // a per-renderer copy
    EXPECT_NE(own.id(), shared.id());
    own.color({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(shared.color(), Color(1, 0, 0, 1));
    EXPECT_EQ(own.mainTexture(), tex);
    EXPECT_EQ(own.getTextureScale("_MainTex"), glm::vec2(2, 3));

    Material other("Unlit/NoShadowPlanar");
    other.setFloat("_Cutoff", 0.3f);
    other.enableKeyword("METALLIC_ON");
    // This replaces the properties rather than merging them. The other material has no texture and
    // no colour set, so the copy loses its texture and its grey turns back into the default white.
    // Only its shader stays.
    own.copyPropertiesFromMaterial(other);
    EXPECT_EQ(own.shader()->name(), "Unlit/SoftShadowPlanar");
    EXPECT_EQ(own.getFloat("_Cutoff"), 0.3f);
    EXPECT_TRUE(own.isKeywordEnabled("METALLIC_ON"));
    EXPECT_EQ(own.mainTexture(), nullptr);
    EXPECT_EQ(own.color(), colors::white);
}

} // namespace

namespace {

// program() is worked out from the shader and the keywords together. METALLIC_ON lifts a diffuse
// lit shader to specular, and removing it brings diffuse back; METALLIC_OFF leaves it diffuse.
TEST(Material, MetallicKeywordTurnsALitShaderSpecular) {
    Material bow("Bow_Gold");
    EXPECT_EQ(bow.program(), ShaderProgram::LitDiffuse);
    bow.enableKeyword("METALLIC_ON");
    EXPECT_EQ(bow.program(), ShaderProgram::LitSpecular);
    bow.disableKeyword("METALLIC_ON");
    bow.enableKeyword("METALLIC_OFF");
    EXPECT_EQ(bow.program(), ShaderProgram::LitDiffuse);
    Material planar("Unlit/SoftShadowPlanar");
    planar.enableKeyword("METALLIC_ON");
    EXPECT_EQ(planar.program(), ShaderProgram::PlanarShadow); // unlit shaders stay unlit
}

} // namespace
