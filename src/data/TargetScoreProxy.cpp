/*
 * Loads the score rows and keeps only their scores in a list for each group.
 */
#include "src/data/TargetScoreProxy.h"

namespace Tarvo::Data {

bool TargetScoreProxy::loadFromConfig() {
    const bool loaded = KVProtoBase::loadFromConfig();
    group.clear();
    // The order of appending sets each score's zone index, so visiting rows in another order would
    // renumber the zones.
    for (const auto& [key, row] : instance)
        group.append(row->GroupID, row->Score);
    return loaded;
}

int32_t TargetScoreProxy::getByGroupCnt(int32_t groupID) const {
    const auto* scores = getByGroup(groupID);
    return scores ? static_cast<int32_t>(scores->size()) : 0;
}

} // namespace Tarvo::Data
