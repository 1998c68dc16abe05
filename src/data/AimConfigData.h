#pragma once
// The aim parameters: one row of "AimParam.cfg"; the game uses the row with ID 1.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "src/data/UniqueBaseData.h"

namespace Tarvo::Data {

class AimConfigData : public UniqueBaseData<int32_t> {
public:
    enum class AimMethods : int32_t { Original = 0, New = 1, Quendor = 2 };

    int32_t getKey() const override { return ID; }

    int32_t ID = 0;
    float xRotValue = 0;
    float yRotValue = 0;
    float touchTimeMul = 0;
    float fatigueApplyIntervalTime = 0;
    float ctrl1RotXMin = 0;
    float ctrl1RotXMax = 0;
    float ctrl1RotYMin = 0;
    float ctrl1RotYMax = 0;
    float Resistance_Time = 0;
    float Acceleration = 0;
    float Velocity = 0;
    int16_t Branch = 0;
    float Qnd_Factor = 0;
    int16_t HeadTip = 0;
    float DrawMoveFactor_X = 0;
    float DrawMoveFactor_Y = 0;
    AimMethods AimMethod = AimMethods::Original;
    AimMethods AimMethodTerrorist = AimMethods::Original;
    bool IsFastPace = false;
    bool IsTrack = false;
    bool IsResumeWhenHit = false;
    bool CapitalSys = false;
    bool ShatterSys = false;
};

void from_json(const nlohmann::json& j, AimConfigData& row);
void to_json(nlohmann::json& j, const AimConfigData& row);

} // namespace Tarvo::Data
