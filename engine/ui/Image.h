#pragma once
// Images: a sprite (or a plain colour) stretched over the rectangle, or
// filled from one edge by a fraction; and RawImage, which shows any texture
// (a render texture, say) with a texture region.

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Filled = 1 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    using FillOrigin = int;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

    Type type() const { return type_; }
    void type(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void fillMethod(FillMethod m) { fillMethod_ = m; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void fillOrigin(FillOrigin o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float f); // clamped to 0..1

    // Sizes the rectangle to the sprite's pixels (nothing without a sprite).
    void setNativeSize();

    // A polygon in local space; when set, a point hits only inside it too.
    const std::vector<glm::vec2>& hitPolygon() const { return hitPolygon_; }
    void hitPolygon(std::vector<glm::vec2> points) { hitPolygon_ = std::move(points); }

    bool hitLocal(glm::vec2 localPoint) const override;
    void draw(DrawContext& ctx) const override;
    void serialize(FieldArchive& ar) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    std::vector<glm::vec2> hitPolygon_;
};

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void texture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    const Rect& uvRect() const { return uvRect_; }
    void uvRect(const Rect& r) { uvRect_ = r; }

    void draw(DrawContext& ctx) const override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{{0, 0}, {1, 1}};
};

} // namespace engine::ui
