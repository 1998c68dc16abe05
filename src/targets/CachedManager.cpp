/*
 * Looks for the object by file and name, then for its bundle by file, and loads what neither map
 * holds.
 */
#include "src/targets/CachedManager.h"

#include "engine/assets/AssetBundle.h"
#include "src/core/ResLoaderMgr.h"

std::shared_ptr<engine::Asset> CachedManager::loadAsset(const std::string& file, const std::string& name) {
    const std::string key = file + "/" + name;
    if (auto it = cachedObj.find(key); it != cachedObj.end())
        return it->second;
    std::shared_ptr<engine::AssetBundle> bundle;
    if (auto it = cachedAb.find(file); it != cachedAb.end()) {
        bundle = it->second;
    } else {
        bundle = Tarvo::Loader::ResLoaderMgr::Instance()->loadOnlyAb(file);
        if (bundle)
            cachedAb[file] = bundle;
    }
    std::shared_ptr<engine::Asset> obj = bundle ? bundle->load(name, typeid(engine::Asset)) : nullptr;
    // Stored even when null. A bundle that failed to load is not kept, though, so a request for
    // another object of the same file tries to load it again.
    cachedObj[key] = obj;
    return obj;
}

void CachedManager::clearAll() {
    for (auto& [file, bundle] : cachedAb)
        if (bundle)
            bundle->close();
    cachedAb.clear();
    cachedObj.clear();
}
