#pragma once
// The index of an asset bundle: the file "index.json" at the archive's root.
//
//   { "assets": [ { "name": "boom", "file": "Prefabs/Effect/boom.template" }, ... ],
//     "scenes": [ "Scenes/Field01.scene", ... ] }
//
// Asset names are what a bundle load asks for; files are archive entries
// with their extension (which says their kind). Scene paths name ".scene"
// entries; a scene's name is its path without folders and extension.
// Entries whose file is unsafe (climbs out with "..", starts with "/"),
// missing from the archive or of an unknown kind are logged and left out.

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetSource.h"

namespace engine {

struct BundleIndex {
    static constexpr const char* fileName = "index.json";

    struct Entry {
        std::string name;
        std::string file;
    };
    std::vector<Entry> assets;
    std::vector<std::string> scenes;

    // nullopt (logged, naming `label`) when the index is missing or malformed.
    static std::optional<BundleIndex> read(const AssetSource& source, const AssetKinds& kinds,
                                           const std::string& label);
    // The JSON text of the index.
    std::string toJson() const;
};

} // namespace engine
