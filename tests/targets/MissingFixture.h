/*
 * Builds the world that the repair tests share. SetUp writes the bundles, opens the assets, makes
 * a fresh DataCore and fills its two tables; a test then calls Target_Missing by asset name and
 * looks at the result through pooled. The pools and the data core are static, so TearDown has to
 * empty them or one test's state would reach the next.
 */
#pragma once
// The repairs' world: target bundles under "Target/" in the persistent
// folder, "targets_mesh" (templates mesh_a, mesh_b) and "cmsmove" (the
// template anim_src, whose animation's default clip "wave" lies in the
// bundle, and no_anim without one), and rows of the two tables in the data
// core. Render and animation headers stay out of here: each test file takes
// one of the two.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "src/data/DataCore.h"
#include "src/data/TargetAnimMissingProxy.h"
#include "src/data/TargetMissingProxy.h"
#include "src/targets/Target_Missing.h"
#include "tests/support/LoaderWorld.h"

namespace missingtest {

using engine::GameObject;
using Tarvo::Data::DataCore;
using Tarvo::Missing::Target_Missing;

// The object at "a/b/c" below `root` (from the scene root without one), made where missing.
inline GameObject& path(GameObject* root, const std::string& p) {
    // For "a/b" the loop takes "a" with start 0, then "b" with start 2, and ends at start 4, past
    // the length 3. It runs at least once even for an empty path, so the returned pointer is set
    // although root may be null.
    GameObject* at = root;
    std::size_t start = 0;
    while (start <= p.size()) {
        const std::size_t slash = std::min(p.find('/', start), p.size());
        const std::string name = p.substr(start, slash - start);
        // A null root matters for the first name alone; from then on the search goes on below the
        // object just found or made.
        GameObject* next = at ? at->findPath(name) : engine::GameObject::findByPath(name);
        at = next ? next : &GameObject::create(name, at);
        start = slash + 1;
    }
    return *at;
}

class MissingTest : public loadertest::LoaderWorld {
protected:
    // The anim_src template names an "Animation" component, so that type has to be known before
    // the template is built.
    void registerTypes(engine::ComponentRegistry& r) override {
        engine::AnimationSystem::registerComponents(r);
    }
    void SetUp() override {
        LoaderWorld::SetUp();
        engine::BundleWriter meshes;
        meshes.addAsset("mesh_a", "mesh_a.template", R"({ "name": "mesh_a" })");
        meshes.addAsset("mesh_b", "mesh_b.template", R"({ "name": "mesh_b" })");
        ASSERT_TRUE(writeBundle(meshes, "Target/targets_mesh"));
        engine::BundleWriter anims;
        anims.addAsset(
            "anim_src", "anim_src.template",
            R"({ "name": "anim_src", "components": [ { "type": "Animation", "fields": { "clip": "Anim/wave" } } ] })");
        // The template refers to this clip as "Anim/wave", the file's path without its extension.
        anims.addFile("Anim/wave.anim", engine::io::ToBytes(R"({ "name": "wave", "length": 1,
            "curves": [ { "property": "localPosition.y", "keys": [[0, 0], [1, 1]] } ] })"));
        anims.addAsset("no_anim", "no_anim.template", R"({ "name": "no_anim" })");
        ASSERT_TRUE(writeBundle(anims, "Target/cmsmove"));
        openAssets(res());

        // Dropping the old instance first gives each test empty tables. DCore must then be pointed
        // at the new instance, as the old one is gone.
        Singleton<DataCore>::DestroyInstance();
        TarvoCore::Core::DCore = DataCore::Instance();
        auto* missing = DataCore::Instance()->getConfigProxy<Tarvo::Data::TargetMissingProxy>(
            Tarvo::Data::DataSource::FromLocal);
        auto* anim = DataCore::Instance()->getConfigProxy<Tarvo::Data::TargetAnimMissingProxy>(
            Tarvo::Data::DataSource::FromLocal);
        ASSERT_TRUE(missing && anim);
        // The number in a shader entry chooses the renderer kind: 0 for the mesh renderer, 1 for
        // the skinned one. "nowhere" matches no object in the test target.
        addMissing(*missing, "Barrel", {{"targets_mesh", "mesh_a"}, {"targets_mesh", "mesh_b"}},
                   {{"body", "Unlit/Mesh", 0}, {"skin", "Unlit/Skinned", 1}, {"nowhere", "Unlit/X", 0}});
        addMissing(*missing, "Deer", {{"targets_mesh", "mesh_a"}}, {});
        // The unreadable bundle comes first, so that the second mesh shows whether the repair goes
        // on after a failure.
        addMissing(*missing, "Ghost", {{"absent", "x"}, {"targets_mesh", "mesh_b"}}, {});
        // This row exists so that the name "NoAt" is turned down for its form and not for want of
        // data.
        addMissing(*missing, "NoAt", {{"targets_mesh", "mesh_a"}}, {});
        Tarvo::Data::Missing_Anim_Config row;
        row.asset_fname = "CmsMove@MoveTargetCircleWave";
        row.gohierarchy_missing_anim = {"@root", "@add#move_target_B03/Dummy001", "legs", "move_target_B03",
                                        "legs"};
        // Six assets stand against five paths; the surplus one at the end is deliberate.
        row.asset_makeup = {"anim_src", "anim_src", "#", "no_anim", "anim_src", "anim_src"};
        anim->instance.set(row.asset_fname, std::make_shared<Tarvo::Data::Missing_Anim_Config>(row));
    }
    void TearDown() override {
        // The pools are emptied while the world still stands, and DCore is cleared before its
        // instance is destroyed so that it never dangles.
        Target_Missing::Clean();
        TarvoCore::Core::DCore = nullptr;
        Singleton<DataCore>::DestroyInstance();
        LoaderWorld::TearDown();
    }
    static void addMissing(Tarvo::Data::TargetMissingProxy& proxy, const std::string& name,
                           std::vector<Tarvo::Data::Target_Missing_Mesh> mesh,
                           std::vector<Tarvo::Data::Target_Missing_Shader> shader) {
        auto row = std::make_shared<Tarvo::Data::Target_Missing_Config>();
        row->name = name;
        row->mesh = std::move(mesh);
        row->shader = std::move(shader);
        proxy.instance.set(name, row);
    }
    // Looks with find, so asking for an asset that was not pooled gives null and adds no entry
    // that would upset the checks for an empty pool.
    static GameObject* pooled(const std::string& asset) {
        auto it = Target_Missing::GoPool().find(asset);
        return it == Target_Missing::GoPool().end() ? nullptr : it->second.go.get();
    }
};

} // namespace missingtest
