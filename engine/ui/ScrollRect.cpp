/*
 * Connects pointer events and the per-frame step to the scroll physics, and moves the content by
 * its anchored position. Pointer positions and the content's corners are first brought into the
 * viewport's local space, where the physics does its work. Dragging, stepping and setting a
 * normalised position all end in the same check, which raises the change event if the normalised
 * position differs from the last one reported. One pointer at a time owns the drag, and disabling
 * the view releases it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get())
        return v;
    // Falls back to this object's own rectangle when no viewport is set or the one set has been
    // destroyed.
    return rectOf(gameObject());
}

void ScrollRect::viewport(RectTransform* r) {
    viewport_.reset(r);
    if (r)
        r->gameObject().addIfMissing<Mask>();
}

void ScrollRect::movementType(MovementType m) {
    movement_ = m;
    // The two flags encode the three types: Unrestricted has no range, Clamped is bounded without
    // stretch, and Elastic is bounded with it.
    physics_.settings.bounded = m != MovementType::Unrestricted;
    physics_.settings.elastic = m == MovementType::Elastic;
}

void ScrollRect::onCreate() {
    if (RectTransform* v = viewport())
        v->gameObject().addIfMissing<Mask>();
}

namespace {
LiveList<ScrollRect>& liveScrolls() {
    static LiveList<ScrollRect> list;
    return list;
}
} // namespace

void ScrollRect::onEnabled() {
    liveScrolls().add(this);
}

std::vector<ScrollRect*> ScrollRect::all() {
    return liveScrolls().snapshot();
}

void ScrollRect::onDisabled() {
    liveScrolls().remove(this);
    // A drag cut short here may get no end event that matches, so its state is dropped now. With
    // the pointer id cleared, a new drag can start once the view is enabled again.
    physics_.endDrag();
    physics_.stop();
    dragPointer_ = -1;
}

// The viewport's and the content's rectangles in the viewport's local space.
bool ScrollRect::bounds(Rect& view, Rect& content) const {
    const RectTransform* v = viewport();
    const RectTransform* c = content_.get();
    if (!v || !c)
        return false;
    view = v->rect();
    const Transform& vt = v->gameObject().transform();
    glm::vec2 lo(0.0f), hi(0.0f);
    bool first = true;
    // Content may be rotated or scaled against the viewport, so all four corners are converted and
    // the box around them is used.
    for (const glm::vec3& w : c->worldCorners()) {
        const glm::vec2 p(vt.worldToLocal(w));
        lo = first ? p : glm::min(lo, p);
        hi = first ? p : glm::max(hi, p);
        first = false;
    }
    content = {lo, hi - lo};
    return true;
}

bool ScrollRect::pointerInView(glm::vec2 screen, glm::vec2& out) const {
    const RectTransform* v = viewport();
    const Canvas* canvas = gameObject().getInParent<Canvas>();
    if (!v || !canvas)
        return false;
    const std::optional<glm::mat4> toScreen = canvas->canvasToScreen();
    if (!toScreen)
        return false;
    // The combined matrix maps viewport local space to the screen, and screenToLocal goes back
    // through it. Without a local point the caller ignores the event.
    const auto local = screenToLocal(*toScreen * v->gameObject().transform().localToWorldMatrix(), screen);
    if (!local)
        return false;
    out = *local;
    return true;
}

void ScrollRect::moveContent(glm::vec2 anchored) {
    if (RectTransform* c = content_.get())
        c->anchoredPosition(anchored);
}

void ScrollRect::notifyIfMoved() {
    const glm::vec2 n = normalizedPosition();
    // The comparison is with the last value reported, not the last position, so moves made
    // elsewhere are noticed too. The initial -1, -1 lies outside the usual range, so the first
    // check normally raises the event.
    if (n == lastNotified_)
        return;
    // Stored before raising, so a listener that sets the same position again does not cause
    // another event. Nothing is touched after the raise, since a listener may destroy this view.
    lastNotified_ = n;
    onValueChanged.raise(n);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Rect view, content;
    if (!bounds(view, content))
        return glm::vec2(0.0f);
    return {engine::ui::normalizedPosition(view, content, 0),
            engine::ui::normalizedPosition(view, content, 1)};
}

void ScrollRect::normalizedPosition(glm::vec2 n) {
    // Each axis notifies by itself, so listeners can see the new x together with the old y.
    horizontalNormalizedPosition(n.x);
    verticalNormalizedPosition(n.y);
}

void ScrollRect::horizontalNormalizedPosition(float n) {
    Rect view, content;
    RectTransform* c = content_.get();
    if (!c || !bounds(view, content))
        return;
    moveContent(c->anchoredPosition() + glm::vec2(moveForNormalized(view, content, 0, n), 0.0f));
    notifyIfMoved();
}

void ScrollRect::verticalNormalizedPosition(float n) {
    Rect view, content;
    RectTransform* c = content_.get();
    if (!c || !bounds(view, content))
        return;
    moveContent(c->anchoredPosition() + glm::vec2(0.0f, moveForNormalized(view, content, 1, n)));
    notifyIfMoved();
}

void ScrollRect::step(float dt) {
    Rect view, content;
    RectTransform* c = content_.get();
    if (!isActiveAndEnabled() || !c || !c->gameObject().activeInHierarchy() || !bounds(view, content))
        return;
    const glm::vec2 before = c->anchoredPosition();
    const glm::vec2 after = physics_.step(dt, view, content, before);
    // Content at rest is not written, which leaves its transform alone.
    if (after != before)
        moveContent(after);
    // Runs even when the step moved nothing, because a resize or a direct change of the content's
    // position also alters the normalised value.
    notifyIfMoved();
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    physics_.stop();
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    glm::vec2 p;
    RectTransform* c = content_.get();
    // A second pointer is turned away while one holds the drag.
    if (!isActiveAndEnabled() || !c || dragPointer_ >= 0 || !pointerInView(e.pressPosition, p))
        return;
    dragPointer_ = e.pointerId;
    // The drag starts from the press position, not the current one, so the onDrag call that
    // follows makes up the distance the pointer has already travelled.
    physics_.beginDrag(p, c->anchoredPosition());
    onDrag(e);
}

void ScrollRect::onDrag(PointerEventData& e) {
    glm::vec2 p;
    Rect view, content;
    RectTransform* c = content_.get();
    if (e.pointerId != dragPointer_ || !c || !pointerInView(e.position, p) || !bounds(view, content))
        return;
    moveContent(physics_.drag(p, view, content, c->anchoredPosition()));
    notifyIfMoved();
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    // The end of another pointer's drag must not release this one.
    if (e.pointerId != dragPointer_)
        return;
    dragPointer_ = -1;
    physics_.endDrag();
}

void ScrollRect::serialize(FieldArchive& ar) {
    ScrollSettings& s = physics_.settings;
    ar("content", content_)("viewport", viewport_)("horizontal", s.horizontal)("vertical", s.vertical)(
        "movementType", movement_)("elasticity", s.elasticity)("inertia", s.inertia)("decelerationRate",
                                                                                     s.decelerationRate);
    // Only the movement type is archived, so the physics flags derived from it are set again after
    // loading.
    if (ar.loading())
        movementType(movement_);
}

} // namespace engine::ui
