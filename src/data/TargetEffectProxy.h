#pragma once
// The effects and sounds of each target. Table file "TargetEffectData.cfg".

#include <string>

#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class TargetEffectProxy : public KVProtoBase<Protobuf::ProTargetEffectCfg, Protobuf::ProTargetEffectFamily> {
public:
    std::string configFileName() override { return "TargetEffectData.cfg"; }
};

} // namespace Tarvo::Data
