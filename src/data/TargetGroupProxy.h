#pragma once
// The targets of each target group, indexed by GroupID. Table file "TargetGroup.cfg".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/GroupIndex.h"
#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class TargetGroupProxy : public KVProtoBase<Protobuf::ProTargetGroupCfg, Protobuf::ProTarGroupFamily> {
public:
    using Group = std::vector<std::shared_ptr<Protobuf::ProTargetGroupCfg>>;

    std::string configFileName() override { return "TargetGroup.cfg"; }
    // Loads the table, then rebuilds the index; answers the load's answer.
    bool loadFromConfig() override;
    // The rows of a group in table order, or nullptr when the group has no row.
    const Group* getByGroup(int32_t groupId) const { return group.find(groupId); }

    GroupIndex<std::shared_ptr<Protobuf::ProTargetGroupCfg>> group;
};

} // namespace Tarvo::Data
