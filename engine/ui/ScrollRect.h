#pragma once
// A scroll view: a viewport rectangle (this object's, unless another is
// set) showing a content rectangle that the pointer drags along the
// enabled axes. Released, the content carries on with inertia and, when
// elastic, eases back into range (see ScrollPhysics.h). Positions set by
// code are taken as they are; only the easing that follows moves them.
// The viewport clips the content (a Mask is added to it).
//
// The content moves through its anchored position. Other components on the
// scroll view's object also receive the begin-drag and end-drag events.
// The UI system steps every scroll view once a frame, in the pointer stage,
// so positions are settled before the per-frame hooks run.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollPhysics.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return content_.get(); }
    void content(RectTransform* r) { content_.reset(r); }
    RectTransform* viewport() const;
    void viewport(RectTransform* r);

    bool horizontal() const { return physics_.settings.horizontal; }
    void horizontal(bool on) { physics_.settings.horizontal = on; }
    bool vertical() const { return physics_.settings.vertical; }
    void vertical(bool on) { physics_.settings.vertical = on; }
    MovementType movementType() const { return movement_; }
    void movementType(MovementType m);
    float elasticity() const { return physics_.settings.elasticity; }
    void elasticity(float e) { physics_.settings.elasticity = e; }
    bool inertia() const { return physics_.settings.inertia; }
    void inertia(bool on) { physics_.settings.inertia = on; }
    float decelerationRate() const { return physics_.settings.decelerationRate; }
    void decelerationRate(float r) { physics_.settings.decelerationRate = r; }

    glm::vec2 velocity() const { return physics_.velocity(); }
    void velocity(glm::vec2 v) { physics_.velocity(v); }
    void stopMovement() { physics_.stop(); }
    bool dragging() const { return physics_.dragging(); }

    // 0..1 along each axis: 0 at the content's left / bottom end, 1 at its right / top end.
    glm::vec2 normalizedPosition() const;
    void normalizedPosition(glm::vec2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void horizontalNormalizedPosition(float n);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void verticalNormalizedPosition(float n);

    // Raised with the normalised position whenever the content moved.
    Listeners<glm::vec2> onValueChanged;

    // One frame of inertia and elasticity (unscaled seconds).
    void step(float dt);

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onCreate() override;
    void onEnabled() override;
    void onDisabled() override;

    // Every enabled scroll view on an active object.
    static std::vector<ScrollRect*> all();
    void serialize(FieldArchive& ar) override;

private:
    bool bounds(Rect& view, Rect& content) const;
    bool pointerInView(glm::vec2 screen, glm::vec2& out) const;
    void moveContent(glm::vec2 anchored);
    void notifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    MovementType movement_ = MovementType::Elastic;
    ScrollPhysics physics_;
    int32_t dragPointer_ = -1;
    glm::vec2 lastNotified_{-1.0f};
};

} // namespace engine::ui
