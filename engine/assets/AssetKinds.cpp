/*
 * Keeps the list of asset kinds and finds those that fit a wanted type or file extension.
 * Extensions are lowered both when a kind is added and when one is looked up, so ".PNG" and ".png"
 * match. Searches follow registration order, and a request for the base Asset accepts every kind.
 */
#include "engine/assets/AssetKinds.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/StandardLoaders.h"

namespace engine {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    // tolower() is undefined for negative values, so a byte above 127 has to arrive as unsigned
    // char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}
} // namespace

AssetKinds AssetKinds::standard() {
    AssetKinds kinds;
    loaders::addSceneKinds(kinds);
    loaders::addMediaKinds(kinds);
    return kinds;
}

void AssetKinds::add(AssetKind kind) {
    for (auto& e : kind.extensions)
        e = lower(e);
    kinds_.push_back(std::move(kind));
}

std::vector<const AssetKind*> AssetKinds::forType(const std::type_info& type) const {
    std::vector<const AssetKind*> out;
    const bool any = type == typeid(Asset);
    for (const AssetKind& k : kinds_)
        if (any || k.type == std::type_index(type))
            out.push_back(&k);
    // These point into kinds_, so a later add() may reallocate the vector and leave them dangling.
    return out;
}

const AssetKind* AssetKinds::forExtension(std::string_view extension) const {
    return forExtension(extension, typeid(Asset));
}

const AssetKind* AssetKinds::forExtension(std::string_view extension, const std::type_info& type) const {
    const std::string ext = lower(extension);
    const bool any = type == typeid(Asset);
    for (const AssetKind& k : kinds_)
        if ((any || k.type == std::type_index(type)) &&
            std::find(k.extensions.begin(), k.extensions.end(), ext) != k.extensions.end())
            return &k;
    return nullptr;
}

} // namespace engine
