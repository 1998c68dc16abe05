#pragma once
// The engine config ("ReadWritePath/Config/Engine.cfg" in the package): the
// version codes of the packed archives, the number of A/B variants and the
// target frame rates. Keys match the field names exactly (case-sensitive); a
// missing key leaves zero or empty, unknown keys are ignored.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/data/UniqueBaseData.h"

namespace Tarvo::Data {

class EngineCfg : public BaseData {
public:
    int32_t VersionCode = 0;
    std::string VersionName;
    int32_t CfgVersionCode = 0;
    int32_t ResVersionCode = 0;
    int32_t PlatformID = 0;
    int32_t HttpTimeOut = 0;
    std::string UserCenter;
    std::string Country;
    std::string ResourceURL;
    std::string InvalidJson;
    std::string InvalidNetwork;
    int32_t FrameRate = 0;
    int32_t SavePowerFR = 0;
    int32_t ABTest = 0;
};

void from_json(const nlohmann::json& j, EngineCfg& cfg);
void to_json(nlohmann::json& j, const EngineCfg& cfg);

} // namespace Tarvo::Data
