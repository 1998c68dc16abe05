/*
 * Turns scene JSON into a SceneAsset and later builds that asset into a live scene. Parsing splits
 * the document in two: the settings block is read here, and the rest goes to Template::fromJson as
 * an ordinary node. Building hands the template's root to the world together with a callback that
 * publishes the settings and applies them to the renderer.
 */
#include "engine/assets/SceneAsset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/ResourcePath.h"
#include "engine/base/Log.h"
#include "engine/scene/Json.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// A single copy, overwritten at each build. active() returns a reference to it, so a reference
// kept across builds shows the newer scene's values.
SceneSettings activeSettings;

// An absent key keeps its FogSettings default: a block holding only density 0.05 gives disabled
// Linear fog from 0 to 300.
FogSettings readFog(const nlohmann::json& j) {
    FogSettings f;
    f.enabled = j.value("enabled", f.enabled);
    if (j.contains("color"))
        f.color = j.at("color").get<Color>();
    f.mode = j.value("mode", f.mode);
    f.density = j.value("density", f.density);
    f.start = j.value("start", f.start);
    f.end = j.value("end", f.end);
    if (f.mode != "Linear" && f.mode != "Exponential" && f.mode != "ExponentialSquared")
        throw std::invalid_argument("unknown fog mode \"" + f.mode + "\"");
    return f;
}

SceneSettings readSettings(const nlohmann::json& j, const LoadContext& context) {
    SceneSettings s;
    if (!j.is_object())
        throw std::invalid_argument("\"settings\" is not an object");
    if (j.contains("ambient")) {
        s.ambient = j.at("ambient").get<Color>();
        // Presence is recorded apart from the colour, so a file that spells out the default colour
        // still differs from one that sets none.
        s.hasAmbient = true;
    }
    s.sun = j.value("sun", std::string());
    if (j.contains("skybox") && !j.at("skybox").is_null()) {
        const std::string path = j.at("skybox").get<std::string>();
        // Both the resolver pointer and the function behind it may be empty. An unresolved skybox
        // only warns; malformed values throw and reject the scene in fromJson.
        if (context.resolver && *context.resolver)
            s.skybox = (*context.resolver)(path, typeid(Asset));
        if (!s.skybox)
            log::warning("assets: " + context.label + ": no skybox material \"" + path + "\"");
    }
    if (j.contains("fog"))
        s.fog = readFog(j.at("fog"));
    return s;
}

} // namespace

const SceneSettings& SceneSettings::active() {
    return activeSettings;
}

std::shared_ptr<SceneAsset> SceneAsset::fromJson(const nlohmann::json& j, const LoadContext& context) {
    if (!j.is_object()) {
        log::error("assets: " + context.label + ": a scene must be a JSON object");
        return nullptr;
    }
    SceneSettings settings;
    try {
        if (j.contains("settings"))
            settings = readSettings(j.at("settings"), context);
    } catch (const std::exception& e) {
        log::error("assets: " + context.label + ": bad scene settings: " + e.what());
        return nullptr;
    }
    // The caller's document is const, so a copy is edited; without its settings key it is a plain
    // template node.
    nlohmann::json node = j;
    node.erase("settings");
    if (!node.contains("name"))
        node["name"] = std::string(resourcepath::stem(context.path));
    std::string error;
    auto content = Template::fromJson(node, *context.world, context.resolver, &error);
    if (!content) {
        log::error("assets: " + context.label + ": " + error);
        return nullptr;
    }
    return std::make_shared<SceneAsset>(std::move(content), std::move(settings));
}

void SceneAsset::build(Scene& scene) const {
    // The settings go in once the objects exist (the sun is found by path)
    // and before their created hooks, which may read the sun and the sky.
    scene.world().buildScene(content_->root(), scene, [&] { applySettings(scene); });
}

void SceneAsset::applySettings(Scene& scene) const {
    // Published before applyRenderSettings runs, so anything called from there already sees the
    // new values through active().
    activeSettings = settings_;
    applyRenderSettings(settings_, scene);
}

} // namespace engine
