#pragma once
// The equipment template loader:
//
//   EquipPrefabLoader loader;
//   loader.init("Bow01/Bow01", hardware, EquipType::Bow);   // "Prefabs/Bow/Bow01/Bow01"
//   loader.LoadAsync(bowMount, [](engine::GameObject* bow) { ... });
//
// LoadAsync loads the path as a built-in template without caching, makes a copy
// at local position zero under `root` (keeping its local rotation and scale,
// taking the parent's layer; at the scene's top level without a root), hands
// the device's material feature to the first material-tier component of the
// copy, and calls back with the copy. The path is taken when the load starts,
// so one loader re-initialised between loads serves several pieces. A missing
// template, or something else at the path, is logged and delivered as nullptr;
// an empty path loads nothing and never calls back.

#include <string>

#include "src/core/EquipPath.h"
#include "src/core/IEquipPrefabLoader.h"
#include "src/core/ResLoaderInterfaces.h"

namespace Tarvo::Loader {

class ResLoaderMgr;

class EquipPrefabLoader : public IEquipPrefabLoader {
public:
    static constexpr const char* SkipNotSupported = "Do NOT SUPPORT CHANGE SKIN RIGHT NOW!";

    // The path builders of the four kinds, made once on first use.
    static const EquipPathMap& pathGenerator();

    EquipPrefabLoader();

    void init(const std::string& asset_name, const IHardwareFeature* hardwareConfig,
              EquipType equip) override;
    void skip(const std::string& skin_path) override;
    void LoadAsync(engine::GameObject* root, EquipLoadedFn OnLoaded) override;

    const std::string& prefabPath() const { return mPrefabPath; }
    const std::string& prefabName() const { return mPrefabName; }
    EquipType equipType() const { return mEquipType; }

protected:
    // Makes the arrived object into a piece under `root` (see above); nullptr,
    // with an error naming the path and the kind, when it is no template.
    static engine::GameObject* makePiece(const ResObject& obj, engine::GameObject* root,
                                         const IHardwareFeature* hardware, const std::string& path,
                                         EquipType kind);
    // Hands the feature to the first material-tier component of `piece`;
    // a failing apply is logged and leaves the piece's own materials.
    static void applyMaterialTier(engine::GameObject& piece, const IHardwareFeature* hardware,
                                  const std::string& path);

    ResLoaderMgr* _loader = nullptr;
    std::string mPrefabPath;
    std::string mPrefabName;
    EquipType mEquipType = EquipType::Arm;
    const IHardwareFeature* mHardwareConf = nullptr;
};

} // namespace Tarvo::Loader
