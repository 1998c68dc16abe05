/*
 * Loads objects and scenes either from the built-in resources or from bundle files, with loadFlag
 * choosing the route from the mode. Synchronous calls work directly, while the asynchronous ones
 * start a coroutine that waits on its request, or polls it once a frame to report progress, and
 * then calls back. Two maps carry state between calls: cache holds loaded objects, and assetCache
 * holds the bundles that loadFromBundle opened, until UnLoad closes them. The coroutines never
 * consult assetCache; those that need a bundle open their own.
 */
#include "src/core/ResLoaderMgr.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/device/Paths.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/VexaUtils.h"

namespace Tarvo::Loader {

namespace {

using Mode = ResCacheMode;

// A missing asset system is logged here once for the callers, which then only have to turn the
// null into their own empty result.
engine::Assets* assetsOrLog(const std::string& what) {
    engine::Assets* assets = engine::Assets::currentOrNull();
    if (!assets)
        engine::log::error("ResLoaderMgr: no assets to load \"" + what + "\" from");
    return assets;
}

// The bundle file of a name: "<persistent root>/<name>.ab". Names that climb
// out of the persistent root are refused (nullopt, logged by the bundles).
std::optional<engine::io::Path> bundlePath(engine::Assets& assets, const std::string& name) {
    return assets.bundles().pathFor(name);
}

void callBack(const LoadDoneFn& fn, ResObject obj, const std::string& name, const std::string& asset) {
    if (fn)
        fn(std::move(obj), name, asset);
}

// A scene path of a bundle index reduced to the scene's name ("Scenes/F1.scene" -> "F1").
std::string sceneNameOf(const std::string& path) {
    // The folder goes first, so a dot in a folder name does no harm. The name is then cut at its
    // first dot, not its last: "Scenes/F1.night.scene" gives "F1".
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

// Only the asynchronous scene loads ask for this; LoadScene and SceneAb pass Single themselves.
engine::LoadMode sceneMode(Mode mode) {
    return ResCacheModeExt::IsSet(mode, Mode::SceneAdditive) ? engine::LoadMode::Additive
                                                             : engine::LoadMode::Single;
}

} // namespace

// The mask 12 keeps bits 4 and 8, and the result must be exactly 8. Mode 9 gives 9 & 12 = 8 and
// takes the bundle route; mode 5 gives 4 and mode 12 gives 12, so both go to the built-in
// resources.
bool ResLoaderMgr::loadFlag(ResCacheMode mode) {
    return (static_cast<int32_t>(mode) & 12) == 8;
}

// Plain joining with no check on the name. The loads take their file path from bundlePath instead;
// loadMoreAb uses this one only to derive the name it reports.
std::string ResLoaderMgr::getBasePath(const std::string& file_name) {
    return engine::device::Paths::Combine(engine::device::Paths::PersistentDataPath(), file_name + AB_Ext);
}

// The routines started here take their strings and callbacks by value, because they go on after
// the starting call has returned and references to its arguments would dangle. The member routines
// also use this manager after a suspension, so it has to outlive them.
engine::RoutineHandle ResLoaderMgr::start(engine::Routine routine) {
    return Util::CoroutineProvider::Instance()->startRoutine(std::move(routine));
}

// --- single objects ---

ResObject ResLoaderMgr::Load(const std::string& file_name, const std::string& asset_name, ResCacheMode mode) {
    // No_Cache bypasses the cache both ways: a remembered object is not returned and the new one
    // is not stored. Any other mode does both here, whereas the asynchronous loads store only when
    // Cache is set.
    if (ResCacheModeExt::IsSet(mode, Mode::No_Cache))
        return loadByRoute(file_name, asset_name, mode);
    if (auto it = cache.find(file_name); it != cache.end())
        return it->second;
    ResObject obj = loadByRoute(file_name, asset_name, mode);
    cache.emplace(file_name, obj);
    return obj;
}

// asset_name matters only on the bundle route; the built-in resources are looked up by file_name
// alone.
ResObject ResLoaderMgr::loadByRoute(const std::string& file_name, const std::string& asset_name,
                                    ResCacheMode mode) {
    if (loadFlag(mode))
        return loadFromBundle(file_name, asset_name);
    engine::Assets* assets = assetsOrLog(file_name);
    return assets ? assets->resources().load(file_name, typeid(engine::Asset)) : nullptr;
}

ResObject ResLoaderMgr::loadFromBundle(const std::string& file_name, const std::string& asset_name) {
    // The bundle a previous load opened under this name is used again rather
    // than opened a second time and lost.
    std::shared_ptr<engine::AssetBundle> bundle;
    // A recorded bundle may have been closed through another pointer to it, so it is reused only
    // while it is still open; otherwise a new one is opened and replaces the entry.
    if (auto it = assetCache.find(file_name); it != assetCache.end() && it->second && it->second->isOpen())
        bundle = it->second;
    if (!bundle)
        bundle = openSync(file_name);
    if (!bundle)
        return nullptr;
    // Recorded before the asset is looked up, so UnLoad can close the bundle even when the asset
    // turns out not to be in it.
    assetCache[file_name] = bundle;
    const std::string name = VexaUtils::getAssetName(asset_name.empty() ? file_name : asset_name);
    return bundle->load(name, typeid(engine::Asset));
}

// Records nothing, so what happens to the open bundle is up to the caller: loadFromBundle puts it
// in assetCache, LoadAssets closes it when done, and loadOnlyAb passes it on.
std::shared_ptr<engine::AssetBundle> ResLoaderMgr::openSync(const std::string& file_name) const {
    engine::Assets* assets = assetsOrLog(file_name);
    if (!assets)
        return nullptr;
    auto path = bundlePath(*assets, file_name);
    return path ? assets->bundles().open(*path) : nullptr;
}

std::shared_ptr<engine::AssetBundle> ResLoaderMgr::loadOnlyAb(const std::string& asset_file_name) {
    return openSync(asset_file_name);
}

// Only looks up what loadFromBundle recorded and never opens a file. The bundle comes back as
// recorded, without a check that it is still open.
std::shared_ptr<engine::AssetBundle> ResLoaderMgr::openBundle(const std::string& file_name) const {
    auto it = assetCache.find(file_name);
    return it == assetCache.end() ? nullptr : it->second;
}

// Objects in cache are not touched, so a later cached Load of the same name is still answered
// without opening the bundle again. An unknown name is ignored.
void ResLoaderMgr::UnLoad(const std::string& file_name) {
    auto it = assetCache.find(file_name);
    if (it == assetCache.end())
        return;
    if (it->second)
        it->second->close();
    assetCache.erase(it);
}

// The route is fixed here, before the routine starts; each routine then does its own cache lookup.
engine::RoutineHandle ResLoaderMgr::LoadAsync(const std::string& name, const std::string& asset_name,
                                              ResCacheMode mode, ProgressFn progress, LoadDoneFn jobdone) {
    if (loadFlag(mode))
        return start(AsyncAb(name, asset_name, mode, std::move(progress), std::move(jobdone)));
    return start(AsyncRes(name, asset_name, mode, std::move(progress), std::move(jobdone)));
}

engine::Routine ResLoaderMgr::AsyncRes(std::string file_name, std::string asset_name, ResCacheMode mode,
                                       ProgressFn progress, LoadDoneFn loadFinished) {
    if (!ResCacheModeExt::IsSet(mode, Mode::No_Cache)) {
        if (auto it = cache.find(file_name); it != cache.end()) {
            callBack(loadFinished, it->second, file_name, asset_name);
            co_return;
        }
    }
    engine::Assets* assets = assetsOrLog(file_name);
    // The request is null both without an asset system and when the resources refuse the name;
    // either way the callback still runs, with a null object.
    auto request = assets ? assets->resources().loadAsync(file_name, typeid(engine::Asset)) : nullptr;
    if (!request) {
        callBack(loadFinished, nullptr, file_name, asset_name);
        co_return;
    }
    // Progress is reported only while the request is unfinished, so a final 1.0 is not guaranteed.
    // Callers should take loadFinished as the sign of completion.
    while (!request->isDone()) {
        if (progress)
            progress(request->progress());
        co_yield engine::nextFrame();
    }
    co_yield request;
    ResObject asset = request->asset();
    // Stored before the callback, so code run by it already finds the object, and before the move
    // below empties the local pointer. Assignment replaces an older entry, unlike the emplace in
    // Load and AddCache.
    if (ResCacheModeExt::IsSet(mode, Mode::Cache))
        cache[file_name] = asset;
    callBack(loadFinished, std::move(asset), file_name, asset_name);
}

engine::Routine ResLoaderMgr::AsyncAb(std::string name, std::string asset_name, ResCacheMode mode,
                                      ProgressFn progress, LoadDoneFn loadFinished) {
    if (!ResCacheModeExt::IsSet(mode, Mode::No_Cache)) {
        if (auto it = cache.find(name); it != cache.end()) {
            // An empty asset name is reported as the bundle's name, the same as at the end of a
            // finished load.
            callBack(loadFinished, it->second, name, asset_name.empty() ? name : asset_name);
            co_return;
        }
    }
    engine::Assets* assets = assetsOrLog(name);
    auto path = assets ? bundlePath(*assets, name) : std::nullopt;
    auto open = path ? assets->bundles().openAsync(*path) : nullptr;
    if (!open) {
        callBack(loadFinished, nullptr, name, asset_name);
        co_return;
    }
    // Opening fills the first half of the progress and loading the asset the second. An open at
    // 0.6 reports 0.3, and a load at 0.6 reports 0.5 + 0.3 = 0.8.
    while (!open->isDone()) {
        if (progress)
            progress(open->progress() * 0.5f);
        co_yield engine::nextFrame();
    }
    std::shared_ptr<engine::AssetBundle> bundle = open->bundle();
    if (!bundle) {
        callBack(loadFinished, nullptr, name, asset_name);
        co_return;
    }
    const std::string requested = asset_name.empty() ? name : asset_name;
    auto load = bundle->loadAsync(VexaUtils::getAssetName(requested));
    while (!load->isDone()) {
        if (progress)
            progress(0.5f + load->progress() * 0.5f);
        co_yield engine::nextFrame();
    }
    ResObject asset = load->asset();
    if (ResCacheModeExt::IsSet(mode, Mode::Cache))
        cache[name] = asset;
    callBack(loadFinished, std::move(asset), name, requested);
    // Closed only after the callback, which therefore runs while the bundle is still open.
    bundle->close();
}

// --- several objects of one bundle ---

ResObjects ResLoaderMgr::LoadAssets(const std::string& file_name,
                                    const std::optional<std::vector<std::string>>& asset_names) {
    // With names given, the result has one slot per name in the same order, even if the bundle
    // cannot be opened: three names then give three nulls. Without names the failure gives an
    // empty list.
    auto bundle = openSync(file_name);
    if (!bundle)
        return asset_names ? ResObjects(asset_names->size()) : ResObjects{};
    ResObjects out;
    if (!asset_names) {
        out = bundle->loadAll();
    } else {
        out.reserve(asset_names->size());
        for (const std::string& n : *asset_names)
            out.push_back(bundle->load(n, typeid(engine::Asset)));
    }
    bundle->close();
    return out;
}

engine::RoutineHandle ResLoaderMgr::LoadAssetsAsync(const std::string& file_name,
                                                    std::optional<std::vector<std::string>> asset_names,
                                                    LoadAllDoneFn jobdone) {
    // No list and an empty list differ: the first loads every asset, the second opens the bundle
    // and reports zero objects.
    if (!asset_names)
        return start(loadAll(file_name, file_name, std::move(jobdone)));
    return start(loadMoreAb(file_name, std::move(*asset_names), std::move(jobdone)));
}

// `path` is the bundle's name below the persistent root here; the bundles
// make the file path of it (and refuse names that climb out).
engine::Routine ResLoaderMgr::loadAll(std::string path, std::string file_name, LoadAllDoneFn jobdone) {
    engine::Assets* assets = assetsOrLog(path);
    auto file = assets ? bundlePath(*assets, path) : std::nullopt;
    auto open = file ? assets->bundles().openAsync(*file) : nullptr;
    if (open)
        co_yield open;
    std::shared_ptr<engine::AssetBundle> bundle = open ? open->bundle() : nullptr;
    if (!bundle) {
        if (jobdone)
            jobdone({}, file_name);
        co_return;
    }
    auto load = bundle->loadAllAsync();
    co_yield load;
    if (jobdone)
        jobdone(load->assets(), file_name);
}

engine::Routine ResLoaderMgr::loadMoreAb(std::string path, std::vector<std::string> asset_names,
                                         LoadAllDoneFn jobdone) {
    // The callback gets a name derived from the full file path, while loadAll reports the file
    // name just as it was passed in.
    const std::string doneName = VexaUtils::getAssetName(getBasePath(path));
    engine::Assets* assets = assetsOrLog(path);
    auto file = assets ? bundlePath(*assets, path) : std::nullopt;
    auto open = file ? assets->bundles().openAsync(*file) : nullptr;
    if (open)
        co_yield open;
    std::shared_ptr<engine::AssetBundle> bundle = open ? open->bundle() : nullptr;
    // Each load has its own result array, so two loads under way at once
    // never write into each other's results.
    auto more = std::make_shared<ResObjects>(asset_names.size());
    if (bundle) {
        // Each yield waits for the child routine, so the assets load one after another and all
        // slots are settled before jobdone. If the bundle did not open, the loop is skipped and
        // every slot stays null.
        for (std::size_t i = 0; i < asset_names.size(); ++i)
            co_yield start(loadSingleAseet(bundle, asset_names[i], i, more));
    }
    if (jobdone)
        jobdone(*more, doneName);
    if (bundle)
        bundle->close();
}

// Holding the bundle and the result array by shared pointer keeps both alive while this routine is
// suspended. It writes only its own slot, so results stay in the order of the names.
engine::Routine ResLoaderMgr::loadSingleAseet(std::shared_ptr<engine::AssetBundle> bundle, std::string name,
                                              std::size_t index, std::shared_ptr<ResObjects> more) {
    auto load = bundle->loadAsync(name);
    co_yield load;
    (*more)[index] = load->asset();
}

// --- cache ---

void ResLoaderMgr::AddCache(ResObject t, const std::string& name) {
    // An existing entry wins: adding under a name already taken leaves the old object in place.
    // Call FreeCache first to replace it.
    cache.emplace(name, std::move(t));
}

void ResLoaderMgr::FreeCache(const std::string& name) {
    cache.erase(name);
}

// Drops only the cache's own references, so objects held elsewhere live on. Bundles in assetCache
// stay open until UnLoad.
void ResLoaderMgr::FreeAll() {
    cache.clear();
}

// --- scenes ---

void ResLoaderMgr::LoadScene(const std::string& name, ResCacheMode mode) {
    if (loadFlag(mode)) {
        SceneAb(name);
        return;
    }
    engine::World::current().scenes().load(name, engine::LoadMode::Single);
}

// Loads the first scene listed in the bundle and ignores any others. Without a bundle or a scene
// in it, the current scene stays.
void ResLoaderMgr::SceneAb(const std::string& name) {
    auto bundle = openSync(name);
    if (!bundle || bundle->scenePaths().empty())
        return;
    engine::World::current().scenes().load(sceneNameOf(bundle->scenePaths().front()),
                                           engine::LoadMode::Single);
}

void ResLoaderMgr::LoadSceneAsync(const std::string& name, ResCacheMode mode, SceneProgressFn progress,
                                  SceneDoneFn jobdone) {
    if (loadFlag(mode))
        start(SceneAbAsync(name, mode, std::move(progress), std::move(jobdone)));
    else
        start(SceneAsync(name, mode, std::move(progress), std::move(jobdone)));
}

engine::Routine ResLoaderMgr::SceneAsync(std::string name, ResCacheMode mode, SceneProgressFn progress,
                                         SceneDoneFn jobdone) {
    engine::SceneManager& scenes = engine::World::current().scenes();
    // Read before the load starts, since afterwards the active scene may already be the new one
    // and JumpToScene needs the one being left.
    const std::string previous = scenes.activeSceneName();
    auto request = scenes.loadAsync(name, sceneMode(mode));
    if (!request)
        co_return; // not a scene of the game (logged by the scene manager)
    // Without a progress callback there is nothing to do each frame, so the routine sleeps until
    // the request completes.
    if (!progress) {
        co_yield request;
    } else {
        while (!request->isDone()) {
            progress(name, request->progress());
            co_yield engine::nextFrame();
        }
    }
    VexaUtils::JumpToScene(TarvoCore::Core::GameFSM, previous, name);
    if (jobdone)
        jobdone(name);
}

engine::Routine ResLoaderMgr::SceneAbAsync(std::string name, ResCacheMode mode, SceneProgressFn progress,
                                           SceneDoneFn jobdone) {
    engine::Assets* assets = assetsOrLog(name);
    auto file = assets ? bundlePath(*assets, name) : std::nullopt;
    auto open = file ? assets->bundles().openAsync(*file) : nullptr;
    if (open) {
        if (!progress) {
            co_yield open;
        } else {
            while (!open->isDone()) {
                progress(name, open->progress() * 0.5f);
                co_yield engine::nextFrame();
            }
        }
    }
    std::shared_ptr<engine::AssetBundle> bundle = open ? open->bundle() : nullptr;
    // jobdone runs here too, so on this route it means the attempt has ended, not that a scene was
    // loaded. It receives the bundle's name, not the scene's.
    if (!bundle || bundle->scenePaths().empty()) {
        if (jobdone)
            jobdone(name);
        co_return;
    }
    auto request = engine::World::current().scenes().loadAsync(sceneNameOf(bundle->scenePaths().front()),
                                                               sceneMode(mode));
    if (request) {
        if (!progress) {
            co_yield request;
        } else {
            while (!request->isDone()) {
                progress(name, 0.5f + request->progress() * 0.5f);
                co_yield engine::nextFrame();
            }
        }
    }
    if (jobdone)
        jobdone(name);
    // The scene comes out of this bundle, so it stays open until the scene request has finished.
    bundle->close();
}

} // namespace Tarvo::Loader
