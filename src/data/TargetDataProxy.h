#pragma once
// The targets. Table file "TargetData.cfg".

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class TargetDataProxy : public KVProtoBase<Protobuf::ProTargetDataCfg, Protobuf::ProTargetDataFamily> {
public:
    std::string configFileName() override { return "TargetData.cfg"; }
};

} // namespace Tarvo::Data
