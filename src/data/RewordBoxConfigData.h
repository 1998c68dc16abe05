#pragma once
// A gift-box row of "RewordBox.cfg": counts of pieces by id.

#include <cstdint>
#include <map>

#include <nlohmann/json_fwd.hpp>

#include "src/data/UniqueBaseData.h"

namespace Tarvo::Data {

class RewordBoxConfigData : public UniqueBaseData<int32_t> {
public:
    int32_t getKey() const override { return ID; }

    int32_t ID = 0;
    std::map<int32_t, int32_t> pieces;
};

void from_json(const nlohmann::json& j, RewordBoxConfigData& row);
void to_json(nlohmann::json& j, const RewordBoxConfigData& row);

} // namespace Tarvo::Data
