#pragma once
// Lights and projectors. The directional light that RenderSettings names as
// the sun (or else the first enabled directional light) lights the lit
// shaders; its forward axis is the direction the light travels. A projector
// casts its material's "_ShadowTex" (alpha) along its forward axis onto the
// geometry inside its frustum, darkening it by "_shadowfactor", except on the
// layers it ignores.

#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType : std::uint8_t { Directional, Point, Spot };

class Light : public Behaviour {
public:
    Light() = default;
    Light(const Light& o) : Behaviour(o), type_(o.type_), color_(o.color_), intensity_(o.intensity_) {}
    ~Light() override;

    LightType type() const { return type_; }
    void type(LightType t) { type_ = t; }
    const Color& color() const { return color_; }
    void color(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void intensity(float i) { intensity_ = i; }

    void serialize(FieldArchive& ar) override;

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    LightType type_ = LightType::Directional;
    Color color_{1.0f, 0.957f, 0.839f, 1.0f};
    float intensity_ = 1.0f;
};

class Projector : public Behaviour {
public:
    Projector() = default;
    Projector(const Projector& o);
    ~Projector() override;

    std::shared_ptr<Material> material;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float fieldOfView = 30.0f;
    float aspectRatio = 1.0f;
    bool orthographic = false;
    float orthographicSize = 2.0f;
    std::uint32_t ignoreLayers = 0;

    // The projection from world space into the projector's clip space.
    glm::mat4 viewProjection() const;

    void serialize(FieldArchive& ar) override;

protected:
    void onEnabled() override;
    void onDisabled() override;
};

} // namespace engine
