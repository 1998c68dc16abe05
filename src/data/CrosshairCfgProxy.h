/*
 * Binds the shared key-value table loader to the crosshair row and family types and names the file
 * it reads.
 */
#pragma once
// The crosshairs. Table file "Crosshair.cfg".

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class CrosshairCfgProxy : public KVProtoBase<Protobuf::ProCrosshairCfg, Protobuf::ProCrossFireFamilly> {
public:
    std::string configFileName() override { return "Crosshair.cfg"; }
};

} // namespace Tarvo::Data
