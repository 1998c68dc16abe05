/*
 * Checks the repairs that put shaders, meshes and placements back on fields, effects and targets.
 * Renderers start with the shader "Start", so an unchanged name shows that a repair passed them
 * by. The mesh tests follow an asset from its table row through the bundle pool to the object
 * pool, including reuse, failure, a later retry and cleaning. The rows and bundles come from the
 * fixture's SetUp.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "src/targets/Env_Missing_Rebuild.h"
#include "src/targets/Field_Missing.h"
#include "tests/targets/MissingFixture.h"

namespace {

using namespace missingtest;
using Tarvo::Missing::Env_Missing_Rebuild;
using Tarvo::Missing::Field_Missing;

// A renderer of type R on `obj` with a material of its own (shader "Start").
template <class R> R& withMaterial(GameObject& obj) {
    auto& r = obj.add<R>();
    r.sharedMaterial(std::make_shared<engine::Material>(engine::Shader::find("Start")));
    return r;
}
std::string shaderOf(const engine::Renderer* r) {
    return r && r->sharedMaterial() ? r->sharedMaterial()->shader()->name() : std::string("<none>");
}
TEST_F(MissingTest, FieldRepairsMatchTheNameInAnyCaseAndOnlyActiveObjects) {
    auto& london = withMaterial<engine::MeshRenderer>(path(nullptr, "London/London/Object043"));
    auto& cylinder =
        withMaterial<engine::MeshRenderer>(path(nullptr, "huntingzone/Dummy_huntingzone/Cylinder023"));
    auto& object =
        withMaterial<engine::MeshRenderer>(path(nullptr, "huntingzone/Dummy_huntingzone/Object1004"));
    // The path is one that the citynight repair would look for, but the object is switched off
    // before the call and so has to keep "Start".
    GameObject& hidden = path(nullptr, "citynight/Object990");
    auto& night = withMaterial<engine::MeshRenderer>(hidden);
    hidden.setActive(false);

    // A field without repairs leaves the scene alone; the same renderer changes when its own field
    // is named next.
    Field_Missing::MakeUp("Moon");
    EXPECT_EQ(shaderOf(&london), "Start");
    Field_Missing::MakeUp("London");
    EXPECT_EQ(shaderOf(&london), "ETC+Alpha/Unlit/Transparent");
    // One field may carry several repairs: this single call changes both renderers below
    // huntingzone.
    Field_Missing::MakeUp("FOREST");
    EXPECT_EQ(shaderOf(&cylinder), "ETC+Alpha/Unlit/Transparent");
    EXPECT_EQ(shaderOf(&object), "ETC+Alpha/Unlit/Transparent");
    Field_Missing::MakeUp("citynight");
    EXPECT_EQ(shaderOf(&night), "Start");

    // These fields have one repair apiece, so their paths are read from the list and no scene
    // objects are needed.
    const std::pair<const char*, const char*> table[] = {{"archery", "Archery/Archery/Archery_alpha"},
                                                         {"City", "back03/Object001"},
                                                         {"field", "field/Object1070"}};
    for (auto [field, at] : table) {
        auto repairs = Field_Missing::getMissing(field);
        ASSERT_TRUE(repairs && repairs->size() == 1) << field;
        EXPECT_EQ(repairs->front().GoInHierarchy, at);
    }
    EXPECT_EQ(Field_Missing::getMissing("archery")->front().ShaderName, "ETC+Alpha/Unlit/Transparent Cutout");
    // An empty name gives no list at all, which callers must test for before they read from it.
    EXPECT_FALSE(Field_Missing::getMissing(""));
}

TEST_F(MissingTest, EffectRepairsGoToTheParticleRendererBelowTheEffect) {
    GameObject& storm = GameObject::create("Environment_Effect_RainStorm");
    auto& fog = withMaterial<engine::ParticleSystemRenderer>(path(&storm, "rain/fog"));
    GameObject& drop = GameObject::create("environment_effect_raindrop");
    auto& rain = withMaterial<engine::ParticleSystemRenderer>(path(&drop, "rain_drop"));
    // The name decides and not the object: the storm is passed in, yet under another effect's name
    // its fog keeps the old shader.
    Env_Missing_Rebuild::MakeUp("environment_effect_fog", &storm);
    EXPECT_EQ(shaderOf(&fog), "Start");
    // The object's own name is in mixed case here and in lower case for the raindrop below; both
    // find their repair.
    Env_Missing_Rebuild::MakeUp(storm.name(), &storm);
    EXPECT_EQ(shaderOf(&fog), "Particles/Additive (Soft)");
    Env_Missing_Rebuild::MakeUp(drop.name(), &drop);
    EXPECT_EQ(shaderOf(&rain), "Mobile/Particles/Multiply");
    EXPECT_EQ(Env_Missing_Rebuild::getHandler(""), nullptr);
}

TEST_F(MissingTest, HandlerNamesFollowThePrefixTable) {
    // The names are mostly single letters, so a handler such as "Distance" can only come from the
    // prefix. Without a prefix the name itself is returned.
    const std::tuple<const char*, const char*, const char*> table[] = {
        {"CmsDistancesign", "d", "Distance"},   {"CmsEtc", "e", "DollWoodman"},
        {"CmsBarrel", "b", "Barrel"},           {"CmsPlate", "p", "PlateBig_Blue"},
        {"CmsMatryoshka", "m", "Matryoshka_1"}, {"CmsDeer", "Deer", "Deer"}};
    for (auto [prefix, name, handler] : table)
        EXPECT_EQ(Target_Missing::getHandler(name, std::string(prefix)), handler) << prefix;
    EXPECT_EQ(Target_Missing::getHandler("Deer", std::nullopt), "Deer");
}

TEST_F(MissingTest, MeshesArePooledOnceInactiveAndReusedByAnyTarget) {
    // The prefix leads to the row "Barrel". Its two meshes share a bundle, so the bundle pool
    // holds one entry while the object pool holds two.
    Target_Missing::MakeUpMesh("CmsBarrel@Barrel_01");
    ASSERT_EQ(Target_Missing::AssetPool().count("targets_mesh"), 1u);
    GameObject* a = pooled("mesh_a");
    ASSERT_TRUE(a && pooled("mesh_b"));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(pooled("mesh_b")->activeSelf());
    // The bundle is gone from disk: a second repair must neither open nor make anything.
    std::filesystem::remove(persist() / "Target/targets_mesh.ab");
    engine::log::Capture logs;
    // Taken before the second repair: an equal count afterwards shows that Deer reuses the mesh_a
    // that Barrel pooled, although the two have separate rows.
    const std::size_t objects = GameObject::all(true).size();
    Target_Missing::MakeUpMesh("CmsDeer@Deer");
    EXPECT_EQ(GameObject::all(true).size(), objects);
    EXPECT_EQ(pooled("mesh_a"), a);
    EXPECT_EQ(logs.count(engine::log::Level::Warning) + logs.count(engine::log::Level::Error), 0);
    // A pooled object destroyed with its scene is made again from the open bundle.
    GameObject::destroyImmediate(a);
    // The pool entry outlives its object, so the repair has to look at the object and not just at
    // the key. The bundle file is already deleted, which leaves the open bundle as the source.
    Target_Missing::MakeUpMesh("CmsDeer@Deer");
    ASSERT_TRUE(pooled("mesh_a"));
    EXPECT_FALSE(pooled("mesh_a")->activeSelf());
}

TEST_F(MissingTest, AMissingBundleIsSkippedWithAWarningAndTriedAgainLater) {
    engine::log::Capture logs;
    // Ghost lists the absent bundle first and mesh_b second; the failure costs the first mesh and
    // not the rest of the row.
    Target_Missing::MakeUpMesh("CmsGhost@Ghost");
    EXPECT_TRUE(logs.contains("Target/absent.ab"));
    // A failed bundle must leave no entry behind. An entry would make the later call take it for
    // loaded and never try the file again.
    EXPECT_EQ(Target_Missing::AssetPool().count("absent"), 0u);
    EXPECT_TRUE(pooled("mesh_b"));
    engine::BundleWriter late;
    late.addAsset("x", "x.template", R"({ "name": "x" })");
    ASSERT_TRUE(writeBundle(late, "Target/absent"));
    Target_Missing::MakeUpMesh("CmsGhost@Ghost");
    EXPECT_TRUE(pooled("x"));
}

TEST_F(MissingTest, NamesWithoutExactlyOneAtOrWithoutRowsRepairNothing) {
    // "NoAt" has a row but no "@", "a@b@NoAt" has two of them, the empty name has none, and
    // "Cms@Unknown" is well formed but has no row.
    for (const char* name : {"NoAt", "a@b@NoAt", "", "Cms@Unknown"})
        Target_Missing::MakeUpMesh(name);
    EXPECT_TRUE(Target_Missing::AssetPool().empty());
    EXPECT_TRUE(Target_Missing::GoPool().empty());
}

TEST_F(MissingTest, ShaderRepairsPickTheRendererByMode) {
    GameObject& target = GameObject::create("barrel");
    auto& body = withMaterial<engine::MeshRenderer>(path(&target, "body"));
    // This object carries both renderer kinds. Its row entry has mode 1, so the skinned renderer
    // changes and the mesh renderer beside it keeps "Start".
    GameObject& skin = path(&target, "skin");
    auto& skinMesh = withMaterial<engine::MeshRenderer>(skin);
    auto& skinned = withMaterial<engine::SkinnedMeshRenderer>(skin);
    // A null target is accepted and does nothing; the call after it does the work.
    Target_Missing::MakeUpShader("CmsBarrel@Barrel_01", nullptr);
    Target_Missing::MakeUpShader("CmsBarrel@Barrel_01", &target);
    EXPECT_EQ(shaderOf(&body), "Unlit/Mesh");
    EXPECT_EQ(shaderOf(&skinned), "Unlit/Skinned");
    EXPECT_EQ(shaderOf(&skinMesh), "Start");
}

TEST_F(MissingTest, SetTransformPlacesTheWaveTargetAndLeavesOthers) {
    GameObject& target = GameObject::create("stage");
    GameObject& moving = path(&target, "move target_B04/target_B_moving04");
    GameObject& c = path(&moving, "target_C_moving");
    // The hierarchy fits, but the part after "@" does not, so the child keeps its name. The next
    // call differs in that name alone.
    Target_Missing::setTransform("CmsStage@Other", &target);
    EXPECT_EQ(c.name(), "target_C_moving");
    Target_Missing::setTransform("CmsStage@StageMoveTargeWaveLeftRight", &target);
    EXPECT_EQ(c.name(), "target_B_moving");
    EXPECT_EQ(moving.transform().localScale(), engine::vec3(1, -1, 1));
    EXPECT_EQ(moving.transform().localPosition(), engine::vec3(-9, 2.5f, 9.65f));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 and not the components with each other.
    const engine::quat expected = glm::quat(glm::radians(engine::vec3(-90, 90, 0)));
    EXPECT_NEAR(std::abs(glm::dot(moving.transform().localRotation(), expected)), 1.0f, 1e-4);
}

TEST_F(MissingTest, CleanClosesThePooledBundlesAndKeepsThePooledObjects) {
    Target_Missing::MakeUpMesh("CmsBarrel@Barrel_01");
    // The handle is copied out of the pool first, because Clean drops the pool's entry and the
    // bundle must still be there to be asked whether it is open.
    auto bundle = Target_Missing::AssetPool().at("targets_mesh");
    // Taken before Clean as well, since pooled finds nothing afterwards. The reference still being
    // set at the end shows that the object was not destroyed.
    engine::Ref<GameObject> a(pooled("mesh_a"));
    Target_Missing::Clean();
    EXPECT_FALSE(bundle->isOpen());
    EXPECT_TRUE(Target_Missing::AssetPool().empty());
    EXPECT_TRUE(Target_Missing::GoPool().empty());
    EXPECT_TRUE(a);
}

} // namespace
