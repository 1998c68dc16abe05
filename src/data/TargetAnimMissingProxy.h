#pragma once
// The animations to rebuild for targets, keyed by asset file name. Table file "TargetAnimMissing.cfg".

#include <string>

#include "src/data/KVConfigBase.h"
#include "src/data/Missing_Anim_Config.h"

namespace Tarvo::Data {

class TargetAnimMissingProxy : public KVConfigBase<std::string, Missing_Anim_Config> {
public:
    std::string configFileName() override { return "TargetAnimMissing.cfg"; }
};

} // namespace Tarvo::Data
