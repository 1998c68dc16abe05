#pragma once
// How a scroll view's content moves: dragged by the pointer, carried on by
// inertia after release, and pulled back elastically when it lies out of
// range. Works on the content's position (any 2D point that moves one to one
// with the content, e.g. its anchored position) and the two rectangles of
// the viewport and the content, both in the viewport's local space.
//
// In range means: along each scrolled axis, a content larger than the
// viewport covers it; a smaller one keeps to the viewport's left edge
// (horizontally) or top edge (vertically).

#include <glm/vec2.hpp>

#include "engine/ui/Geometry.h"

namespace engine::ui {

struct ScrollSettings {
    bool horizontal = true;
    bool vertical = true;
    bool bounded = true;     // false: the content may go anywhere
    bool elastic = true;     // false: clamped to the range
    float elasticity = 0.1f; // seconds to ease back into range
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
};

class ScrollPhysics {
public:
    ScrollSettings settings;

    void beginDrag(glm::vec2 pointer, glm::vec2 contentPosition);
    // The content position for the pointer now at `pointer`.
    glm::vec2 drag(glm::vec2 pointer, const Rect& view, const Rect& content, glm::vec2 contentPosition) const;
    void endDrag() { dragging_ = false; }

    // Once per frame, after any drag of the frame: inertia and elasticity
    // when released, velocity tracking while dragged. Returns the new position.
    glm::vec2 step(float dt, const Rect& view, const Rect& content, glm::vec2 contentPosition);

    bool dragging() const { return dragging_; }
    glm::vec2 velocity() const { return velocity_; }
    void velocity(glm::vec2 v) { velocity_ = v; }
    void stop() { velocity_ = glm::vec2(0.0f); }

    // How far the content, moved by `delta`, must move again to be in range.
    glm::vec2 offsetToRange(const Rect& view, const Rect& content, glm::vec2 delta) const;

private:
    glm::vec2 clampedDrag(glm::vec2 wanted, const Rect& view, const Rect& content, glm::vec2 current) const;

    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 previous_{0.0f};
    bool hasPrevious_ = false;
};

// Normalised position along one axis: 0 when the content's low edge is at
// the viewport's low edge, 1 when its high edge is at the viewport's high edge.
float normalizedPosition(const Rect& view, const Rect& content, int axis);
// The content move that gives normalised position `value` on `axis`.
float moveForNormalized(const Rect& view, const Rect& content, int axis, float value);

} // namespace engine::ui
