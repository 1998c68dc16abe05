#pragma once
// Loads a piece of equipment from an asset bundle, optionally with a skin
// texture from another bundle.

#include <string>

#include "src/core/EquipType.h"
#include "src/core/IEquipPrefabLoader.h"

namespace Tarvo::Loader {

class IEquipLoader {
public:
    virtual ~IEquipLoader() = default;
    // Names the model (and the skin: "" or "none" for no skin).
    virtual void init(const std::string& asset_name, const std::string& skin_name, EquipType equip) = 0;
    virtual void loadAsync(engine::GameObject* root, EquipLoadedFn OnLoaded) = 0;
    // The last copy made, or nullptr.
    virtual engine::GameObject* loadSync(engine::GameObject* root) = 0;
};

} // namespace Tarvo::Loader
