#pragma once
// The cache-mode flags of a resource load: where the asset comes from and
// whether it is remembered by name. Combined with bitwise or; the bundle route
// is taken exactly when AssetBundle is set and Prefab is clear.

#include <cstdint>

namespace Tarvo::Loader {

enum class ResCacheMode : int32_t {
    None = 0,
    No_Cache = 1,       // skip the cache lookup (sync loads also do not store)
    Cache = 2,          // async loads store the result
    Prefab = 4,         // the built-in resources; wins over AssetBundle
    AssetBundle = 8,    // an asset bundle file under the persistent root
    SceneAdditive = 16, // async scene loads add the scene to the open ones
};

constexpr ResCacheMode operator|(ResCacheMode a, ResCacheMode b) {
    return static_cast<ResCacheMode>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ResCacheMode operator&(ResCacheMode a, ResCacheMode b) {
    return static_cast<ResCacheMode>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

class ResCacheModeExt {
public:
    // True when every bit of `tocheck` is set in `flag`.
    static constexpr bool IsSet(ResCacheMode flag, ResCacheMode tocheck) {
        return (static_cast<int32_t>(flag) & static_cast<int32_t>(tocheck)) == static_cast<int32_t>(tocheck);
    }
};

} // namespace Tarvo::Loader
