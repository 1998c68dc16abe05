#pragma once
// The score zones: the scores of each score group, indexed by GroupID; a
// score's place in its group's list is its score-zone index. Table file
// "TargetScore.cfg".

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/GroupIndex.h"
#include "src/data/KVProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class TargetScoreProxy : public KVProtoBase<Protobuf::ProTargetScore, Protobuf::ProTargetScoreFamily> {
public:
    std::string configFileName() override { return "TargetScore.cfg"; }
    // Loads the table, then rebuilds the index; answers the load's answer.
    bool loadFromConfig() override;
    // The scores of a group in table order, or nullptr when the group has no row.
    const std::vector<int32_t>* getByGroup(int32_t groupID) const { return group.find(groupID); }
    // The length of that list, 0 when the group has no row.
    int32_t getByGroupCnt(int32_t groupID) const;

    GroupIndex<int32_t> group;
};

} // namespace Tarvo::Data
