#pragma once
// One finger on the screen, as the game sees it in a frame.

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};      // pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f}; // pixels moved since the previous frame
    float deltaTime = 0.0f;        // real seconds since this touch last changed
    int32_t tapCount = 1;
};

} // namespace engine
