#pragma once
// The placement of each field. Table file "FieldData.cfg".

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class FieldDataProxy : public KVProtoBase<Protobuf::ProFieldDataCfg, Protobuf::ProFieldDataFamliy> {
public:
    std::string configFileName() override { return "FieldData.cfg"; }
};

} // namespace Tarvo::Data
