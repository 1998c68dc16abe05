#pragma once
// The bundle loader of equipment. init names the model bundle (the kind's path
// of the asset name below the persistent root, with ".ab") and the one asset in
// it, and the skin's bundle and asset unless the skin name is "" or "none":
//
//   EquipLoader loader;
//   loader.init("Bow01", "Bow01_skin", EquipType::Bow);   // "Prefabs/Bow/Bow01.ab", asset "Bow01"
//   engine::GameObject* bow = loader.loadSync(mount);
//
// Each asset that comes back is made into a copy under the parent (keeping
// its local values, taking the parent's layer): loadSync names a copy after
// the asset name at its index, loadAsync after the bundle's file name the
// resource loader passes back. With a skin, every mesh and skinned mesh
// renderer of the copy (inactive ones included) shows the skin as the main
// texture of its own material copy, so other users of the material keep
// theirs. A load that arrives after its loader is gone makes nothing.
// An empty slot (a missing bundle or asset) is skipped; a missing skin
// leaves the model's texture, with a warning. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/core/EquipPath.h"
#include "src/core/IEquipLoader.h"
#include "src/core/ResLoaderInterfaces.h"

namespace engine {
class Renderer;
class Texture;
} // namespace engine

namespace Tarvo::Loader {

class ResLoaderMgr;

class EquipLoader : public IEquipLoader {
public:
    // This family's own copy of the four path builders, made once on first use.
    static const EquipPathMap& pathGenerator();

    EquipLoader();

    void init(const std::string& asset_name, const std::string& skin_name, EquipType equip) override;
    void loadAsync(engine::GameObject* root, EquipLoadedFn OnLoaded) override;
    engine::GameObject* loadSync(engine::GameObject* root) override;
    // Collects the mesh and skinned mesh renderers of `obj` into foundRender
    // and, with a skin, loads it and puts it on them when it arrives.
    virtual void loadSkin(engine::GameObject* obj);

    const std::string& assetFilePath() const { return asset_file_path; }
    const std::vector<std::string>& assetNames() const { return asset_names; }
    const std::string& assetImgFilePath() const { return assetImg_file_path; }
    const std::vector<std::string>& assetImgNames() const { return assetImg_names; }
    bool skinRequired() const { return requiredLoadSkin; }
    const std::vector<engine::Ref<engine::Renderer>>& renderers() const { return foundRender; }

protected:
    using NameAt = std::function<std::string(std::size_t)>;
    using EachCopy = std::function<void(engine::GameObject&)>;

    // A copy of each template of `assets` under `root`, named by `nameAt`,
    // handed to `each`; the last copy, or nullptr when none was made.
    static engine::GameObject* makeCopies(const ResObjects& assets, const NameAt& nameAt,
                                          engine::GameObject* root, const EachCopy& each);
    // Names by index from the asset names.
    static NameAt nameByIndex(std::vector<std::string> names);
    // The mesh and skinned mesh renderers of `obj` and its descendants, inactive ones included.
    static std::vector<engine::Ref<engine::Renderer>> collectRenderers(engine::GameObject& obj);
    static void showSkin(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                         const std::shared_ptr<engine::Texture>& skin);
    // The first asset as a texture; nullptr, with a warning naming `file`, otherwise.
    static std::shared_ptr<engine::Texture> firstTexture(const ResObjects& assets, const std::string& file);

    ResLoaderMgr* _loader = nullptr;
    std::vector<engine::Ref<engine::Renderer>> foundRender;
    std::string asset_file_path;
    std::vector<std::string> asset_names;
    std::string assetImg_file_path;
    std::vector<std::string> assetImg_names;
    bool requiredLoadSkin = false;
    // Read by the loads under way: expired once this loader is gone, so a
    // late arrival touches nothing of it (and makes nothing).
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace Tarvo::Loader
