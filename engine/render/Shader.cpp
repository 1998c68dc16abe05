/*
 * Derives a shader's program, blend mode, queue and tags from its name and caches one Shader per
 * name. find works out program and blend by case-sensitive substring tests, and the constructor
 * derives queue and tags from those two. The first matching test wins, so reordering them changes
 * how names map.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

bool has(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// The program outranks the blend mode: "UI/Default" blends as Alpha but gets 4000, not 3000.
int queueFor(BlendMode blend, ShaderProgram program) {
    if (program == ShaderProgram::Skybox)
        return renderqueue::Background;
    if (program == ShaderProgram::Ui)
        return renderqueue::Overlay;
    switch (blend) {
    case BlendMode::Opaque:
        return renderqueue::Geometry;
    case BlendMode::Cutout:
        return renderqueue::AlphaTest;
    // Alpha, Additive and Multiply share one queue.
    default:
        return renderqueue::Transparent;
    }
}

const char* renderTypeFor(BlendMode blend) {
    switch (blend) {
    case BlendMode::Opaque:
        return "Opaque";
    case BlendMode::Cutout:
        return "TransparentCutout";
    default:
        return "Transparent";
    }
}

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<Shader>> byName;
};

// A function-local static is built on the first call, so find also works during the static
// initialisation of other files.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

ShaderProgram Shader::programFor(std::string_view n) {
    if (n.starts_with("Lines/") || n.starts_with("Particles/") || has(n, "/Particles/") || has(n, "Trail"))
        return ShaderProgram::VertexColor;
    // Must come before the next test, because "NoShadowPlanar" contains "ShadowPlanar".
    if (has(n, "NoShadowPlanar"))
        return ShaderProgram::Unlit;
    if (has(n, "ShadowPlanar"))
        return ShaderProgram::PlanarShadow;
    if (has(n, "ShadowProjector") || n.starts_with("Projector/"))
        return ShaderProgram::Projector;
    if (has(n, "Skybox"))
        return ShaderProgram::Skybox;
    if (n.starts_with("UI/"))
        return ShaderProgram::Ui;
    if (has(n, "Specular") || has(n, "Metal") || has(n, "Gloss"))
        return ShaderProgram::LitSpecular;
    if (has(n, "Unlit") || has(n, "Distortion") || has(n, "Sprites/"))
        return ShaderProgram::Unlit;
    return ShaderProgram::LitDiffuse; // "Diffuse", "Standard", equipment shaders, anything else
}

BlendMode Shader::blendFor(std::string_view n) {
    // "Glow/Cutout" fails this test and ends as Cutout, while a name containing "Additive" is
    // additive whatever else it says.
    if (has(n, "Additive") || (has(n, "Glow") && !has(n, "Cutout")))
        return BlendMode::Additive;
    if (has(n, "Multiply") || has(n, "ShadowProjector"))
        return BlendMode::Multiply;
    // Tested before the alpha names, so "Transparent/Cutout/Diffuse" becomes Cutout: it keeps
    // writing depth and sorts at 2450 rather than 3000.
    if (has(n, "Cutout"))
        return BlendMode::Cutout;
    if (has(n, "Transparent") || has(n, "Alpha") || has(n, "Blended") || has(n, "Distortion") ||
        has(n, "Sprites/") || n.starts_with("UI/") || n.starts_with("Particles/"))
        return BlendMode::Alpha;
    return BlendMode::Opaque;
}

std::shared_ptr<Shader> Shader::find(std::string_view name) {
    if (name.empty())
        return nullptr;
    Registry& r = registry();
    // Held across both lookup and insertion, so two threads asking for the same new name get one
    // object. Entries are not erased, so a shader lives on after its last user.
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(std::string(name));
    if (it != r.byName.end())
        return it->second;
    auto shader = std::make_shared<Shader>(std::string(name), programFor(name), blendFor(name));
    r.byName.emplace(std::string(name), shader);
    return shader;
}

// For "Standard" the program is LitDiffuse and the blend Opaque, which gives queue 2000 and the
// tags "Opaque" and "2000".
Shader::Shader(std::string name, ShaderProgram program, BlendMode blend)
    : name_(std::move(name)), program_(program), blend_(blend), queue_(queueFor(blend, program)) {
    tags_["RenderType"] = renderTypeFor(blend);
    tags_["Queue"] = std::to_string(queue_);
}

std::string Shader::tag(std::string_view key, std::string_view fallback) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = tags_.find(key);
    return it != tags_.end() ? it->second : std::string(fallback);
}

} // namespace engine
