#pragma once
// The base of everything a canvas draws (images, texts): a colour, the
// raycast-target flag, and the two things a canvas asks of it: "does this
// local point hit you" and "add your quads to the draw list". A graphic
// switched off (enabled = false) neither draws nor catches the pointer; its
// object stays active.

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/LookupCache.h"

namespace engine::ui {

class RectTransform;
class Canvas;

// A region of a texture (a whole texture or one cell of an atlas), in the
// texture's pixels with the origin at its bottom-left corner.
class Sprite : public Asset {
public:
    Sprite() = default;
    Sprite(std::shared_ptr<Texture> texture, Rect region, std::string name = {});
    // The whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture, std::string name = {});

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const std::string& name() const { return name_; }
    // The region in texture coordinates (0..1, v up).
    Rect uv() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    std::string name_;
};

class Graphic : public Behaviour {
public:
    const glm::vec4& color() const { return color_; }
    void color(const glm::vec4& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool on) { raycastTarget_ = on; }

    // A colour multiplier owned by the controls (button transitions); the
    // game's own colour stays as it set it.
    const glm::vec4& tint() const { return tint_; }
    void tint(const glm::vec4& c) { tint_ = c; }

    RectTransform* rectTransform() const;
    // The canvas this graphic draws on (nearest Canvas up the tree), or nullptr.
    Canvas* canvas() const;

    // Whether a point in the object's local space hits this graphic.
    virtual bool hitLocal(glm::vec2 localPoint) const;
    // Adds this graphic's quads (local-space corners through `ctx`).
    virtual void draw(DrawContext& ctx) const = 0;

    void serialize(FieldArchive& ar) override;

protected:
    glm::vec4 drawColor() const { return color_ * tint_; }

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    LookupCache<RectTransform> rect_; // the rectangle on this object
    bool raycastTarget_ = true;
};

} // namespace engine::ui
