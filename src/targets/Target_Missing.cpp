/*
 * Finds the repair row of an asset and applies it. missingRow splits the asset name, getHandler
 * turns the parts into the table key, and the row's entries then either fill the pools (meshes) or
 * change renderers on the target's parts (shaders). pooledBundle and pooledObject are the way into
 * the two pools and serve the animation repairs as well. The pools are static, so they are shared
 * by all targets and last until Clean empties them.
 */
#include "src/targets/Target_Missing.h"

#include "engine/scene/Math.h"

#include "engine/assets/AssetBundle.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaUtils.h"
#include "src/data/DataCore.h"
#include "src/data/TargetAnimMissingProxy.h"
#include "src/data/TargetMissingProxy.h"
#include "src/targets/Field_Missing.h"
#include "src/targets/MissingFieldSuit.h"

namespace Tarvo::Missing {

namespace {

constexpr const char* kTargetFolder = "Target/";

template <class Proxy> Proxy* proxy() {
    auto* core = TarvoCore::Core::DCore;
    // Without a data core there is no table; animRow and missingRow pass that on as "no row",
    // which ends the repair.
    return core ? core->getConfigProxy<Proxy>(Data::DataSource::FromLocal) : nullptr;
}

} // namespace

std::map<std::string, std::shared_ptr<engine::AssetBundle>>& Target_Missing::AssetPool() {
    // Built on first use, so it does not depend on the order in which static objects of other
    // source files are set up.
    static std::map<std::string, std::shared_ptr<engine::AssetBundle>> pool;
    return pool;
}

std::map<std::string, Target_Missing::Pooled>& Target_Missing::GoPool() {
    static std::map<std::string, Pooled> pool;
    return pool;
}

std::string Target_Missing::getHandler(const std::string& asset_name,
                                       const std::optional<std::string>& prefix_name) {
    static const std::map<std::string, std::string> handlers{{"CmsDistancesign", "Distance"},
                                                             {"CmsEtc", "DollWoodman"},
                                                             {"CmsBarrel", "Barrel"},
                                                             {"CmsPlate", "PlateBig_Blue"},
                                                             {"CmsMatryoshka", "Matryoshka_1"}};
    // A listed prefix sends all its assets to one shared row: name "Barrel_01" with prefix
    // "CmsBarrel" gives "Barrel". With another prefix, or none, the name itself is the key.
    if (prefix_name)
        if (auto it = handlers.find(*prefix_name); it != handlers.end())
            return it->second;
    return asset_name;
}

void Target_Missing::noHandler(const std::string& Target_Asset_fname) {
    engine::log::debug("missing: \"" + Target_Asset_fname +
                       "\" is no prefix@name asset name; nothing to repair");
}

std::shared_ptr<Data::Missing_Anim_Config> Target_Missing::animRow(const std::string& Target_Asset_fname) {
    auto* table = proxy<Data::TargetAnimMissingProxy>();
    return table ? table->get(Target_Asset_fname) : nullptr;
}

std::shared_ptr<Data::Target_Missing_Config>
Target_Missing::missingRow(const std::string& Target_Asset_fname) {
    const auto name = VexaUtils::findAssetName(Target_Asset_fname);
    if (!name) {
        noHandler(Target_Asset_fname);
        return nullptr;
    }
    auto* table = proxy<Data::TargetMissingProxy>();
    return table ? table->get(getHandler(*name, VexaUtils::findDefaultHandle(Target_Asset_fname))) : nullptr;
}

std::shared_ptr<engine::AssetBundle> Target_Missing::pooledBundle(const std::string& file) {
    auto& pool = AssetPool();
    // The key is the file name without folder or extension, so a mesh row and an animation repair
    // naming the same file share one open bundle.
    if (auto it = pool.find(file); it != pool.end())
        return it->second;
    auto bundle = Loader::ResLoaderMgr::Instance()->loadOnlyAb(kTargetFolder + file);
    if (!bundle) {
        engine::log::warning(std::string("missing: no bundle \"") + kTargetFolder + file +
                             Loader::ResLoaderMgr::AB_Ext + "\"; its repairs are skipped");
        return nullptr;
    }
    // Reached only with an open bundle. A failed load leaves no entry behind, which is what lets a
    // later repair try again.
    pool.emplace(file, bundle);
    return bundle;
}

Target_Missing::Pooled* Target_Missing::pooledObject(const std::string& asset_name,
                                                     engine::AssetBundle& bundle) {
    auto& pool = GoPool();
    // An entry counts only while its object is alive or it holds a plain asset. The key is the
    // asset name alone, without the bundle, so one name must mean one asset across all bundles.
    if (auto it = pool.find(asset_name); it != pool.end() && (it->second.go || it->second.asset))
        return &it->second;
    auto asset = bundle.load(asset_name, typeid(engine::Asset));
    if (!asset)
        return nullptr;
    Pooled made;
    // A template becomes a hidden scene object. Anything that cannot be instantiated gives nullptr
    // here and is kept as the asset itself.
    if (engine::GameObject* go = Loader::InstantiateInScene(asset)) {
        go->setActive(false);
        made.go = go;
    } else {
        made.asset = std::move(asset);
    }
    // Assigned rather than emplaced, because emplace would keep an old entry whose object has been
    // destroyed. The pointer stays valid while other entries are added, as std::map does not move
    // its elements, but not past Clean.
    return &(pool[asset_name] = std::move(made));
}

void Target_Missing::MakeUpMesh(const std::string& Target_Asset_fname) {
    if (Target_Asset_fname.empty())
        return;
    auto row = missingRow(Target_Asset_fname);
    if (!row)
        return;
    // The returned objects are not used here; the calls are made to fill the pools.
    for (const auto& mesh : row->mesh)
        if (auto bundle = pooledBundle(mesh.mesh_asset_file))
            pooledObject(mesh.mesh_asset_name, *bundle);
}

void Target_Missing::MakeUpShader(const std::string& Target_Asset_fname, engine::GameObject* go) {
    if (Target_Asset_fname.empty() || !go)
        return;
    auto row = missingRow(Target_Asset_fname);
    if (!row)
        return;
    for (const auto& entry : row->shader) {
        // The path is searched from the target's root object. A part that is not there skips this
        // entry only, and the rest of the row still applies.
        engine::GameObject* part = go->findPath(entry.go_Hierarchy);
        if (!part)
            continue;
        engine::Renderer* renderer = nullptr;
        // Only mode 1 picks the skinned renderer; any other value in the table falls to the plain
        // mesh renderer.
        if (static_cast<Render_Enum>(entry.mode) == Render_Enum::Skinned_Mesh_Render)
            renderer = part->get<engine::SkinnedMeshRenderer>();
        else
            renderer = part->get<engine::MeshRenderer>();
        SetSharedShader(renderer, entry.shader_name);
    }
}

void Target_Missing::setTransform(const std::string& Target_Asset_fname, engine::GameObject* go) {
    if (!go)
        return;
    // A name that cannot be split becomes "", which matches neither case below, so the object
    // stays as it is.
    const std::string name = VexaUtils::findAssetName(Target_Asset_fname).value_or("");
    // Fixed poses for two assets. The values are set outright, not added to the current ones, so a
    // second call leaves the same pose.
    if (name == "MoveTargetCircleWave") {
        if (engine::GameObject* dummy = go->findPath("move_target_B03/Dummy001")) {
            dummy->transform().localRotation(engine::identityRotation);
            if (engine::GameObject* s = dummy->findPath("move target_B_S")) {
                s->transform().localEulerAngles({-90, 0, 0});
                s->transform().localPosition(engine::vec3(0.0f));
            }
        }
        if (engine::GameObject* b = go->findPath("move_target_B03/move target_B"))
            b->transform().localPosition({0, 9, 0});
    } else if (name == "StageMoveTargeWaveLeftRight") {
        // After the rename this path no longer matches, so a repeated call passes over it.
        if (engine::GameObject* c = go->findPath("move target_B04/target_B_moving04/target_C_moving"))
            c->name("target_B_moving");
        if (engine::GameObject* m = go->findPath("move target_B04/target_B_moving04")) {
            m->transform().localEulerAngles({-90, 90, 0});
            // The scale of -1 mirrors the part along its local y axis.
            m->transform().localScale({1, -1, 1});
            m->transform().localPosition({-9, 2.5f, 9.65f});
        }
    }
}

void Target_Missing::Clean() {
    // Bundles are closed explicitly, since dropping the pool's pointer would leave a bundle open
    // for as long as someone else shares it. Pointers got from pooledBundle or pooledObject must
    // not be used after this.
    for (auto& [name, bundle] : AssetPool())
        if (bundle)
            bundle->close();
    AssetPool().clear();
    GoPool().clear();
}

} // namespace Tarvo::Missing
