#pragma once
// Loads one piece of equipment from the built-in resources and makes it into a
// scene object under a parent.

#include <functional>
#include <string>

#include "src/core/EquipType.h"
#include "src/core/HardwareFeature.h"

namespace engine {
class GameObject;
}

namespace Tarvo::Loader {

// Receives the new piece, or nullptr when it could not be made.
using EquipLoadedFn = std::function<void(engine::GameObject*)>;

class IEquipPrefabLoader {
public:
    virtual ~IEquipPrefabLoader() = default;
    // Names the piece to load next; a loader may be initialised again for
    // another piece at any time, even while an earlier load is under way.
    virtual void init(const std::string& asset_name, const IHardwareFeature* hardwareConfig,
                      EquipType equip) = 0;
    // Skins are not offered: always throws.
    virtual void skip(const std::string& skin_path) = 0;
    virtual void LoadAsync(engine::GameObject* root, EquipLoadedFn OnLoaded) = 0;
};

} // namespace Tarvo::Loader
