/*
 * Computes two response curves and hands out one shared object per kind. The registry owns these
 * objects, so callers get plain pointers they must not delete.
 */
#include "src/shooting/AimParamMgr.h"

#include "engine/scene/Math.h"

float LinearAiming::getRadio(float minradio, float maxradio, float clamp, float radius,
                             float distance) const {
    const float d = distance / radius;
    if (d < 1.0f)
        return minradio;
    if (d > clamp)
        return maxradio;
    if (engine::approximately(clamp, 1.0f))
        return 1.0f;
    // With bounds 0.2 and 1, a clamp of 3 and a distance of 2 radii, this gives 0.2 + 1 * 0.8 / 2
    // = 0.6. The check above keeps the divisor from being about zero.
    return minradio + (d - 1.0f) * (maxradio - minradio) / (clamp - 1.0f);
}

float InOutCubicAiming::getRadio(float minradio, float maxradio, float clamp, float radius,
                                 float distance) const {
    // Scaled to 0..2 so that the two cubic halves meet at 1, where both give the midpoint of the
    // bounds.
    const float d = engine::clamp01(distance / (clamp * radius)) * 2.0f;
    const float h = (maxradio - minradio) / 2.0f;
    if (d < 1.0f)
        return minradio + h * d * d * d;
    const float e = d - 2.0f;
    return minradio + h * (e * e * e + 2.0f);
}

const IAiming* AimParamMgr::getParam(AimParamType type) {
    auto it = instance.find(type);
    if (it != instance.end())
        return it->second.get();
    std::unique_ptr<IAiming> made;
    switch (type) {
    case AimParamType::InOutCubic:
        made = std::make_unique<InOutCubicAiming>();
        break;
    case AimParamType::Linear:
        made = std::make_unique<LinearAiming>();
        break;
    default:
        // Returns before the emplace, so an unknown type leaves no null entry in the map.
        return nullptr;
    }
    return instance.emplace(type, std::move(made)).first->second.get();
}
