#pragma once
// The drag layer: turns the engine's touches into three class-wide events,
// a drag starts, the finger is dragging, the drag ends. Every touch that
// begins is a drag; there is no tap or distance threshold, and the
// receivers decide what a drag means. Several fingers make one drag that
// follows the first touch and ends when the last finger lifts.
//
// Every frame, each processor:
//   1. in watch mode runs WatchStep instead (a replay feeds recorded touches);
//   2. does nothing while not activated (a drag under way stays under way);
//   3. while dragging: raises OnDragging with the first touch while a finger
//      is down (also in the frame of the lift, where the engine still lists
//      the ending touch), else raises OnDragEnd with the last dragging
//      position and ends the drag;
//   4. otherwise starts a drag when a touch began this frame.
// The last dragging position is kept from one drag to the next.

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvo::Util {

// What a drag-end receiver made of the drag; the processor ignores it.
enum class MoveEndStatus : int32_t { None = 0, Loosing = 1, Canceling = 2 };

class DragProcessor : public engine::Behaviour {
public:
    using DragEvent = engine::Event<glm::vec3>;

    DragProcessor() = default;
    DragProcessor(const DragProcessor&) = default;

    static inline DragEvent OnDragStart;
    static inline DragEvent OnDragging;
    // The drag-end receivers' results are not used, so the event carries
    // only the position (InputManager adapts its receiver).
    static inline DragEvent OnDragEnd;
    static inline bool IsActivated = false;
    static inline bool IsWatchMode = false;
    // In a watched match the frame step runs this instead of reading touches:
    // the replay's input comes in where a finger's would.
    static inline std::function<void()> WatchStep;
    // Where the current drag began; the origin when none is under way.
    static inline glm::vec3 DragStartPos{0.0f};

    // Starts a drag at the first touch, whether activated or not.
    void StartDragging();
    // Removes every subscriber of the three events and the watch step, clears
    // IsActivated and puts DragStartPos at the origin.
    static void ClearAll();

    bool isDragging() const { return is_dragging; }
    const glm::vec3& lastPos() const { return last_pos; }

    void onUpdate() override;

protected:
    glm::vec3 last_pos{0.0f};
    bool is_dragging = false;
};

} // namespace Tarvo::Util
