#pragma once
// What the event system tells components about the pointer. A component
// takes part by deriving from the handler interfaces it wants; the event
// system finds, from the object hit upward, the first object with a
// component handling the event and calls every such component on it.

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEventData {
    int32_t pointerId = 0;         // the touch's finger id
    glm::vec2 position{0.0f};      // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};         // since the previous event
    glm::vec2 pressPosition{0.0f}; // where the press began
    Ref<GameObject> pointerEnter;  // what the pointer is over (the topmost hit)
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object being dragged
    bool dragging = false;
    bool eligibleForClick = false;
    int32_t clickCount = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
// A press and a release over the same object, without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
// Called at the press on the object that would be dragged.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};

} // namespace engine::ui
