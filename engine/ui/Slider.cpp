/*
 * Turns presses and drags into a value between two bounds and mirrors it in the anchors of the
 * fill and handle rectangles. A pointer position becomes a fraction of the slider's rectangle,
 * then passes through normalizedValue() and value() to set(). The other value and range setters
 * end there too, so clamping, rounding, redrawing and notifying happen in one place.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::range(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    set(value_, true);
}

void Slider::wholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
}

float Slider::clampValue(float v) const {
    // std::clamp would let a NaN through, since its comparisons with NaN are false.
    if (std::isnan(v))
        v = min_;
    v = std::clamp(v, min_, max_);
    return whole_ ? std::round(v) : v;
}

bool Slider::set(float v, bool notify) {
    const float c = clampValue(v);
    const bool changed = c != value_;
    value_ = c;
    // Runs even when the value is unchanged: going from range 0..10 to 0..20 at value 5 moves the
    // fraction from 0.5 to 0.25.
    showValue();
    if (changed && notify)
        onValueChanged.raise(value_);
    return changed;
}

void Slider::value(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}
void Slider::normalizedValue(float n) {
    // For the range 10..20, n = 0.25 gives 12.5, or 13 with whole numbers.
    value(min_ + (max_ - min_) * n);
}

void Slider::fillRect(RectTransform* r) {
    fill_.reset(r);
    showValue();
}

void Slider::handleRect(RectTransform* r) {
    handle_.reset(r);
    showValue();
}

void Slider::showValue() {
    const int axis = direction == Direction::BottomToTop ? 1 : 0;
    const float n = normalizedValue();
    if (RectTransform* f = fill_.get()) {
        glm::vec2 lo = f->anchorMin(), hi = f->anchorMax();
        // Only the slider's axis is written; the anchors of the other axis keep what they had.
        lo[axis] = 0.0f;
        hi[axis] = n;
        f->anchorMin(lo);
        f->anchorMax(hi);
    }
    if (RectTransform* h = handle_.get()) {
        glm::vec2 lo = h->anchorMin(), hi = h->anchorMax();
        lo[axis] = hi[axis] = n;
        h->anchorMin(lo);
        h->anchorMax(hi);
    }
}

void Slider::setFromPointer(const PointerEventData& e) {
    const RectTransform* rt = rectOf(gameObject());
    const Canvas* canvas = gameObject().getInParent<Canvas>();
    if (!rt || !canvas || !canAct())
        return;
    const std::optional<glm::mat4> toScreen = canvas->canvasToScreen();
    if (!toScreen)
        return;
    const std::optional<glm::vec2> local =
        screenToLocal(*toScreen * gameObject().transform().localToWorldMatrix(), e.position);
    if (!local)
        return;
    const int axis = direction == Direction::BottomToTop ? 1 : 0;
    const Rect r = rt->rect();
    if (r.size[axis] <= 0.0f)
        return;
    // With a rectangle from -50 to 50, a local 25 gives 0.75; a drag past either end stays at that
    // end.
    normalizedValue(std::clamp(((*local)[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f));
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    setFromPointer(e);
}

void Slider::onDrag(PointerEventData& e) {
    // canAct() is tested again on each drag, so a slider switched off mid-drag stops following the
    // pointer.
    setFromPointer(e);
}

void Slider::serialize(FieldArchive& ar) {
    Selectable::serialize(ar);
    ar("direction", direction)("minValue", min_)("maxValue", max_)("wholeNumbers", whole_)("value", value_)(
        "fillRect", fill_)("handleRect", handle_);
}

} // namespace engine::ui
