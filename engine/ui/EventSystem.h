#pragma once
// The UI event system: one per scene. Once a frame (the frame loop's pointer
// stage) it follows every touch of engine/input and sends the press,
// release, click and drag events to the objects under them (see
// EventHandlers.h). A click fires on release over the object that took the
// press; a drag begins once the finger has moved pixelDragThreshold pixels,
// and a press that turns into a drag of another object (a scroll view under
// a button) clicks nothing.
//
// Switched off (enabled = false) it sends nothing at all, and current()
// reads nullptr; touches under way when it is switched off are ended
// (release and end-of-drag sent) so that nothing stays pressed, and touches
// that began while it was off are ignored until they lift.
//
// It also answers "what lies under this screen point": every raycast-target
// graphic of every canvas, topmost first, each with its object (and tag).

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class EventSystem : public Behaviour {
public:
    // The most recently enabled event system that is on, or nullptr.
    static EventSystem* current();

    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(GameObject* obj) { selected_.reset(obj); }

    // Every hit at a screen point, topmost first (canvases by sorting order, then draw order).
    static void raycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& out);
    // Whether the pointer (engine/input's pointer position) is over any raycast target.
    bool isPointerOverGameObject() const;
    // Whether a press is under way (a touch that began over the UI is still down).
    bool isPointerPressed() const;

    // Follows the touches of this frame (called by the UI system).
    void process();

    void onEnabled() override;
    void onDisabled() override;

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> clickHandler;
        Ref<GameObject> dragHandler;
        bool seen = false;
        bool done = false; // released; removed at the end of the frame's processing
    };
    void press(Pointer& p);
    void move(Pointer& p);
    void release(Pointer& p, bool cancelled);
    void cancelAll();
    Pointer* find(int32_t id);

    std::vector<Pointer> pointers_;
    bool processing_ = false;
    Ref<GameObject> selected_;
};

} // namespace engine::ui
