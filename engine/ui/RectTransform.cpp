/*
 * Translates between the layout's anchored position and the transform's local position, which
 * differ by the anchor reference point in the parent's rectangle. Getters derive the anchored
 * position from the transform, while setters write it back and record the reference they used. The
 * layout pass compares that record with the current reference and shifts the object by the
 * difference. A position read from an archive waits until creation, since the reference depends on
 * the parent's rectangle.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

RectTransform* rectOf(const GameObject& obj) {
    return obj.get<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* p = gameObject().parent();
    // The parent object is the cache key, so moving this object under another parent forces a new
    // lookup. A null result is not remembered and is searched for again on the next call.
    if (!p)
        return nullptr;
    // Looked up once per parent; a destroyed rectangle or a new parent looks again.
    return parentCache_.get(p, [p] { return rectOf(*p); });
}

Rect RectTransform::parentLocalRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // With stretched anchors the size depends on the parent's rectangle, so this call climbs the
    // chain of parent rectangles.
    return layout_.localRect(parentLocalRect().size);
}

glm::vec2 RectTransform::reference() const {
    return layout_.anchorReference(parentLocalRect());
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(gameObject().transform().localPosition()) - reference();
}

void RectTransform::anchoredPosition(glm::vec2 v) {
    Transform& t = gameObject().transform();
    const glm::vec2 ref = reference();
    t.localPosition({ref + v, t.localPosition().z});
    // Recording the reference used here keeps the next applyLayout from adding a shift that this
    // position already includes.
    lastReference_ = ref;
    referenceKnown_ = true;
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition(), gameObject().transform().localPosition().z};
}

void RectTransform::anchoredPosition3D(glm::vec3 v) {
    anchoredPosition(glm::vec2(v));
    Transform& t = gameObject().transform();
    t.localPosition({glm::vec2(t.localPosition()), v.z});
}

void RectTransform::keepAnchored(glm::vec2 anchored) {
    anchoredPosition(anchored);
}

void RectTransform::anchorMin(glm::vec2 v) {
    // This must be read before the anchor changes, because it is derived from a reference point
    // that moves with the anchors.
    const glm::vec2 a = anchoredPosition();
    layout_.anchorMin = v;
    keepAnchored(a);
}

void RectTransform::anchorMax(glm::vec2 v) {
    const glm::vec2 a = anchoredPosition();
    layout_.anchorMax = v;
    keepAnchored(a);
}

void RectTransform::pivot(glm::vec2 v) {
    const glm::vec2 a = anchoredPosition();
    layout_.pivot = v;
    keepAnchored(a);
}

glm::vec2 RectTransform::offsetMin() const {
    // The position stored in the layout may be out of date, so a copy is filled with the one
    // derived from the transform.
    RectLayout l = layout_;
    l.anchoredPosition = anchoredPosition();
    return l.offsetMin();
}

glm::vec2 RectTransform::offsetMax() const {
    RectLayout l = layout_;
    l.anchoredPosition = anchoredPosition();
    return l.offsetMax();
}

void RectTransform::offsetMin(glm::vec2 v) {
    // The layout's setter adjusts size and position together, so it first needs the current
    // position, and its result must then go back to the transform.
    layout_.anchoredPosition = anchoredPosition();
    layout_.offsetMin(v);
    anchoredPosition(layout_.anchoredPosition);
}

void RectTransform::offsetMax(glm::vec2 v) {
    layout_.anchoredPosition = anchoredPosition();
    layout_.offsetMax(v);
    anchoredPosition(layout_.anchoredPosition);
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float s) {
    layout_.setSize(axis, s, parentLocalRect().size);
}

void RectTransform::size(glm::vec2 s) {
    setSizeWithCurrentAnchors(0, s.x);
    setSizeWithCurrentAnchors(1, s.y);
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    const Transform& t = gameObject().transform();
    return {t.localToWorld({r.min, 0}), t.localToWorld({r.min.x, r.max().y, 0}), t.localToWorld({r.max(), 0}),
            t.localToWorld({r.max().x, r.min.y, 0})};
}

void RectTransform::setAsFirstSibling() {
    gameObject().siblingIndex(0);
}

void RectTransform::setAsLastSibling() {
    GameObject& o = gameObject();
    if (GameObject* p = o.parent())
        o.siblingIndex(p->childCount() - 1);
}

// The first pass only records the reference, as there is nothing to compare it with. After that,
// an object anchored at 1 under a parent with a centred pivot moves right by 100 when the parent
// widens from 400 to 600, because its reference goes from 200 to 300.
void RectTransform::applyLayout() {
    const glm::vec2 ref = reference();
    if (referenceKnown_ && ref != lastReference_) {
        Transform& t = gameObject().transform();
        t.localPosition(t.localPosition() + glm::vec3(ref - lastReference_, 0.0f));
    }
    lastReference_ = ref;
    referenceKnown_ = true;
}

void RectTransform::serialize(FieldArchive& ar) {
    ar("anchorMin", layout_.anchorMin)("anchorMax", layout_.anchorMax)("pivot", layout_.pivot)(
        "sizeDelta", layout_.sizeDelta);
    // The anchored position lives in the transform. A template may give it;
    // it is applied once the whole tree exists (the parent's rectangle is needed).
    if (ar.saving()) {
        glm::vec2 anchored = anchoredPosition();
        ar("anchoredPosition", anchored);
    } else if (ar.loading()) {
        // NaN marks a position that was not supplied. Only x is tested, and a real value, zero
        // included, is held for onCreate.
        glm::vec2 anchored{std::numeric_limits<float>::quiet_NaN()};
        ar("anchoredPosition", anchored);
        if (!std::isnan(anchored.x))
            pendingAnchored_ = anchored;
    }
}

void RectTransform::onCreate() {
    if (pendingAnchored_)
        anchoredPosition(*pendingAnchored_);
    pendingAnchored_.reset();
}

} // namespace engine::ui
