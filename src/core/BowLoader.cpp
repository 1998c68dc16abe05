/*
 * Loads a bow's skin texture and model bundle and puts copies of the model under a parent object.
 * When requiredLoadSkin is set the skin goes first in both paths, because skinCopy reads _texture
 * while makeCopies is running. The asynchronous path chains two loader callbacks, and each tests
 * alive_ before it uses a member.
 */
#include "src/core/BowLoader.h"

#include <algorithm>

#include "engine/device/CrashReporter.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "src/core/ResLoaderMgr.h"

namespace Tarvo::Loader {

namespace {

std::string orNull(const std::string& s) {
    return s.empty() ? std::string("null") : s;
}

// An empty list counts as nothing loaded, as does one that holds only null entries.
bool anyAsset(const ResObjects& assets) {
    return std::any_of(assets.begin(), assets.end(), [](const ResObject& a) { return a != nullptr; });
}

} // namespace

std::string BowLoader::loadErrorMessage(const std::string& path, const std::vector<std::string>& names) {
    std::string message = "Android Load Bow AssetBundle Error.";
    message += "asset_file_path" + orNull(path) + ";";
    message += names.empty() ? std::string("asset_names = null") : "asset_names = " + orNull(names.front());
    return message;
}

void BowLoader::loadAsync(engine::GameObject* root, EquipLoadedFn OnLoaded) {
    // With no model path there is nothing to load, and OnLoaded is not called.
    if (asset_file_path.empty())
        return;
    engine::Ref<engine::GameObject> parent(root);
    if (!requiredLoadSkin) {
        loadModelAsync(parent, std::move(OnLoaded));
        return;
    }
    // The callback captures this, which may be gone by the time it runs; an expired token tells it
    // to stop before it reads any member.
    std::weak_ptr<int> alive = alive_;
    // A copy, so the callback looks up the texture under the path that was requested even if the
    // member changes meanwhile.
    const std::string file = assetImg_file_path;
    _loader->LoadAssetsAsync(file, assetImg_names,
                             [this, alive, parent, file,
                              done = std::move(OnLoaded)](ResObjects assets, const std::string&) mutable {
                                 if (alive.expired())
                                     return;
                                 _texture = firstTexture(assets, file);
                                 loadModelAsync(parent, std::move(done));
                             });
}

void BowLoader::loadModelAsync(engine::Ref<engine::GameObject> root, EquipLoadedFn OnLoaded) {
    std::weak_ptr<int> alive = alive_;
    _loader->LoadAssetsAsync(
        asset_file_path, asset_names,
        [this, alive, root, done = std::move(OnLoaded)](ResObjects assets, const std::string& name) {
            if (alive.expired())
                return;
            // Each copy takes the one name the loader hands back, whereas loadSync names copies by
            // their index in asset_names.
            engine::GameObject* last = makeCopies(
                assets, [&](std::size_t) { return name; }, root.get(),
                [this](engine::GameObject& copy) { skinCopy(copy); });
            if (done)
                done(last);
        });
}

engine::GameObject* BowLoader::loadSync(engine::GameObject* root) {
    if (asset_file_path.empty())
        return nullptr;
    if (requiredLoadSkin)
        _texture = firstTexture(_loader->LoadAssets(assetImg_file_path, assetImg_names), assetImg_file_path);
    const ResObjects assets = _loader->LoadAssets(asset_file_path, asset_names);
    // Tested before copying, so a load that gave nothing is reported and returns nullptr without
    // reaching makeCopies.
    if (!anyAsset(assets)) {
        engine::device::CrashReporter::ReportException(loadErrorMessage(asset_file_path, asset_names));
        return nullptr;
    }
    return makeCopies(assets, nameByIndex(asset_names), root,
                      [this](engine::GameObject& copy) { skinCopy(copy); });
}

void BowLoader::skinCopy(engine::GameObject& copy) {
    if (!requiredLoadSkin)
        return;
    foundRender = collectRenderers(copy);
    showSkin(foundRender, _texture);
}

} // namespace Tarvo::Loader
