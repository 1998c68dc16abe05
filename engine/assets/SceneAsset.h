#pragma once
// A scene stored as content: a template node whose children become the
// scene's root objects, plus scene-level settings.
//
//   { "name": "Game",                                  // optional, the file name by default
//     "settings": { "ambient": [r, g, b, a],
//                   "sun": "Lights/Sun",               // path of a scene object with a Light
//                   "skybox": "Materials/Sky",         // resource path of a material
//                   "fog": { "enabled": true, "color": [r, g, b], "mode": "Linear",
//                            "density": 0.01, "start": 10, "end": 300 } },
//     "children": [ template nodes... ] }
//
// Building the scene instantiates the roots (names kept), applies the
// settings, and then runs the roots' created hooks.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Math.h"
#include "engine/scene/Template.h"

namespace engine {

class Scene;
struct LoadContext;

struct FogSettings {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    std::string mode = "Linear"; // "Linear", "Exponential" or "ExponentialSquared"
    float density = 0.01f;
    float start = 0.0f;
    float end = 300.0f;
};

struct SceneSettings {
    bool hasAmbient = false;
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    std::string sun;               // "" leaves the sun to the first directional light
    std::shared_ptr<Asset> skybox; // a material, or nullptr
    FogSettings fog;

    // The settings of the scene built last (defaults before the first).
    static const SceneSettings& active();
};

// Applies ambient light, sun and skybox to the renderer (defined with the render loaders).
void applyRenderSettings(const SceneSettings& settings, Scene& scene);

class SceneAsset : public Asset {
public:
    SceneAsset(std::shared_ptr<Template> content, SceneSettings settings)
        : content_(std::move(content)), settings_(std::move(settings)) {}

    // Parses the file form; nullptr with one log line naming the file when it is malformed.
    static std::shared_ptr<SceneAsset> fromJson(const nlohmann::json& j, const LoadContext& context);

    const Template& content() const { return *content_; }
    const SceneSettings& settings() const { return settings_; }

    // Fills `scene` (call from a SceneManager builder).
    void build(Scene& scene) const;

private:
    void applySettings(Scene& scene) const;

    std::shared_ptr<Template> content_;
    SceneSettings settings_;
};

} // namespace engine
