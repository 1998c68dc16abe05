#pragma once
// The shooter's drag processor: subscribes one set of receivers to the
// class-wide drag events and removes exactly those again (on Clear and when
// it is destroyed), so the events never keep a callback into a dead
// component.

#include <functional>

#include "src/shooting/DragProcessor.h"

namespace Tarvo::Util {

class InputManager : public DragProcessor {
public:
    using PosAction = std::function<void(glm::vec3)>;
    using EndAction = std::function<MoveEndStatus(glm::vec3)>;

    InputManager() = default;
    // A copy starts without subscriptions.
    InputManager(const InputManager& other) : DragProcessor(other) {}
    InputManager& operator=(const InputManager&) = delete;

    // Clear(), then activates the layer and subscribes each receiver given.
    void SetEvent(PosAction start, PosAction dragging, EndAction end);
    // Clears IsActivated and unsubscribes the receivers this manager added.
    void Clear();
    void ForceDragging() { StartDragging(); }

    void onDestroyed() override { unsubscribe(); }

    PosAction m_actionInputStart;
    PosAction m_actionInputIng;
    EndAction m_actionInputEnd;

private:
    void unsubscribe();

    DragEvent::Token startToken_ = 0;
    DragEvent::Token ingToken_ = 0;
    DragEvent::Token endToken_ = 0;
};

} // namespace Tarvo::Util
