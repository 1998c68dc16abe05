/*
 * Registers the template and scene kinds, whose loaders share one JSON parser. Each loader parses
 * the raw bytes, passes the document on to the type's own fromJson, and returns null when either
 * step fails.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/SceneAsset.h"
#include "engine/assets/StandardLoaders.h"
#include "engine/base/Log.h"
#include "engine/io/Bytes.h"
#include "engine/scene/Template.h"

namespace engine::loaders {

std::optional<nlohmann::json> parseJson(const io::Bytes& bytes, const LoadContext& context) {
    // The view only borrows the bytes; the parsed document owns its strings and does not depend on
    // them after the return.
    const std::string_view text =
        io::StripBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        log::error("assets: " + context.label + ": not valid JSON: " + e.what());
        return std::nullopt;
    }
}

namespace {

std::shared_ptr<Asset> loadTemplate(const io::Bytes& bytes, const LoadContext& context) {
    auto json = parseJson(bytes, context);
    if (!json)
        return nullptr;
    std::string error;
    auto t = Template::fromJson(*json, *context.world, context.resolver, &error);
    // Template::fromJson reports through error, so the file's label is added here.
    if (!t)
        log::error("assets: " + context.label + ": " + error);
    return t;
}

std::shared_ptr<Asset> loadScene(const io::Bytes& bytes, const LoadContext& context) {
    auto json = parseJson(bytes, context);
    // No logging is needed at this point, as both steps log their own failures.
    return json ? SceneAsset::fromJson(*json, context) : nullptr;
}

} // namespace

void addSceneKinds(AssetKinds& kinds) {
    kinds.add<Template>("template", {".template"}, loadTemplate);
    kinds.add<SceneAsset>("scene", {".scene"}, loadScene);
}

} // namespace engine::loaders
