/*
 * Loads one equipment prefab asynchronously, places the piece under a parent and applies the
 * material chosen by the hardware feature. init stores what to load, LoadAsync takes its own copy
 * of that and starts the load, and the callback builds the piece through makePiece before it
 * reports to the caller. A missing template is reported as nullptr, a failed material only in the
 * log.
 */
#include "src/core/EquipPrefabLoader.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/core/MaterialTier.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaUtils.h"

namespace Tarvo::Loader {

const EquipPathMap& EquipPrefabLoader::pathGenerator() {
    static const EquipPathMap map = EquipPathMap::makeDefault();
    return map;
}

EquipPrefabLoader::EquipPrefabLoader() : _loader(ResLoaderMgr::Instance()) {}

void EquipPrefabLoader::init(const std::string& asset_name, const IHardwareFeature* hardwareConfig,
                             EquipType equip) {
    mPrefabName = asset_name;
    // Only the pointer is kept, and it is used when the load arrives, so the hardware object has
    // to live until then.
    mHardwareConf = hardwareConfig;
    mEquipType = equip;
    mPrefabPath = pathGenerator().assetPath(equip, asset_name);
}

void EquipPrefabLoader::skip(const std::string&) {
    throw std::logic_error(SkipNotSupported);
}

void EquipPrefabLoader::LoadAsync(engine::GameObject* root, EquipLoadedFn OnLoaded) {
    // Without a path nothing is loaded and OnLoaded is not called.
    if (mPrefabPath.empty())
        return;
    // Taken now: a later init for another piece must not change this load.
    std::string path = mPrefabPath;
    EquipType kind = mEquipType;
    const IHardwareFeature* hardware = mHardwareConf;
    engine::Ref<engine::GameObject> parent(root);
    _loader->LoadAsync(
        path, "", ResCacheMode::No_Cache | ResCacheMode::Prefab, {},
        [=, done = std::move(OnLoaded)](ResObject obj, const std::string&, const std::string&) {
            engine::GameObject* piece = makePiece(obj, parent.get(), hardware, path, kind);
            if (done)
                done(piece);
        });
}

engine::GameObject* EquipPrefabLoader::makePiece(const ResObject& obj, engine::GameObject* root,
                                                 const IHardwareFeature* hardware, const std::string& path,
                                                 EquipType kind) {
    engine::GameObject* piece = InstantiateInScene(obj);
    if (!piece) {
        engine::log::error(
            fmt::format("Equipment {} not found as a template at \"{}\"", EquipTypeName(kind), path));
        return nullptr;
    }
    // Clears any offset stored in the template; rotation and scale are not touched here.
    piece->transform().localPosition(engine::vec3(0.0f));
    VexaUtils::AddChild(piece, root);
    applyMaterialTier(*piece, hardware, path);
    return piece;
}

void EquipPrefabLoader::applyMaterialTier(engine::GameObject& piece, const IHardwareFeature* hardware,
                                          const std::string& path) {
    // Without a hardware object, or without a tier component below, the piece keeps the materials
    // it came with.
    if (!hardware)
        return;
    auto* tier = piece.findInChildren<MaterialTierComponent>();
    if (!tier)
        return;
    // An exception stops here, so the piece, already in the scene, is still returned and reaches
    // OnLoaded.
    try {
        tier->ApplyMaterial(hardware->m_feature());
    } catch (const std::exception& e) {
        engine::log::error(fmt::format("Material of equipment \"{}\" not applied: {}", path, e.what()));
    }
}

} // namespace Tarvo::Loader
