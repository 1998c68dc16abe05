/*
 * Gives graphics their shared lookups, default hit test and saved fields, and converts a sprite's
 * pixel region to texture coordinates.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect region, std::string name)
    : texture_(std::move(texture)), rect_(region), name_(std::move(name)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, std::string name)
    : texture_(std::move(texture)), name_(std::move(name)) {
    if (texture_)
        rect_ = {{0, 0}, {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())}};
}

Rect Sprite::uv() const {
    // Without a usable texture size the division below would fail, so the full range stands in.
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0)
        return {{0, 0}, {1, 1}};
    // In a 128 x 128 texture, a region at (64, 0) sized 32 x 32 gives min (0.5, 0) and size (0.25,
    // 0.25).
    const glm::vec2 size(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
    return {rect_.min / size, rect_.size / size};
}

RectTransform* Graphic::rectTransform() const {
    const GameObject& o = gameObject();
    return rect_.get(&o, [&o] { return rectOf(o); });
}

Canvas* Graphic::canvas() const {
    return gameObject().getInParent<Canvas>();
}

bool Graphic::hitLocal(glm::vec2 p) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->rect().contains(p);
}

void Graphic::serialize(FieldArchive& ar) {
    // The tint is left out: it belongs to the controls.
    ar("color", color_)("raycastTarget", raycastTarget_);
}

} // namespace engine::ui
