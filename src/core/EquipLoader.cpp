/*
 * Loads equipment models from a bundle, places copies in the scene and puts an optional skin
 * texture on them. init has to come first, as it stores the paths, names and skin flag that both
 * load methods read. Both ways of loading meet in makeCopies, which hands each copy on for its
 * skin. The skin is requested asynchronously even by loadSync, so a returned model may still show
 * its own texture.
 */
#include "src/core/EquipLoader.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaUtils.h"

namespace Tarvo::Loader {

const EquipPathMap& EquipLoader::pathGenerator() {
    static const EquipPathMap map = EquipPathMap::makeDefault();
    return map;
}

EquipLoader::EquipLoader() : _loader(ResLoaderMgr::Instance()) {}

void EquipLoader::init(const std::string& asset_name, const std::string& skin_name, EquipType equip) {
    // Cleared first, so a loader used again for a piece without a skin ignores the skin path and
    // names left from before.
    requiredLoadSkin = false;
    foundRender.clear();
    asset_file_path = pathGenerator().assetPath(equip, asset_name);
    asset_names = {asset_name};
    if (!skin_name.empty() && skin_name != "none") {
        assetImg_file_path = pathGenerator().assetPath(equip, skin_name);
        assetImg_names = {skin_name};
        requiredLoadSkin = true;
    }
}

engine::GameObject* EquipLoader::loadSync(engine::GameObject* root) {
    if (asset_file_path.empty())
        return nullptr;
    const ResObjects assets = _loader->LoadAssets(asset_file_path, asset_names);
    return makeCopies(assets, nameByIndex(asset_names), root, [this](engine::GameObject& copy) {
        if (requiredLoadSkin)
            loadSkin(&copy);
    });
}

void EquipLoader::loadAsync(engine::GameObject* root, EquipLoadedFn OnLoaded) {
    // The path is empty before init or for a kind without a path builder; OnLoaded is not called
    // then.
    if (asset_file_path.empty())
        return;
    // The callback holds a raw this, so it tests this token before it touches any member.
    std::weak_ptr<int> alive = alive_;
    engine::Ref<engine::GameObject> parent(root);
    _loader->LoadAssetsAsync(
        asset_file_path, asset_names,
        [this, alive, parent, done = std::move(OnLoaded)](ResObjects assets, const std::string& name) {
            if (alive.expired())
                return;
            engine::GameObject* last = makeCopies(
                assets, [&](std::size_t) { return name; }, parent.get(),
                [this](engine::GameObject& copy) {
                    if (requiredLoadSkin)
                        loadSkin(&copy);
                });
            if (done)
                done(last);
        });
}

void EquipLoader::loadSkin(engine::GameObject* obj) {
    if (!obj)
        return;
    foundRender = collectRenderers(*obj);
    if (!requiredLoadSkin)
        return;
    // The callback captures copies of the renderer list and the path, not this, so the skin is
    // still applied when the loader is gone or foundRender has been refilled for another copy.
    const std::string file = assetImg_file_path;
    _loader->LoadAssetsAsync(file, assetImg_names,
                             [renderers = foundRender, file](ResObjects assets, const std::string&) {
                                 showSkin(renderers, firstTexture(assets, file));
                             });
}

engine::GameObject* EquipLoader::makeCopies(const ResObjects& assets, const NameAt& nameAt,
                                            engine::GameObject* root, const EachCopy& each) {
    engine::GameObject* last = nullptr;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        engine::GameObject* copy = InstantiateInScene(assets[i]);
        if (!copy)
            continue;
        // The index is the asset's slot, not the number of copies made: with slot 0 empty, slot 1
        // still gets the second name.
        copy->name(nameAt(i));
        VexaUtils::AddChild(copy, root);
        if (each)
            each(*copy);
        last = copy;
    }
    return last;
}

// The closure owns its names; an index past the end gives an empty name.
EquipLoader::NameAt EquipLoader::nameByIndex(std::vector<std::string> names) {
    return [names = std::move(names)](std::size_t i) { return i < names.size() ? names[i] : std::string(); };
}

std::vector<engine::Ref<engine::Renderer>> EquipLoader::collectRenderers(engine::GameObject& obj) {
    std::vector<engine::Ref<engine::Renderer>> out;
    // Renderers of other kinds are left out, so a skin never changes them.
    for (engine::Renderer* r : obj.collectInChildren<engine::Renderer>(true))
        if (dynamic_cast<engine::MeshRenderer*>(r) || dynamic_cast<engine::SkinnedMeshRenderer*>(r))
            out.emplace_back(r);
    return out;
}

void EquipLoader::showSkin(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                           const std::shared_ptr<engine::Texture>& skin) {
    if (!skin)
        return;
    // Each ref is resolved only now, because a renderer may have gone while the skin was loading.
    for (const auto& ref : renderers)
        if (engine::Renderer* r = ref.get())
            if (auto m = r->material())
                m->mainTexture(skin);
}

std::shared_ptr<engine::Texture> EquipLoader::firstTexture(const ResObjects& assets,
                                                           const std::string& file) {
    // An empty list, an empty first slot and an asset of another type all end as nullptr here.
    auto texture = assets.empty() ? nullptr : std::dynamic_pointer_cast<engine::Texture>(assets.front());
    if (!texture)
        engine::log::warning("Equipment skin \"" + file + "\" gave no texture; the model keeps its own");
    return texture;
}

} // namespace Tarvo::Loader
