#pragma once
// A text row of the text table: the text of one id in one language.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/data/UniqueBaseData.h"

namespace Tarvo::Data {

class StringConfigData : public UniqueBaseData<int32_t> {
public:
    int32_t getKey() const override { return ID; }

    int32_t ID = 0;
    std::string text;
};

void from_json(const nlohmann::json& j, StringConfigData& row);
void to_json(nlohmann::json& j, const StringConfigData& row);

} // namespace Tarvo::Data
