#pragma once
// A row of "TargetAnimMissing.cfg": the animations to rebuild for a target,
// keyed by the target asset's file name. The three lists run in parallel,
// one entry per missing animation.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/data/UniqueBaseData.h"

namespace Tarvo::Data {

class Missing_Anim_Config : public UniqueBaseData<std::string> {
public:
    std::string getKey() const override { return asset_fname; }

    std::string asset_fname;
    std::vector<std::string> gohierarchy_missing_anim; // node paths
    std::vector<std::string> asset_makeup;             // the asset holding each clip, "#" for none
    std::vector<std::string> anim_clip_path;
};

void from_json(const nlohmann::json& j, Missing_Anim_Config& row);
void to_json(nlohmann::json& j, const Missing_Anim_Config& row);

} // namespace Tarvo::Data
