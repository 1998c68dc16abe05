#pragma once
// The arms. Built in code: loading stores two fixed rows and reads no file.

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class ArmCfgProxy : public KVProtoBase<Protobuf::ProArmCfg, Protobuf::ProArmCfgFamilly> {
public:
    std::string configFileName() override { return "Dont.cfg"; }
    // Stores the rows 1 and 2 over whatever the table holds; answers true.
    bool loadFromConfig() override;
};

} // namespace Tarvo::Data
