#pragma once
// The meshes and shaders to rebuild for targets, keyed by asset name. Table file "TargetMissing.cfg".

#include <string>

#include "src/data/KVConfigBase.h"
#include "src/data/Target_Missing_Config.h"

namespace Tarvo::Data {

class TargetMissingProxy : public KVConfigBase<std::string, Target_Missing_Config> {
public:
    std::string configFileName() override { return "TargetMissing.cfg"; }
};

} // namespace Tarvo::Data
