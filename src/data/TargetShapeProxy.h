#pragma once
// The model of each target. Table file "TargetShapeData.cfg".

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class TargetShapeProxy : public KVProtoBase<Protobuf::ProTargetShapeCfg, Protobuf::ProTargetShapeFamily> {
public:
    std::string configFileName() override { return "TargetShapeData.cfg"; }
};

} // namespace Tarvo::Data
