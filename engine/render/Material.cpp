/*
 * Stores what a material is set to and answers lookups, falling back to a default or to the shader
 * where nothing was set. Floats, vectors and textures live in separate maps, so one name can exist
 * in more than one of them. Property setters, keyword changes and a shader change end in touch(),
 * which moves the version on. Together with the id, that version lets a reader holding derived
 * data notice that it is stale.
 */
#include "engine/render/Material.h"

#include <atomic>

namespace engine {

namespace {
std::uint64_t nextMaterialId() {
    // The counter is shared by all materials and atomic, so ids stay unique even when threads
    // create materials at once; the first id is 1.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

template <typename Map, typename T> T lookup(const Map& map, std::string_view key, T fallback) {
    auto it = map.find(key);
    return it != map.end() ? it->second : fallback;
}
} // namespace

// A null shader is replaced here because program(), renderQueue() and getTag() use shader_ without
// checking it; shader(s) ignores a null for the same reason.
Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)), id_(nextMaterialId()) {
    if (!shader_)
        shader_ = Shader::find("Unlit/Color");
    name = shader_->name();
}

Material::Material(std::string_view shaderName) : Material(Shader::find(shaderName)) {}

// Textures are shared with the source, not duplicated. The version is not copied but starts at 1
// again, which is unambiguous because the id is new.
Material::Material(const Material& o)
    : Asset(o), name(o.name), shader_(o.shader_), queue_(o.queue_), floats_(o.floats_), vectors_(o.vectors_),
      textures_(o.textures_), keywords_(o.keywords_), id_(nextMaterialId()) {}

void Material::shader(std::shared_ptr<Shader> s) {
    if (!s)
        return;
    shader_ = std::move(s);
    touch();
}

ShaderProgram Material::program() const {
    const ShaderProgram p = shader_->program();
    if (p == ShaderProgram::LitDiffuse && isKeywordEnabled("METALLIC_ON"))
        return ShaderProgram::LitSpecular;
    return p;
}

int Material::renderQueue() const {
    // Zero is a real override; a negative queue_ defers to the shader.
    return queue_ >= 0 ? queue_ : shader_->renderQueue();
}

bool Material::hasProperty(std::string_view p) const {
    return floats_.contains(p) || vectors_.contains(p) || textures_.contains(p);
}

void Material::setFloat(std::string_view p, float v) {
    auto it = floats_.find(p);
    if (it == floats_.end())
        floats_.emplace(std::string(p), v);
    else
        it->second = v;
    touch();
}

float Material::getFloat(std::string_view p) const {
    return lookup(floats_, p, 0.0f);
}

void Material::setVector(std::string_view p, const glm::vec4& v) {
    auto it = vectors_.find(p);
    if (it == vectors_.end())
        vectors_.emplace(std::string(p), v);
    else
        it->second = v;
    touch();
}

glm::vec4 Material::getVector(std::string_view p) const {
    return lookup(vectors_, p, glm::vec4(0.0f));
}

Color Material::color() const {
    return lookup(vectors_, "_Color", colors::white);
}

// For writers only: it creates a missing entry and counts as a change. Setting just a scale
// therefore makes hasProperty() true while getTexture() still returns null.
Material::TextureSlot& Material::slot(std::string_view p) {
    auto it = textures_.find(p);
    if (it == textures_.end())
        it = textures_.emplace(std::string(p), TextureSlot{}).first;
    touch();
    return it->second;
}

void Material::setTexture(std::string_view p, std::shared_ptr<Texture> t) {
    slot(p).texture = std::move(t);
}

std::shared_ptr<Texture> Material::getTexture(std::string_view p) const {
    auto it = textures_.find(p);
    return it != textures_.end() ? it->second.texture : nullptr;
}

std::vector<std::string> Material::texturePropertyNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : textures_)
        out.push_back(k);
    return out;
}

void Material::setTextureScale(std::string_view p, const glm::vec2& s) {
    slot(p).scale = s;
}
void Material::setTextureOffset(std::string_view p, const glm::vec2& o) {
    slot(p).offset = o;
}

glm::vec2 Material::getTextureScale(std::string_view p) const {
    auto it = textures_.find(p);
    return it != textures_.end() ? it->second.scale : glm::vec2(1.0f);
}

glm::vec2 Material::getTextureOffset(std::string_view p) const {
    auto it = textures_.find(p);
    return it != textures_.end() ? it->second.offset : glm::vec2(0.0f);
}

void Material::enableKeyword(std::string_view k) {
    // Enabling a keyword that is already on leaves the version alone, so nothing is refreshed
    // needlessly.
    if (keywords_.emplace(k).second)
        touch();
}

void Material::disableKeyword(std::string_view k) {
    auto it = keywords_.find(k);
    if (it == keywords_.end())
        return;
    keywords_.erase(it);
    touch();
}

bool Material::isKeywordEnabled(std::string_view k) const {
    return keywords_.contains(k);
}

std::string Material::getTag(std::string_view tag, std::string_view fallback) const {
    return shader_->tag(tag, fallback);
}

// The maps are replaced, not merged: a property set here but absent in `o` is gone afterwards. The
// queue override stays as it was.
void Material::copyPropertiesFromMaterial(const Material& o) {
    if (&o == this)
        return;
    floats_ = o.floats_;
    vectors_ = o.vectors_;
    textures_ = o.textures_;
    keywords_ = o.keywords_;
    touch();
}

} // namespace engine
