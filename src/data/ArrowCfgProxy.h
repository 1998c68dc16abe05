#pragma once
// The arrows. Table file "Arrow.cfg".

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class ArrowCfgProxy : public KVProtoBase<Protobuf::ProArrowCfg, Protobuf::ProArrowCfgFamilly> {
public:
    std::string configFileName() override { return "Arrow.cfg"; }
};

} // namespace Tarvo::Data
