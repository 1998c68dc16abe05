/*
 * Each result is computed afresh from the five layout fields, and the offset and size setters work
 * backwards to change only the size delta and anchored position.
 */
#include "engine/ui/RectLayout.h"

namespace engine::ui {

glm::vec2 RectLayout::size(glm::vec2 parentSize) const {
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Rect RectLayout::localRect(glm::vec2 parentSize) const {
    const glm::vec2 s = size(parentSize);
    return {-pivot * s, s};
}

glm::vec2 RectLayout::anchorReference(const Rect& parentRect) const {
    const glm::vec2 lo = parentRect.min + anchorMin * parentRect.size;
    const glm::vec2 hi = parentRect.min + anchorMax * parentRect.size;
    return lo + (hi - lo) * pivot;
}

glm::vec2 RectLayout::pivotPosition(const Rect& parentRect) const {
    return anchorReference(parentRect) + anchoredPosition;
}

Rect RectLayout::rectInParent(const Rect& parentRect) const {
    return localRect(parentRect.size).moved(pivotPosition(parentRect));
}

glm::vec2 RectLayout::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}
glm::vec2 RectLayout::offsetMax() const {
    return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot);
}

// The pivot takes its share of the size change, which keeps the opposite corner still. With pivot
// 0.5, size delta 100 and position 0, raising the offset from -50 to -30 gives size delta 80 and
// position 10, so the upper offset is still 50.
void RectLayout::offsetMin(glm::vec2 value) {
    const glm::vec2 by = value - offsetMin();
    sizeDelta -= by;
    anchoredPosition += by * (glm::vec2(1.0f) - pivot);
}

void RectLayout::offsetMax(glm::vec2 value) {
    const glm::vec2 by = value - offsetMax();
    sizeDelta += by;
    anchoredPosition += by * pivot;
}

void RectLayout::setSize(int axis, float value, glm::vec2 parentSize) {
    const int a = axis == 0 ? 0 : 1;
    // Stretched anchors count towards the size: with anchors 0 and 1 in a parent 400 wide, a value
    // of 300 stores -100.
    sizeDelta[a] = value - (anchorMax[a] - anchorMin[a]) * parentSize[a];
}

} // namespace engine::ui
