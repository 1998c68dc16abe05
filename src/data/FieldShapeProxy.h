#pragma once
// The scenery of each field. Table file "FieldShapeData.cfg".

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class FieldShapeProxy : public KVProtoBase<Protobuf::ProFieldShapeDataCfg, Protobuf::ProFieldShapeFamliy> {
public:
    std::string configFileName() override { return "FieldShapeData.cfg"; }
};

} // namespace Tarvo::Data
