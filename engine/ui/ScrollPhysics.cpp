/*
 * Works out where scrolled content should be, both under a drag and after release. A drag computes
 * a position from the points stored at its start, then limits it to the range or lets it stretch a
 * little beyond. The per-frame step measures velocity while the drag lasts, then uses that
 * velocity for inertia or the spring once it ends. Both paths rely on the same range offset, which
 * is zero on axes that are in range, disabled or unbounded.
 */
#include "engine/ui/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// How far a drag beyond the range goes: less and less, never a viewport.
float rubberBand(float overStretch, float viewSize) {
    // An empty viewport would otherwise cause a division by zero below.
    if (viewSize <= 0.0f)
        return 0.0f;
    const float sign = overStretch < 0.0f ? -1.0f : 1.0f;
    // The result grows ever more slowly and approaches viewSize: in a view of 200, a stretch of
    // 100 gives about 43.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// Critically damped spring towards `target` (the classic smooth-damp step).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    if ((target - current > 0.0f) == (out > target)) { // overshoot: stop at the target
        out = target;
        velocity = 0.0f;
    }
    return out;
}

float axisOffset(float viewMin, float viewMax, float contentMin, float contentMax, bool highAligned) {
    const float viewSize = viewMax - viewMin;
    const float contentSize = contentMax - contentMin;
    if (contentSize < viewSize) { // a small content keeps to one edge
        return highAligned ? viewMax - contentMax : viewMin - contentMin;
    }
    // Content at least as large as the view can leave a gap at one end only, so the first one
    // found decides. For a view 0 to 100 and content 20 to 220 the offset is -20.
    if (contentMin > viewMin)
        return viewMin - contentMin;
    if (contentMax < viewMax)
        return viewMax - contentMax;
    return 0.0f;
}

} // namespace

void ScrollPhysics::beginDrag(glm::vec2 pointer, glm::vec2 contentPosition) {
    dragging_ = true;
    pointerStart_ = pointer;
    contentStart_ = contentPosition;
    velocity_ = glm::vec2(0.0f);
}

glm::vec2 ScrollPhysics::offsetToRange(const Rect& view, const Rect& content, glm::vec2 delta) const {
    const Rect c = content.moved(delta);
    glm::vec2 off(0.0f);
    if (!settings.bounded)
        return off;
    if (settings.horizontal)
        off.x = axisOffset(view.min.x, view.max().x, c.min.x, c.max().x, false);
    if (settings.vertical)
        off.y = axisOffset(view.min.y, view.max().y, c.min.y, c.max().y, true);
    return off;
}

glm::vec2 ScrollPhysics::drag(glm::vec2 pointer, const Rect& view, const Rect& content,
                              glm::vec2 contentPosition) const {
    // Measured from the start of the drag rather than added up frame by frame, so limiting the
    // content never loses the point where it was grabbed.
    glm::vec2 wanted = contentStart_ + (pointer - pointerStart_);
    if (!settings.horizontal)
        wanted.x = contentPosition.x;
    if (!settings.vertical)
        wanted.y = contentPosition.y;
    return clampedDrag(wanted, view, content, contentPosition);
}

glm::vec2 ScrollPhysics::clampedDrag(glm::vec2 wanted, const Rect& view, const Rect& content,
                                     glm::vec2 current) const {
    const glm::vec2 off = offsetToRange(view, content, wanted - current);
    glm::vec2 out = wanted + off;
    // The offset has already brought the content fully into range; subtracting the band lets part
    // of the stretch back. In a view of 200, content pulled 100 too far right has offset -100 and
    // ends about 43 beyond the edge.
    if (settings.elastic) {
        if (off.x != 0.0f)
            out.x -= rubberBand(off.x, view.size.x);
        if (off.y != 0.0f)
            out.y -= rubberBand(off.y, view.size.y);
    }
    return out;
}

glm::vec2 ScrollPhysics::step(float dt, const Rect& view, const Rect& content, glm::vec2 position) {
    // A zero step would divide by zero in the velocity tracking below.
    if (dt <= 0.0f)
        return position;
    glm::vec2 out = position;
    if (!dragging_) {
        const glm::vec2 off = offsetToRange(view, content, glm::vec2(0.0f));
        for (int a = 0; a < 2; ++a) {
            // Out of range, the spring replaces inertia on that axis but starts from its velocity,
            // so a fast release carries on smoothly into the pull back.
            if (settings.elastic && off[a] != 0.0f) {
                out[a] = smoothDamp(position[a], position[a] + off[a], velocity_[a], settings.elasticity, dt);
                if (std::fabs(velocity_[a]) < 1.0f)
                    velocity_[a] = 0.0f;
            } else if (settings.inertia) {
                // Raising the rate to the power dt makes the slowdown independent of frame rate:
                // at 0.135, a velocity of 1000 falls to about 367 after half a second, however
                // many steps that takes.
                velocity_[a] *= std::pow(settings.decelerationRate, dt);
                if (std::fabs(velocity_[a]) < 1.0f)
                    velocity_[a] = 0.0f;
                out[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (!settings.horizontal)
            out.x = position.x;
        if (!settings.vertical)
            out.y = position.y;
        // Inertia may have carried the content past the edge, so it is clamped last.
        if (!settings.elastic)
            out += offsetToRange(view, content, out - position);
    } else if (settings.inertia && hasPrevious_) {
        // Velocity comes from the movement since the last step, so the frame's drag must be
        // applied first. Blending evens out jitter: a 0.02 second frame takes a fifth of the
        // difference, and one of 0.1 seconds or more takes it all.
        const glm::vec2 v = (position - previous_) / dt;
        velocity_ += (v - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    previous_ = out;
    hasPrevious_ = true;
    return out;
}

float normalizedPosition(const Rect& view, const Rect& content, int axis) {
    const float room = content.size[axis] - view.size[axis];
    // Without room to scroll the division below is undefined, so the result is one end or the
    // other.
    if (room == 0.0f)
        return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    return (view.min[axis] - content.min[axis]) / room;
}

// The inverse of normalizedPosition: for a view starting at 0 and room of 200, value 0.5 puts the
// content's low edge at -100.
float moveForNormalized(const Rect& view, const Rect& content, int axis, float value) {
    const float room = content.size[axis] - view.size[axis];
    const float newMin = view.min[axis] - value * room;
    return newMin - content.min[axis];
}

} // namespace engine::ui
