#pragma once
// The bows. Table file "Bow.cfg".

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class BowCfgProxy : public KVProtoBase<Protobuf::ProBowCfg, Protobuf::ProBowFamilly> {
public:
    std::string configFileName() override { return "Bow.cfg"; }
};

} // namespace Tarvo::Data
