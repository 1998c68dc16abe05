#pragma once
// Repairs of target objects loaded from bundles, driven by the missing-target
// table ("TargetMissing.cfg", keyed by the handler name of the asset) and the
// missing-animation table ("TargetAnimMissing.cfg", keyed by the full asset
// name). A target's asset name reads prefix "@" name.
//
//   Target_Missing::MakeUpMesh("CmsBarrel@Barrel_01");       // pre-loads the row's meshes
//   Target_Missing::MakeUpShader("CmsBarrel@Barrel_01", go);  // named shaders on named parts
//   Target_Missing::MakeUpAnimation("CmsBarrel@Barrel_01", go);
//   Target_Missing::Clean();                                  // when a match's targets are freed
//
// Bundles open from "Target/<file>.ab" under the persistent root and stay in
// AssetPool; objects made from their assets stay (inactive) in GoPool, so a
// later repair of any target reuses them. Clean closes the bundles and empties
// both pools; the pooled objects live on. An object destroyed with its scene
// counts as absent and is made again. Rows, names and paths not found are
// skipped silently; a missing bundle is skipped with a warning and tried
// again by the next repair. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "src/core/ResLoaderInterfaces.h"

namespace engine {
class AssetBundle;
class GameObject;
} // namespace engine

namespace Tarvo::Data {
class Missing_Anim_Config;
class Target_Missing_Config;
} // namespace Tarvo::Data

namespace Tarvo::Missing {

// Which renderer of a part a shader repair goes to.
enum class Render_Enum : int32_t { Mesh_Render = 0, Skinned_Mesh_Render = 1 };

class Target_Missing {
public:
    // What GoPool keeps for an asset: the object made of a template, or the
    // asset itself when it is something else (a mesh, a clip).
    struct Pooled {
        engine::Ref<engine::GameObject> go;
        Tarvo::Loader::ResObject asset;
    };

    static void MakeUpMesh(const std::string& Target_Asset_fname);
    static void MakeUpShader(const std::string& Target_Asset_fname, engine::GameObject* go);
    static void MakeUpAnimation(const std::string& Target_Asset_fname, engine::GameObject* go);
    static void setTransform(const std::string& Target_Asset_fname, engine::GameObject* go);
    static void Clean();

    // The key of the missing-target row for a name part and its prefix.
    static std::string getHandler(const std::string& asset_name,
                                  const std::optional<std::string>& prefix_name);

    static std::map<std::string, std::shared_ptr<engine::AssetBundle>>& AssetPool();
    static std::map<std::string, Pooled>& GoPool();

private:
    static void noHandler(const std::string& Target_Asset_fname);
    static std::shared_ptr<Data::Missing_Anim_Config> animRow(const std::string& Target_Asset_fname);
    static std::shared_ptr<Data::Target_Missing_Config> missingRow(const std::string& Target_Asset_fname);
    // The pooled bundle "Target/<file>", opened and pooled when absent; nullptr, with a warning, when
    // missing.
    static std::shared_ptr<engine::AssetBundle> pooledBundle(const std::string& file);
    // The pooled object of the asset, made and pooled when absent (or destroyed).
    static Pooled* pooledObject(const std::string& asset_name, engine::AssetBundle& bundle);
};

} // namespace Tarvo::Missing
