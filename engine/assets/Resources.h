#pragma once
// The built-in resources: assets shipped with the game under one folder and
// addressed by a path without extension ("UnPack/GameRoot", "Sound/hit").
//
//   auto root = resources.load<engine::Template>("UnPack/GameRoot");   // or nullptr
//   auto req = resources.loadAsync<engine::Material>("Materials/Wood"); // track, wait, req->asset()
//
// A request names the type it wants: a missing path, or a file of another
// kind, yields nullptr. Loaded assets are shared while anything holds them.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ResourceRequest.h"

namespace engine {

class World;

class Resources {
public:
    Resources(World& world, io::Path root, const AssetKinds& kinds);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const io::Path& root() const { return source_->root(); }

    std::shared_ptr<Asset> load(std::string_view path, const std::type_info& type);
    template <typename T> std::shared_ptr<T> load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(load(path, typeid(T)));
    }

    // Tracked by the world; completes in a later frame.
    std::shared_ptr<ResourceRequest> loadAsync(std::string_view path, const std::type_info& type);
    template <typename T> std::shared_ptr<ResourceRequest> loadAsync(std::string_view path) {
        return loadAsync(path, typeid(T));
    }

    // The variant's copy first: root + "v" + variant + "/" + name, then root + name.
    std::shared_ptr<Asset> loadVariant(std::string_view root, int variant, std::string_view name,
                                       const std::type_info& type);
    template <typename T>
    std::shared_ptr<T> loadVariant(std::string_view root, int variant, std::string_view name) {
        return std::dynamic_pointer_cast<T>(loadVariant(root, variant, name, typeid(T)));
    }

    // Every file below the root with that suffix (".scene"), as relative names.
    std::vector<std::string> filesEndingWith(std::string_view suffix) const {
        return source_->filesEndingWith(suffix);
    }

    AssetLibrary& library() { return library_; }

private:
    std::shared_ptr<FolderSource> source_;
    AssetLibrary library_;
};

} // namespace engine
