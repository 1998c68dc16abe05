/*
 * Wires a folder source into an asset library and answers direct, asynchronous and variant
 * requests through that one library.
 */
#include "engine/assets/Resources.h"

#include "engine/scene/World.h"

namespace engine {

// source_ must stay declared ahead of library_, which is constructed from it.
Resources::Resources(World& world, io::Path root, const AssetKinds& kinds)
    : source_(std::make_shared<FolderSource>(std::move(root))), library_(source_, kinds, world) {}

std::shared_ptr<Asset> Resources::load(std::string_view path, const std::type_info& type) {
    return library_.load(path, type);
}

std::shared_ptr<ResourceRequest> Resources::loadAsync(std::string_view path, const std::type_info& type) {
    auto request = std::make_shared<ResourceRequest>(library_, std::string(path), type);
    library_.world().track(request);
    return request;
}

std::shared_ptr<Asset> Resources::loadVariant(std::string_view root, int variant, std::string_view name,
                                              const std::type_info& type) {
    const std::string base(root);
    // With root "UI/", variant 2 and name "Icon" this tries "UI/v2/Icon", then "UI/Icon"; root has
    // to bring its own slash.
    if (auto a = load(base + "v" + std::to_string(variant) + "/" + std::string(name), type))
        return a;
    return load(base + std::string(name), type);
}

} // namespace engine
