#pragma once
// Asset bundles and the objects taken from them, kept by name for the life
// of one target load: a repeated request for the same file and object loads
// neither the bundle nor the object again, and a miss is remembered too.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Asset.h"

namespace engine {
class AssetBundle;
}

class CachedManager {
public:
    CachedManager() = default;
    virtual ~CachedManager() = default;

    // The object `name` of the bundle `file` (its ".ab" under the persistent
    // root), or nullptr.
    std::shared_ptr<engine::Asset> loadAsset(const std::string& file, const std::string& name);
    // Closes every cached bundle (the objects taken from it stay alive) and
    // empties both maps.
    void clearAll();

    std::map<std::string, std::shared_ptr<engine::AssetBundle>> cachedAb;
    std::map<std::string, std::shared_ptr<engine::Asset>> cachedObj;
};
