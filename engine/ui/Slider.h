#pragma once
// A slider: a value between a minimum and a maximum, set by pressing or
// dragging along its rectangle (left to right, or bottom to top), shown by
// a fill rectangle whose upper anchor follows the value and a handle whose
// anchors sit at the value.

#include "engine/ui/Listeners.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, BottomToTop = 1 };

    Direction direction = Direction::LeftToRight;
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void range(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void wholeNumbers(bool on);

    float value() const { return value_; }
    void value(float v); // clamped (and rounded); raises onValueChanged when it changes
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void normalizedValue(float n);
    Listeners<float> onValueChanged;

    RectTransform* fillRect() const { return fill_.get(); }
    void fillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void handleRect(RectTransform* r);

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData&) override {}
    void serialize(FieldArchive& ar) override;

private:
    float clampValue(float v) const;
    bool set(float v, bool notify);
    void setFromPointer(const PointerEventData& e);
    void showValue();

    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    bool whole_ = false;
    Ref<RectTransform> fill_, handle_;
};

} // namespace engine::ui
