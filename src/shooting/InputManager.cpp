#include "src/shooting/InputManager.h"

namespace Tarvo::Util {
namespace {

template <typename Action> void callCopy(const Action& action, glm::vec3 p) {
    const Action copy = action;
    if (copy)
        copy(p);
}

} // namespace

void InputManager::SetEvent(PosAction start, PosAction dragging, EndAction end) {
    Clear();
    IsActivated = true;
    m_actionInputStart = std::move(start);
    m_actionInputIng = std::move(dragging);
    m_actionInputEnd = std::move(end);
    // The handlers call a copy of the receiver, which lives through the call
    // even when the receiver clears this manager (or destroys it).
    if (m_actionInputStart)
        startToken_ = OnDragStart.add([this](glm::vec3 p) { callCopy(m_actionInputStart, p); });
    if (m_actionInputIng)
        ingToken_ = OnDragging.add([this](glm::vec3 p) { callCopy(m_actionInputIng, p); });
    if (m_actionInputEnd)
        endToken_ = OnDragEnd.add([this](glm::vec3 p) { callCopy(m_actionInputEnd, p); });
}

void InputManager::Clear() {
    IsActivated = false;
    unsubscribe();
}

void InputManager::unsubscribe() {
    auto drop = [](DragEvent& event, DragEvent::Token& token, auto& action) {
        if (token != 0)
            event.remove(token);
        token = 0;
        action = nullptr;
    };
    drop(OnDragStart, startToken_, m_actionInputStart);
    drop(OnDragging, ingToken_, m_actionInputIng);
    drop(OnDragEnd, endToken_, m_actionInputEnd);
}

} // namespace Tarvo::Util
