#pragma once
// Draws a finger's track over the game picture: its own overlay camera
// (depth 1, clearing only depth, seeing only the "TouchLine" layer) looks
// straight down from (0, -10, 0), and screen points become the points of a
// line 15 units in front of it, blue at its start and red at its end.
//
// Points arrive in pixels (addPoint); ClearLine ends the line a second later,
// and the old line stays until the next point replaces it.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class LineRenderer;
} // namespace engine

class TouchLineCamera : public engine::Behaviour {
public:
    static constexpr float kPointDepth = 15.0f;
    static constexpr float kClearDelay = 1.0f;

    // Appends a screen point (pixels; z ignored). The origin starts a new line
    // when one is due but adds no point.
    void addPoint(const engine::vec3& newPos);
    // Replaces the current line by a new, empty one.
    void addNewLine();
    // Ends the current line one second of game time later.
    void ClearLine();
    void laterClearLine();

    // For tests and the overlay: the camera, the current line and its points.
    engine::Camera* overlay() const { return lineCamera.get(); }
    engine::LineRenderer* currentLine() const { return line.get(); }
    int32_t pointCount() const { return i; }
    bool needsNewLine() const { return NeedNewLine; }

    void onCreate() override;
    void onStart() override;
    void onDestroyed() override;

protected:
    void bindMethods() override;

private:
    bool NeedNewLine = true;
    engine::Ref<engine::Camera> lineCamera;
    engine::Ref<engine::LineRenderer> line;
    int32_t i = 0;
};
