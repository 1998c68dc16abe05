#pragma once
// The layout of one UI rectangle relative to its parent's rectangle:
// anchors (fractions of the parent), a pivot (fraction of itself), the
// anchored position (pivot relative to the anchor reference point) and the
// size delta (size beyond the anchors' span). Offsets are the lower-left
// and upper-right corners relative to the anchor corners.
//
// All positions are in the parent's local space, whose origin is the
// parent's pivot, y up.

#include <glm/vec2.hpp>

#include "engine/ui/Geometry.h"

namespace engine::ui {

struct RectLayout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    glm::vec2 size(glm::vec2 parentSize) const;
    // This rectangle in its own local space (origin at its pivot).
    Rect localRect(glm::vec2 parentSize) const;
    // Where the anchor reference point lies in the parent's local space.
    glm::vec2 anchorReference(const Rect& parentRect) const;
    // Where the pivot lies in the parent's local space.
    glm::vec2 pivotPosition(const Rect& parentRect) const;
    // This rectangle in the parent's local space.
    Rect rectInParent(const Rect& parentRect) const;

    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void offsetMin(glm::vec2 value); // moves the lower-left corner, the upper-right stays
    void offsetMax(glm::vec2 value); // moves the upper-right corner, the lower-left stays

    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors; the
    // pivot stays where it is.
    void setSize(int axis, float size, glm::vec2 parentSize);
};

} // namespace engine::ui
