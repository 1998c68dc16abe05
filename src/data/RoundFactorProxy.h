#pragma once
// The round factors (wind and target group of each round), indexed by GroupID. Table file
// "RoundFactorGroup.cfg".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/GroupIndex.h"
#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class RoundFactorProxy : public KVProtoBase<Protobuf::ProRoundFactorGCfg, Protobuf::ProRoundFactorGFamliy> {
public:
    using Group = std::vector<std::shared_ptr<Protobuf::ProRoundFactorGCfg>>;

    std::string configFileName() override { return "RoundFactorGroup.cfg"; }
    // Loads the table, then rebuilds the index; answers the load's answer.
    bool loadFromConfig() override;
    // The rows of a group in table order, or nullptr when the group has no row.
    const Group* getGroup(int32_t groupId) const { return group.find(groupId); }

    GroupIndex<std::shared_ptr<Protobuf::ProRoundFactorGCfg>> group;
};

} // namespace Tarvo::Data
