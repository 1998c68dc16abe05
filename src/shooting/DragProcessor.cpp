/*
 * Polls the touches and raises the shared drag events. The events and flags are static, while
 * is_dragging and last_pos belong to each processor.
 */
#include "src/shooting/DragProcessor.h"

#include "src/shooting/InputHelper.h"

namespace Tarvo::Util {

void DragProcessor::StartDragging() {
    is_dragging = true;
    DragStartPos = InputHelper::TouchPos();
    OnDragStart(InputHelper::TouchPos());
}

// Leaves IsWatchMode and each processor's own is_dragging as they are.
void DragProcessor::ClearAll() {
    OnDragStart.clear();
    OnDragging.clear();
    OnDragEnd.clear();
    WatchStep = nullptr;
    IsActivated = false;
    DragStartPos = glm::vec3(0.0f);
}

void DragProcessor::onUpdate() {
    if (IsWatchMode) {
        if (WatchStep)
            WatchStep();
        return;
    }
    if (!IsActivated)
        return;
    if (is_dragging) {
        if (InputHelper::IsPress()) {
            last_pos = InputHelper::TouchPos();
            OnDragging(last_pos);
        } else {
            // The state is cleared before the event, so receivers already see isDragging() false
            // and DragStartPos at the origin; the position they get is the one saved while a
            // finger was still down.
            is_dragging = false;
            DragStartPos = glm::vec3(0.0f);
            OnDragEnd(last_pos);
        }
    } else if (InputHelper::IsPressed()) {
        StartDragging();
    }
}

} // namespace Tarvo::Util
