#pragma once
// The gift boxes. Table file "RewordBox.cfg".

#include <memory>
#include <string>

#include "src/data/KVConfigBase.h"
#include "src/data/RewordBoxConfigData.h"

namespace Tarvo::Data {

class RewordBoxProxy : public KVConfigBase<int32_t, RewordBoxConfigData> {
public:
    std::string configFileName() override { return "RewordBox.cfg"; }
    // The row with ID 1, or nullptr.
    std::shared_ptr<RewordBoxConfigData> defaultParam() const { return get(1); }
};

} // namespace Tarvo::Data
