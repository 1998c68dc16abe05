#pragma once
// Read-only queries over the engine's touch input, for the drag layer and
// the aim. "Touching" means the engine lists at least one touch (an ending
// touch is listed once more in the frame it lifts). Positions are screen
// pixels, origin bottom-left, z = 0.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace Tarvo::Util {

class InputHelper {
public:
    InputHelper() = delete;

    static bool IsPress();   // some touch is on the screen
    static bool IsPressed(); // some touch began this frame
    static bool IsUped();    // some touch ended this frame (not a cancelled one)
    static int32_t touchCount();
    static glm::vec3 TouchPos(); // the first touch, else the origin
    static glm::vec3 TouchPos01();
    static glm::vec3 MousePos();
    static glm::vec3 MousePos01();
    // A new array of every touch's position, in the engine's order.
    static std::vector<glm::vec3> TouchPosArray();
    static glm::vec3 tilt();
    // The first touch's time since its last change, else the frame's delta.
    static float TouchDeltaTime();
    // The frame's delta over the first touch's delta time; 1 when that is
    // infinite or not a number, and 1 without a touch.
    static float TouchDeltaRev();
};

} // namespace Tarvo::Util
