#pragma once
// The one place through which the game loads objects and scenes: from the
// built-in resources ("UnPack/GameRoot") or from asset bundle files
// ("<persistent root>/<name>.ab"), synchronously or as routines run on the
// routine host (CoroutineProvider) that report progress once a frame and call
// back when done. The cache-mode flags pick the source and whether the object
// is remembered by its file name (see ResCacheMode.h).
//
//   auto root = ResLoaderMgr::Instance()->Load("UnPack/GameRoot", "", ResCacheMode(5));
//   ResLoaderMgr::Instance()->LoadAsync("UnPack/SplashRoot", "", ResCacheMode(5), {},
//       [](ResObject obj, const std::string&, const std::string&) { ... });
//
// The cache is keyed by the file name alone: a cached load of one asset of a
// bundle answers a later cached load of another asset of that file with the
// first object. An asynchronous load that hits the cache calls back inside
// LoadAsync. Main thread only; the loads go through engine::Assets::current().

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/core/ResLoaderInterfaces.h"
#include "src/core/Singleton.h"

namespace engine {
class AssetBundle;
class Assets;
} // namespace engine

namespace Tarvo::Loader {

class ResLoaderMgr : public IResLoader, public IAssetLoader, public IResCache, public ISceneLoader {
public:
    static constexpr const char* AB_Ext = ".ab";

    static ResLoaderMgr* Instance() { return Singleton<ResLoaderMgr>::Instance(); }

    // True for the bundle route: AssetBundle set and Prefab clear.
    static bool loadFlag(ResCacheMode mode);
    // The persistent root joined with file_name + ".ab".
    static std::string getBasePath(const std::string& file_name);

    ResObject Load(const std::string& file_name, const std::string& asset_name, ResCacheMode mode) override;
    engine::RoutineHandle LoadAsync(const std::string& name, const std::string& asset_name, ResCacheMode mode,
                                    ProgressFn progress, LoadDoneFn jobdone) override;
    ResObjects LoadAssets(const std::string& file_name,
                          const std::optional<std::vector<std::string>>& asset_names) override;
    engine::RoutineHandle LoadAssetsAsync(const std::string& file_name,
                                          std::optional<std::vector<std::string>> asset_names,
                                          LoadAllDoneFn jobdone) override;
    void AddCache(ResObject t, const std::string& name) override;
    void FreeCache(const std::string& name) override;
    void FreeAll() override;
    void LoadScene(const std::string& name, ResCacheMode mode) override;
    void LoadSceneAsync(const std::string& name, ResCacheMode mode, SceneProgressFn progress,
                        SceneDoneFn jobdone) override;

    // Opens the bundle synchronously; recorded nowhere, the caller closes it.
    std::shared_ptr<engine::AssetBundle> loadOnlyAb(const std::string& asset_file_name);
    // Closes the bundle a synchronous load opened under that name (objects
    // taken from it stay alive) and forgets it.
    void UnLoad(const std::string& file_name);

    template <typename T> static void SafeInvoke(const std::function<void(T)>& act, T t) {
        if (act)
            act(std::move(t));
    }

    // For inspection and tests.
    bool isCached(const std::string& name) const { return cache.count(name) != 0; }
    std::size_t cacheSize() const { return cache.size(); }
    std::shared_ptr<engine::AssetBundle> openBundle(const std::string& file_name) const;

private:
    friend class ::Singleton<ResLoaderMgr>;
    ResLoaderMgr() = default;

    ResObject loadByRoute(const std::string& file_name, const std::string& asset_name, ResCacheMode mode);
    ResObject loadFromBundle(const std::string& file_name, const std::string& asset_name);
    std::shared_ptr<engine::AssetBundle> openSync(const std::string& file_name) const;
    void SceneAb(const std::string& name);

    engine::Routine AsyncRes(std::string file_name, std::string asset_name, ResCacheMode mode,
                             ProgressFn progress, LoadDoneFn loadFinished);
    engine::Routine AsyncAb(std::string name, std::string asset_name, ResCacheMode mode, ProgressFn progress,
                            LoadDoneFn loadFinished);
    engine::Routine loadAll(std::string path, std::string file_name, LoadAllDoneFn jobdone);
    engine::Routine loadMoreAb(std::string path, std::vector<std::string> asset_names, LoadAllDoneFn jobdone);
    static engine::Routine loadSingleAseet(std::shared_ptr<engine::AssetBundle> bundle, std::string name,
                                           std::size_t index, std::shared_ptr<ResObjects> more);
    engine::Routine SceneAsync(std::string name, ResCacheMode mode, SceneProgressFn progress,
                               SceneDoneFn jobdone);
    engine::Routine SceneAbAsync(std::string name, ResCacheMode mode, SceneProgressFn progress,
                                 SceneDoneFn jobdone);

    static engine::RoutineHandle start(engine::Routine routine);

    std::map<std::string, ResObject> cache;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> assetCache;
};

} // namespace Tarvo::Loader
