#pragma once
// The terrorists. Table file "Terrorist.cfg".

#include <string>

#include "src/data/KVConfigBase.h"
#include "src/data/TerroristConfig.h"

namespace Tarvo::Data {

class TerroristProxy : public KVConfigBase<int32_t, TerroristConfig> {
public:
    std::string configFileName() override { return "Terrorist.cfg"; }
    // The table itself (id to row, in table order).
    const Container& container() const { return instance; }
};

} // namespace Tarvo::Data
