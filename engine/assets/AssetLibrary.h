#pragma once
// Loads assets by resource path from one source, through the known kinds,
// and keeps track of the ones alive: while anything holds a loaded asset, a
// second load of the same path and kind gives the same object without
// reading the file again (the count of holders is the shared_ptr's). An
// asset's own references resolve in this library first, then in the
// fallback library (a bundle falls back to the built-in resources).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetSource.h"

namespace engine {

class World;

class AssetLibrary {
public:
    AssetLibrary(std::shared_ptr<const AssetSource> source, const AssetKinds& kinds, World& world,
                 AssetLibrary* fallback = nullptr);
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    // A file of the source that a resource path names for the wanted type.
    struct Located {
        const AssetKind* kind = nullptr;
        std::string file; // empty: made by the kind's generator
    };
    std::optional<Located> locate(std::string_view path, const std::type_info& type) const;
    // The kind and file of a file name given with its extension (bundle
    // indexes), when that kind answers the wanted type.
    std::optional<Located> locateFile(const std::string& file, const std::type_info& type) const;

    // The asset at `path`, or nullptr (missing, of another kind, or bad; bad
    // files are logged). An unsafe path is logged and gives nullptr.
    std::shared_ptr<Asset> load(std::string_view path, const std::type_info& type);
    // The same for a located file; `bytes` when they were already read.
    std::shared_ptr<Asset> load(const Located& where, std::string_view path,
                                const io::Bytes* bytes = nullptr);
    // A loaded asset that is still alive, or nullptr.
    std::shared_ptr<Asset> alive(const Located& where) const;

    // Resolves here, then in the fallback.
    std::shared_ptr<Asset> resolve(std::string_view path, const std::type_info& type);
    const AssetResolver& resolver() const { return resolver_; }

    // Assets loaded through this library that something still holds.
    std::size_t aliveCount() const;
    // Forgets the entries whose assets are gone.
    void prune();

    const AssetSource& source() const { return *source_; }
    const AssetKinds& kinds() const { return *kinds_; }
    World& world() const { return *world_; }

private:
    static std::string key(const Located& where, std::string_view path);

    std::shared_ptr<const AssetSource> source_;
    const AssetKinds* kinds_;
    World* world_;
    AssetLibrary* fallback_;
    AssetResolver resolver_;
    std::unordered_map<std::string, std::weak_ptr<Asset>> alive_;
};

} // namespace engine
