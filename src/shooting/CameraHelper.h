#pragma once
// Placing cameras over a flight path: the highest ground under it.

#include <limits>
#include <vector>

#include "engine/scene/Math.h"

class CameraHelper {
public:
    // The height of the highest ground under a path lasting `total_time`
    // (which only sets the sample spacing): two points are a straight
    // segment, three or more the quadratic Bezier curve through the first
    // three. 50 samples cast rays straight down; minus infinity when none
    // hits, 0 for fewer than two points.
    static float GetMaxHeight(float total_time, const std::vector<engine::vec3>& pos);

    static constexpr int kSamples = 50;
};
