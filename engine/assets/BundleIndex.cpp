/*
 * Reads a bundle's JSON index into lists of assets and scenes, and writes such lists back as JSON.
 * Faults are handled at two levels. An entry whose file cannot be used is logged and skipped,
 * while an entry of the wrong JSON shape throws, and read() then gives up the whole index.
 */
#include "engine/assets/BundleIndex.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ResourcePath.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Tests run from name to archive to kind, and the first one that fails logs the reason, so an
// entry gets one log line at most.
bool usable(const std::string& file, const AssetSource& source, const AssetKinds& kinds,
            const std::string& label) {
    if (!resourcepath::isSafe(file)) {
        log::error("assets: " + label + ": refused the index entry \"" + file + "\"");
        return false;
    }
    if (!source.contains(file)) {
        log::error("assets: " + label + ": the index names \"" + file + "\", which the archive lacks");
        return false;
    }
    if (!kinds.forExtension(resourcepath::extension(file))) {
        log::error("assets: " + label + ": \"" + file + "\" is of no known kind");
        return false;
    }
    return true;
}

void readAssets(const nlohmann::json& list, BundleIndex& index, const AssetSource& source,
                const AssetKinds& kinds, const std::string& label) {
    for (const auto& e : list) {
        // A missing key yields a null value, which fails is_string() just as a number would, so
        // both cases end in the same message.
        if (!e.is_object() || !e.value("name", nlohmann::json()).is_string() ||
            !e.value("file", nlohmann::json()).is_string())
            throw std::invalid_argument("an asset entry needs a text \"name\" and \"file\"");
        BundleIndex::Entry entry{e.at("name").get<std::string>(), e.at("file").get<std::string>()};
        // An entry with an empty name is dropped without a log line, since usable() is not
        // reached.
        if (!entry.name.empty() && usable(entry.file, source, kinds, label))
            index.assets.push_back(std::move(entry));
    }
}

void readScenes(const nlohmann::json& list, BundleIndex& index, const AssetSource& source,
                const AssetKinds& kinds, const std::string& label) {
    for (const auto& s : list) {
        // get() throws for anything but text, which rejects the whole index, whereas a path with
        // another extension only loses its own entry.
        const std::string path = s.get<std::string>();
        if (resourcepath::extension(path) != ".scene") {
            log::error("assets: " + label + ": \"" + path + "\" is not a scene");
            continue;
        }
        if (usable(path, source, kinds, label))
            index.scenes.push_back(path);
    }
}

} // namespace

std::optional<BundleIndex> BundleIndex::read(const AssetSource& source, const AssetKinds& kinds,
                                             const std::string& label) {
    const auto bytes = source.read(fileName);
    if (!bytes) {
        log::error("assets: " + label + ": not an asset bundle (no " + fileName + ")");
        return std::nullopt;
    }
    try {
        const auto j = nlohmann::json::parse(bytes->begin(), bytes->end());
        if (!j.is_object())
            throw std::invalid_argument("the index is not a JSON object");
        BundleIndex index;
        // A missing list counts as empty, so an index with only "scenes" is valid, and so is "{}".
        readAssets(j.value("assets", nlohmann::json::array()), index, source, kinds, label);
        readScenes(j.value("scenes", nlohmann::json::array()), index, source, kinds, label);
        return index;
    } catch (const std::exception& e) {
        log::error("assets: " + label + ": bad " + fileName + ": " + e.what());
        return std::nullopt;
    }
}

std::string BundleIndex::toJson() const {
    nlohmann::json j;
    // Set up front so that a bundle without assets still writes an empty list.
    j["assets"] = nlohmann::json::array();
    for (const Entry& e : assets)
        j["assets"].push_back({{"name", e.name}, {"file", e.file}});
    j["scenes"] = scenes;
    return j.dump(2);
}

} // namespace engine
