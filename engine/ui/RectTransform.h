#pragma once
// The UI rectangle of a scene object. The object's Transform stays the one
// truth for its pose (local position, rotation, scale, as any object); this
// component adds anchors, pivot and size relative to the parent's rectangle.
// The anchored position is the pivot's offset from the anchor reference
// point: reading or writing it reads or writes the transform's local x and
// y (z is kept). When the parent's rectangle changes size, the layout pass
// (applyLayout, run by the canvas each frame) moves the object with its
// anchors so that its anchored position stays.
//
// An object without a parent rectangle (a root canvas, or a rectangle under
// a plain 3D object) lays out against an empty parent at its local origin.

#include <array>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/LookupCache.h"
#include "engine/ui/RectLayout.h"

namespace engine::ui {

class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return layout_.anchorMin; }
    glm::vec2 anchorMax() const { return layout_.anchorMax; }
    glm::vec2 pivot() const { return layout_.pivot; }
    glm::vec2 sizeDelta() const { return layout_.sizeDelta; }
    // Changing anchors or pivot keeps the anchored position.
    void anchorMin(glm::vec2 v);
    void anchorMax(glm::vec2 v);
    void pivot(glm::vec2 v);
    void sizeDelta(glm::vec2 v) { layout_.sizeDelta = v; }

    glm::vec2 anchoredPosition() const;
    void anchoredPosition(glm::vec2 v);
    glm::vec3 anchoredPosition3D() const;
    void anchoredPosition3D(glm::vec3 v);

    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void offsetMin(glm::vec2 v);
    void offsetMax(glm::vec2 v);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    float width() const { return rect().size.x; }
    float height() const { return rect().size.y; }
    // Size along one axis (0 x, 1 y) whatever the anchors; the other is kept.
    void setSizeWithCurrentAnchors(int axis, float size);
    void size(glm::vec2 s);

    // The corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> worldCorners() const;

    // Draw order among siblings.
    void setAsFirstSibling();
    void setAsLastSibling();

    // The parent's rectangle (nullptr at the top of a UI tree).
    RectTransform* parentRect() const;

    // Moves the object with its anchors when the parent's size changed since the last pass.
    void applyLayout();

    void serialize(FieldArchive& ar) override;
    void onCreate() override;

private:
    Rect parentLocalRect() const;
    glm::vec2 reference() const;
    void keepAnchored(glm::vec2 anchored);

    RectLayout layout_;
    glm::vec2 lastReference_{0.0f};
    bool referenceKnown_ = false;
    std::optional<glm::vec2> pendingAnchored_;
    LookupCache<RectTransform> parentCache_;
};

// The rectangle of an object, or nullptr.
RectTransform* rectOf(const GameObject& obj);

} // namespace engine::ui
