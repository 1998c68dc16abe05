/*
 * Blends the width and height ratios of screen to reference in log2 space into one scale factor.
 */
#include "engine/ui/CanvasScaling.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float scaleWithScreen(glm::vec2 screen, glm::vec2 reference, float match) {
    // An empty size would break the division or the logarithm, so the scale stays 1.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    const float m = std::clamp(match, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    // For 1600 by 600 against 800 by 600 the logs are 1 and 0, so match 0.5 gives about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

} // namespace engine::ui
