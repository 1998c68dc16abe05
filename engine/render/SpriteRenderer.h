#pragma once
// A textured quad facing -z (towards a camera looking along +z), sized by the
// sprite's pixels at 100 pixels per unit, tinted by `color` (alpha included),
// which may change every frame. The tint lives in this renderer's own material.

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    static constexpr float pixelsPerUnit = 100.0f;

    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    const std::shared_ptr<Texture>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<Texture> t) { sprite_ = std::move(t); }
    const Color& color() const { return color_; }
    void color(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void flipX(bool on) { flipX_ = on; }

    Bounds bounds() const override;
    void collect(const RenderContext& context, std::vector<DrawItem>& out) override;
    void serialize(FieldArchive& ar) override;

private:
    vec3 size() const;
    mat4 model() const;

    std::shared_ptr<Texture> sprite_;
    Color color_{1.0f};
    bool flipX_ = false;
};

} // namespace engine
