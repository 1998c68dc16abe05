#pragma once
// A material: a shader by name, named properties (floats, vectors and colours,
// textures with their scale and offset) and enabled keywords, all kept exactly
// as the game set them. The renderer reads the properties it knows:
//   "_Color" (tint), "_MainTex" (main texture), "_Cutoff" (alpha test),
//   "_LightDir", "_ShadowColor", "_ShadowFalloff", "_LightColor", "_Intensity",
//   keywords "GRAY_ON", "METALLIC_ON", "_FadeByHeight", "_UpperGround".

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"

namespace engine {

class Material : public Asset {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // A material from a shader name (see Shader::find).
    explicit Material(std::string_view shaderName);
    // A copy with the same shader, properties and keywords, under its own identity.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string name;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Changing the shader keeps every property and keyword.
    void shader(std::shared_ptr<Shader> s);

    // The program the material draws with: the shader's, or the lit specular
    // one for a lit shader with "METALLIC_ON".
    ShaderProgram program() const;

    // -1 means the shader's queue.
    int renderQueue() const;
    void renderQueue(int queue) { queue_ = queue; }

    bool hasProperty(std::string_view property) const;

    void setFloat(std::string_view property, float value);
    float getFloat(std::string_view property) const; // 0 when unset
    void setInt(std::string_view property, int value) { setFloat(property, float(value)); }

    void setVector(std::string_view property, const glm::vec4& value);
    glm::vec4 getVector(std::string_view property) const; // zero when unset
    void setColor(std::string_view property, const Color& value) { setVector(property, value); }
    Color getColor(std::string_view property) const { return getVector(property); }
    // "_Color"; white until set.
    Color color() const;
    void color(const Color& c) { setColor("_Color", c); }

    void setTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> getTexture(std::string_view property) const;
    std::vector<std::string> texturePropertyNames() const;
    // "_MainTex".
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void mainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }
    void setTextureScale(std::string_view property, const glm::vec2& scale);
    void setTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 getTextureScale(std::string_view property) const;  // (1, 1) when unset
    glm::vec2 getTextureOffset(std::string_view property) const; // (0, 0) when unset

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    // The shader's tag ("RenderType", ...); `fallback` when there is none.
    std::string getTag(std::string_view tag, std::string_view fallback = {}) const;

    // Takes every property and keyword of `other`; the shader and name stay.
    void copyPropertiesFromMaterial(const Material& other);

    // Unique per material object; the version moves on with every change.
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        glm::vec2 scale{1.0f};
        glm::vec2 offset{0.0f};
    };
    TextureSlot& slot(std::string_view property);
    void touch() { ++version_; }

    std::shared_ptr<Shader> shader_;
    int queue_ = -1;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

} // namespace engine
