#pragma once
// An animation curve stored as its own resource (a JSON file holding the
// curve's JSON form, see AnimationCurve.h), for components that name a shared
// tuning curve by resource path instead of carrying it inline.

#include <memory>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Asset.h"

namespace engine {

class CurveAsset : public Asset {
public:
    CurveAsset() = default;
    explicit CurveAsset(AnimationCurve c) : curve(std::move(c)) {}

    // Parses the JSON form; on malformed text logs an error naming `source` and
    // returns nothing.
    static std::shared_ptr<CurveAsset> parse(std::string_view text, std::string_view source);

    float evaluate(float time) const { return curve.evaluate(time); }

    AnimationCurve curve;
};

}  // namespace engine
