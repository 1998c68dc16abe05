#pragma once
// Aim response curves: functions from a distance to a ratio between two
// bounds, offered for aim tuning (the aim controller does not use them), and
// the registry that makes each kind once, on first request.

#include <cstdint>
#include <map>
#include <memory>

enum class AimParamType : int32_t {
    Linear = 0,
    InOutCubic = 1,
};

class IAiming {
public:
    virtual ~IAiming() = default;
    // The ratio for a finger or aim `distance` from a target of `radius`:
    // `minradio` close to it, `maxradio` at `clamp` radii and beyond.
    virtual float getRadio(float minradio, float maxradio, float clamp, float radius,
                           float distance) const = 0;
};

// The lower bound inside one radius, the upper bound beyond `clamp` radii,
// linear between; exactly 1 when `clamp` is approximately 1 (no span).
class LinearAiming : public IAiming {
public:
    float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const override;
};

// The in-out cubic ease from `minradio` at distance 0 to `maxradio` at
// `clamp` radii.
class InOutCubicAiming : public IAiming {
public:
    float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const override;
};

class AimParamMgr {
public:
    // The curve of `type`, made and kept on first request; nullptr for a type
    // that has none.
    static const IAiming* getParam(AimParamType type);
    // How many curves have been made so far.
    static size_t count() { return instance.size(); }

private:
    static inline std::map<AimParamType, std::unique_ptr<IAiming>> instance;
};
