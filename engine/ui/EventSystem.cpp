#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {

std::vector<Ref<EventSystem>>& enabledSystems() {
    static std::vector<Ref<EventSystem>> list;
    return list;
}

// The first object from `obj` upward with a live component of handler type H.
template <typename H> GameObject* handlerObject(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->parent())
        for (Component* c : o->components())
            if (dynamic_cast<H*>(c) && c->isActiveAndEnabled())
                return o;
    return nullptr;
}

// Calls every live handler of type H on `obj`. A handler may destroy or
// switch off the others (or their object): each is checked before its call.
template <typename H, typename F> void send(GameObject* obj, F&& call) {
    if (!obj)
        return;
    std::vector<Ref<Component>> handlers;
    for (Component* c : obj->components())
        if (dynamic_cast<H*>(c))
            handlers.emplace_back(c);
    for (const Ref<Component>& r : handlers) {
        Component* c = r.get();
        if (c && c->isActiveAndEnabled())
            call(*dynamic_cast<H*>(c));
    }
}

GameObject* topHit(glm::vec2 screen) {
    std::vector<RaycastResult> hits;
    EventSystem::raycastAll(screen, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

} // namespace

EventSystem* EventSystem::current() {
    auto& list = enabledSystems();
    std::erase_if(list, [](const Ref<EventSystem>& r) { return !r; });
    return list.empty() ? nullptr : list.back().get();
}

void EventSystem::onEnabled() {
    auto& list = enabledSystems();
    std::erase_if(list, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
    list.emplace_back(this);
}

void EventSystem::onDisabled() {
    cancelAll();
    std::erase_if(enabledSystems(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

void EventSystem::raycastAll(glm::vec2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    const std::vector<Canvas*> canvases = Canvas::rootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        (*it)->raycast(screen, out);
}

bool EventSystem::isPointerOverGameObject() const {
    std::vector<RaycastResult> hits;
    raycastAll(Input::pointerPosition(), hits);
    return !hits.empty();
}

bool EventSystem::isPointerPressed() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.done; });
}

EventSystem::Pointer* EventSystem::find(int32_t id) {
    for (Pointer& p : pointers_)
        if (!p.done && p.data.pointerId == id)
            return &p;
    return nullptr;
}

void EventSystem::process() {
    if (!isActiveAndEnabled())
        return;
    processing_ = true;
    for (Pointer& p : pointers_)
        p.seen = false;
    for (const Touch& t : Input::touches()) {
        if (!isActiveAndEnabled())
            break; // a handler switched the system off: its pointers are ended
        Pointer* p = find(t.fingerId);
        // A touch that began while the system was off (or before it existed)
        // is not followed: lifting it must not click what lies under it.
        if (!p && t.phase != TouchPhase::Began)
            continue;
        if (t.phase == TouchPhase::Began) {
            if (p)
                release(*p, true);
            pointers_.push_back({});
            p = &pointers_.back();
            p->data.pointerId = t.fingerId;
            p->data.position = t.position;
            press(*p);
        }
        p->seen = true;
        p->data.delta = t.position - p->data.position;
        p->data.position = t.position;
        if (!p->done)
            move(*p);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            release(*p, t.phase == TouchPhase::Canceled);
    }
    // Touches gone without a lift (input reset): end them quietly.
    for (std::size_t i = 0; i < pointers_.size(); ++i)
        if (!pointers_[i].seen)
            release(pointers_[i], true);
    processing_ = false;
    std::erase_if(pointers_, [](const Pointer& p) { return p.done; });
}

void EventSystem::press(Pointer& p) {
    PointerEventData& e = p.data;
    e.pressPosition = e.position;
    e.delta = glm::vec2(0.0f);
    GameObject* hit = topHit(e.position);
    e.pointerEnter.reset(hit);
    GameObject* down = handlerObject<PointerDownHandler>(hit);
    send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(e); });
    GameObject* click = handlerObject<PointerClickHandler>(hit);
    e.pointerPress.reset(down ? down : click);
    p.clickHandler.reset(click);
    e.eligibleForClick = true;
    e.clickCount = 1;
    GameObject* drag = handlerObject<DragHandler>(hit);
    if (!drag)
        drag = handlerObject<BeginDragHandler>(hit);
    p.dragHandler.reset(drag);
    e.pointerDrag.reset(drag);
    send<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(e); });
    selected_.reset(click ? click : down);
}

void EventSystem::move(Pointer& p) {
    PointerEventData& e = p.data;
    GameObject* drag = p.dragHandler.get();
    if (!drag)
        return;
    if (!e.dragging && glm::distance(e.position, e.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
        e.dragging = true;
        send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.onBeginDrag(e); });
        // Dragging something else than what was pressed ends the press without a click.
        if (GameObject* pressed = e.pointerPress.get(); pressed && pressed != drag) {
            send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(e); });
            e.pointerPress.reset();
        }
        e.eligibleForClick = false;
    }
    if (e.dragging && e.delta != glm::vec2(0.0f))
        send<DragHandler>(drag, [&](DragHandler& h) { h.onDrag(e); });
}

void EventSystem::release(Pointer& p, bool cancelled) {
    if (p.done)
        return;
    p.done = true; // before any handler runs: a handler may end every pointer
    PointerEventData& e = p.data;
    GameObject* pressed = e.pointerPress.get();
    send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(e); });
    if (!cancelled && e.eligibleForClick) {
        GameObject* under = handlerObject<PointerClickHandler>(topHit(e.position));
        if (under && under == p.clickHandler.get())
            send<PointerClickHandler>(under, [&](PointerClickHandler& h) { h.onPointerClick(e); });
    }
    if (e.dragging)
        send<EndDragHandler>(p.dragHandler.get(), [&](EndDragHandler& h) { h.onEndDrag(e); });
    e.dragging = false;
    e.pointerPress.reset();
    e.pointerDrag.reset();
}

void EventSystem::cancelAll() {
    // By index: the vector does not grow here, and while a frame is being
    // processed it is only emptied once processing ends.
    for (std::size_t i = 0; i < pointers_.size(); ++i)
        release(pointers_[i], true);
    if (!processing_)
        pointers_.clear();
}

} // namespace engine::ui
