/*
 * Registers the mesh, texture, material and shader kinds and applies a scene's render settings.
 * The loaders take file bytes and a LoadContext and return nullptr after a failure; the JSON ones
 * catch exceptions from their helpers, so a missing key or wrong type ends as a log line.
 * Materials look up their shader by name and fetch textures through the context's resolver, so
 * loading one can load further assets.
 */
#include <stb_image.h>

#include <nlohmann/json.hpp>

#include "engine/assets/MeshLoader.h"
#include "engine/assets/ResourcePath.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/StandardLoaders.h"
#include "engine/base/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Json.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace loaders {

namespace {

// PNG or JPEG into RGBA8 rows bottom to top.
std::shared_ptr<Asset> loadTexture(const io::Bytes& bytes, const LoadContext& context) {
    int w = 0, h = 0, channels = 0;
    // stb_image takes the length as an int, so larger input is turned away before the cast. The
    // final 4 forces RGBA whatever the file holds, which the row size below relies on.
    stbi_uc* pixels = bytes.size() > 0x7fffffff
                          ? nullptr
                          : stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        const char* why = stbi_failure_reason();
        log::error("assets: " + context.label + ": not a readable image: " + (why ? why : "unknown"));
        return nullptr;
    }
    const std::size_t row = std::size_t(w) * 4;
    std::vector<std::uint8_t> rgba(row * std::size_t(h));
    // The decoder gives the top row first, so rows are copied in reverse: with h = 3, output row 0
    // comes from decoded row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels + std::size_t(h - 1 - y) * row, row,
                    rgba.begin() + std::ptrdiff_t(std::size_t(y) * row));
    // The decoded block belongs to stb_image and must be freed by it; rgba already holds a copy.
    stbi_image_free(pixels);
    auto texture = std::make_shared<Texture>(w, h);
    texture->setPixels(w, h, std::move(rgba));
    texture->name = std::string(resourcepath::stem(context.path));
    return texture;
}

// Throws when the name is missing or unknown, since a material cannot be made without a shader.
std::shared_ptr<Shader> shaderNamed(const nlohmann::json& j) {
    const std::string name = j.at("shader").get<std::string>();
    auto shader = Shader::find(name);
    if (!shader)
        throw std::invalid_argument("no shader \"" + name + "\"");
    return shader;
}

void setTexture(Material& m, const std::string& property, const nlohmann::json& j,
                const LoadContext& context) {
    // The value is either a plain path or an object with "texture" and optional "scale" and
    // "offset".
    const std::string path = j.is_string() ? j.get<std::string>() : j.at("texture").get<std::string>();
    // Both the pointer to the resolver and the function it points to may be empty. A result that
    // is not a Texture becomes null in the cast below.
    auto asset = context.resolver && *context.resolver ? (*context.resolver)(path, typeid(Texture)) : nullptr;
    auto texture = std::dynamic_pointer_cast<Texture>(asset);
    // A missing texture costs a warning, not the material: the property is set to null and loading
    // goes on.
    if (!texture)
        log::warning("assets: " + context.label + ": no texture \"" + path + "\" for " + property);
    m.setTexture(property, std::move(texture));
    if (j.is_object()) {
        if (j.contains("scale"))
            m.setTextureScale(property, j.at("scale").get<glm::vec2>());
        if (j.contains("offset"))
            m.setTextureOffset(property, j.at("offset").get<glm::vec2>());
    }
}

std::shared_ptr<Material> readMaterial(const nlohmann::json& j, const LoadContext& context) {
    if (!j.is_object())
        throw std::invalid_argument("a material must be a JSON object");
    auto m = std::make_shared<Material>(shaderNamed(j));
    m->name = j.value("name", std::string(resourcepath::stem(context.path)));
    if (j.contains("renderQueue"))
        m->renderQueue(j.at("renderQueue").get<int>());
    // Each section is bound to a local: items() of a temporary would dangle.
    const nlohmann::json floats = j.value("floats", nlohmann::json::object());
    for (const auto& [k, v] : floats.items())
        m->setFloat(k, v.get<float>());
    // Both sections end in setVector, and "vectors" runs second, so it wins when a name appears in
    // both.
    for (const char* key : {"colors", "vectors"}) {
        const nlohmann::json vectors = j.value(key, nlohmann::json::object());
        for (const auto& [k, v] : vectors.items())
            m->setVector(k, v.get<glm::vec4>());
    }
    const nlohmann::json textures = j.value("textures", nlohmann::json::object());
    for (const auto& [k, v] : textures.items())
        setTexture(*m, k, v, context);
    const nlohmann::json keywords = j.value("keywords", nlohmann::json::array());
    for (const auto& k : keywords)
        m->enableKeyword(k.get<std::string>());
    return m;
}

std::shared_ptr<Asset> loadMaterial(const io::Bytes& bytes, const LoadContext& context) {
    auto json = parseJson(bytes, context);
    if (!json)
        return nullptr;
    try {
        return readMaterial(*json, context);
    } catch (const std::exception& e) {
        log::error("assets: " + context.label + ": bad material: " + e.what());
        return nullptr;
    }
}

// The file holds no shader code, just the name under which Shader::find looks it up.
std::shared_ptr<Asset> loadShader(const io::Bytes& bytes, const LoadContext& context) {
    auto json = parseJson(bytes, context);
    if (!json)
        return nullptr;
    try {
        if (!json->is_object())
            throw std::invalid_argument("a shader file must be a JSON object");
        auto shader = Shader::find(json->at("name").get<std::string>());
        if (!shader)
            throw std::invalid_argument("the name is empty");
        return shader;
    } catch (const std::exception& e) {
        log::error("assets: " + context.label + ": bad shader: " + e.what());
        return nullptr;
    }
}

} // namespace

// Meshes alone get a second function, which serves built-in primitives by path without any file.
// The lambdas convert the Mesh pointers to Asset pointers.
void addRenderKinds(AssetKinds& kinds) {
    kinds.add<Mesh>(
        "mesh", {".gltf", ".glb"},
        [](const io::Bytes& b, const LoadContext& c) { return std::shared_ptr<Asset>(loadGltfMesh(b, c)); },
        [](std::string_view path) { return std::shared_ptr<Asset>(makePrimitive(path)); });
    kinds.add<Texture>("texture", {".png", ".jpg", ".jpeg"}, loadTexture);
    kinds.add<Material>("material", {".material"}, loadMaterial);
    kinds.add<Shader>("shader", {".shader"}, loadShader);
}

} // namespace loaders

void applyRenderSettings(const SceneSettings& settings, Scene& scene) {
    // Ambient light keeps its former value when the scene sets none. Skybox and sun are assigned
    // every time, so a scene without them clears those of the scene before.
    if (settings.hasAmbient)
        RenderSettings::ambientLight(settings.ambient);
    RenderSettings::skybox(std::dynamic_pointer_cast<Material>(settings.skybox));
    Light* sun = nullptr;
    if (!settings.sun.empty()) {
        // The part before the first slash names a root object and the rest is a path below it:
        // "Env/Sky/Sun" looks for "Sky/Sun" under "Env". Without a slash the root itself must
        // carry the light.
        const std::size_t slash = settings.sun.find('/');
        GameObject* root = scene.findRoot(settings.sun.substr(0, slash));
        GameObject* obj =
            root && slash != std::string::npos ? root->findPath(settings.sun.substr(slash + 1)) : root;
        sun = obj ? obj->get<Light>() : nullptr;
        if (!sun)
            log::warning("assets: scene \"" + scene.name() + "\": no light at \"" + settings.sun + "\"");
    }
    RenderSettings::sun(sun);
}

} // namespace engine
