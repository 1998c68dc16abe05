/*
 * Turns the JSON text of an animation curve into a shared asset, or into a logged error and a null
 * pointer.
 */
#include "engine/anim/CurveAsset.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<CurveAsset> CurveAsset::parse(std::string_view text, std::string_view source) {
    // With exceptions off, malformed text gives a discarded value, so fromJson is skipped and the
    // preset message is logged.
    auto j = nlohmann::json::parse(text, nullptr, false);
    std::string error = "not valid JSON";
    AnimationCurve curve;
    if (!j.is_discarded() && AnimationCurve::fromJson(j, curve, error))
        return std::make_shared<CurveAsset>(std::move(curve));
    log::error("animation curve " + std::string(source) + ": " + error);
    return nullptr;
}

}  // namespace engine
