/*
 * Finds the folder builder of an equipment kind and joins its folder with an asset name.
 */
#include "src/core/EquipPath.h"

#include <filesystem>

namespace Tarvo::Loader {

std::string EquipFolderPath::assetPath(const std::string& asset_name) const {
    // An empty name gives the folder itself, not the folder with a trailing separator.
    if (asset_name.empty())
        return folder_;
    // generic_string gives forward slashes on every platform. A name that starts with a slash
    // would replace the folder instead of extending it.
    return (std::filesystem::path(folder_) / asset_name).generic_string();
}

EquipPathMap EquipPathMap::makeDefault() {
    EquipPathMap map;
    map.add(EquipType::Arm, std::make_shared<ArmPath>());
    map.add(EquipType::Arrow, std::make_shared<ArrowPath>());
    map.add(EquipType::Bow, std::make_shared<BowPath>());
    map.add(EquipType::Crosshair, std::make_shared<CrosshairPath>());
    return map;
}

// Duplicates are not checked: find returns the first match, so a second builder for the same kind
// never supplies a path.
void EquipPathMap::add(EquipType kind, std::shared_ptr<const IEquipPath> builder) {
    entries_.emplace_back(kind, std::move(builder));
}

const IEquipPath* EquipPathMap::find(EquipType kind) const {
    for (const auto& [k, builder] : entries_)
        if (k == kind)
            return builder.get();
    return nullptr;
}

std::string EquipPathMap::assetPath(EquipType kind, const std::string& asset_name) const {
    const IEquipPath* builder = find(kind);
    return builder ? builder->assetPath(asset_name) : std::string();
}

} // namespace Tarvo::Loader
