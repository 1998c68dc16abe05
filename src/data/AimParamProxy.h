#pragma once
// The aim parameters. Table file "AimParam.cfg"; every user takes the row with ID 1.

#include <memory>
#include <string>

#include "src/data/AimConfigData.h"
#include "src/data/KVConfigBase.h"

namespace Tarvo::Data {

class AimParamProxy : public KVConfigBase<int32_t, AimConfigData> {
public:
    std::string configFileName() override { return "AimParam.cfg"; }
    // The row with ID 1, or nullptr.
    std::shared_ptr<AimConfigData> defaultParam() const { return get(1); }
};

} // namespace Tarvo::Data
