/*
 * Turns an image's settings into at most one quad, cropped first when the image is filled, and
 * narrows the rectangle hit test by an optional polygon.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// The part [from, from + fraction) of a rectangle along one axis.
Rect slice(const Rect& r, int axis, float start, float fraction) {
    Rect out = r;
    out.min[axis] = r.min[axis] + r.size[axis] * start;
    out.size[axis] = r.size[axis] * fraction;
    return out;
}

} // namespace

void Image::fillAmount(float f) {
    // std::clamp would let NaN through, so it is turned into 0 first.
    fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt)
        return;
    rt->size(sprite_->rect().size);
}

bool Image::hitLocal(glm::vec2 p) const {
    if (!Graphic::hitLocal(p))
        return false;
    // The fill plays no part here: the undrawn part of a filled image still catches the pointer.
    return hitPolygon_.empty() || pointInPolygon(p, hitPolygon_);
}

void Image::draw(DrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt)
        return;
    Rect local = rt->rect();
    Rect uv = sprite_ ? sprite_->uv() : Rect{{0, 0}, {1, 1}};
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0.0f)
            return;
        const int axis = fillMethod_ == FillMethod::Vertical ? 1 : 0;
        // Origin 1 keeps the far end: an amount of 0.25 starts at 0.75 and runs to 1. Rectangle
        // and texture region get the same cut, so the picture is cropped, not squeezed.
        const float start = fillOrigin_ == 1 ? 1.0f - fillAmount_ : 0.0f;
        local = slice(local, axis, start, fillAmount_);
        uv = slice(uv, axis, start, fillAmount_);
    }
    ctx.quad(local, uv, drawColor(), sprite_ ? sprite_->texture().get() : nullptr);
}

void Image::serialize(FieldArchive& ar) {
    Graphic::serialize(ar);
    ar("sprite", sprite_)("type", type_)("fillMethod", fillMethod_)("fillOrigin", fillOrigin_)(
        "fillAmount", fillAmount_)("hitPolygon", hitPolygon_);
    // The archive works on the field directly, so a loaded value passes through the setter to be
    // clamped.
    fillAmount(fillAmount_);
}

void RawImage::draw(DrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (rt)
        ctx.quad(rt->rect(), uvRect_, drawColor(), texture_.get());
}

} // namespace engine::ui
