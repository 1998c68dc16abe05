#pragma once
// The four faces of the resource loader: single objects, several objects of
// one bundle, the object cache and scenes. Loaded objects are the engine's
// assets (templates, materials, clips...), shared while anything holds them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"
#include "src/core/ResCacheMode.h"

namespace Tarvo::Loader {

using ResObject = std::shared_ptr<engine::Asset>;
using ResObjects = std::vector<ResObject>;
using ProgressFn = std::function<void(float)>;
// (loaded object or nothing, name, asset name)
using LoadDoneFn = std::function<void(ResObject, const std::string&, const std::string&)>;
// (objects, name)
using LoadAllDoneFn = std::function<void(ResObjects, const std::string&)>;
using SceneProgressFn = std::function<void(const std::string&, float)>;
using SceneDoneFn = std::function<void(const std::string&)>;

class IResLoader {
public:
    virtual ~IResLoader() = default;
    virtual ResObject Load(const std::string& file_name, const std::string& asset_name,
                           ResCacheMode mode) = 0;
    virtual engine::RoutineHandle LoadAsync(const std::string& name, const std::string& asset_name,
                                            ResCacheMode mode, ProgressFn progress, LoadDoneFn jobdone) = 0;
};

class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    // nullopt names: every asset of the bundle.
    virtual ResObjects LoadAssets(const std::string& file_name,
                                  const std::optional<std::vector<std::string>>& asset_names) = 0;
    virtual engine::RoutineHandle LoadAssetsAsync(const std::string& file_name,
                                                  std::optional<std::vector<std::string>> asset_names,
                                                  LoadAllDoneFn jobdone) = 0;
};

class IResCache {
public:
    virtual ~IResCache() = default;
    virtual void AddCache(ResObject t, const std::string& name) = 0;
    virtual void FreeCache(const std::string& name) = 0;
    virtual void FreeAll() = 0;
};

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual void LoadScene(const std::string& name, ResCacheMode mode) = 0;
    virtual void LoadSceneAsync(const std::string& name, ResCacheMode mode, SceneProgressFn progress,
                                SceneDoneFn jobdone) = 0;
};

} // namespace Tarvo::Loader
