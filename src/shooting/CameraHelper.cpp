/*
 * Walks along a flight path in even steps, casts a ray down from each sample and keeps the highest
 * hit.
 */
#include "src/shooting/CameraHelper.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "src/shooting/Bezier.h"

float CameraHelper::GetMaxHeight(float total_time, const std::vector<engine::vec3>& pos) {
    if (pos.size() < 2)
        return 0.0f;
    // Lower than any hit, so ground below height 0 still counts.
    float result = -std::numeric_limits<float>::infinity();
    const Tarvo::Util::Bezier curve =
        pos.size() >= 3 ? Tarvo::Util::Bezier(pos[0], pos[1], pos[2]) : Tarvo::Util::Bezier();
    const float step = total_time / kSamples;
    float s = 0.0f;
    for (int k = 1; k <= kSamples; ++k) {
        s += step;
        // The duration cancels out: sample 25 gives u of about 0.5 for any positive total_time.
        // The cap catches rounding in the running sum.
        const float u = std::min(1.0f, s / total_time);
        // A segment is sampled from its second point back to its first.
        const engine::vec3 at = pos.size() == 2 ? glm::mix(pos[1], pos[0], u) : curve.GetPointAtTime(u);
        if (auto hit = engine::Physics::raycast(at, engine::vec3(0, -1, 0)))
            result = std::max(result, hit->point.y);
    }
    return result;
}
