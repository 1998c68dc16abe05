/*
 * Loads the target rows, then gathers them by target group.
 */
#include "src/data/TargetGroupProxy.h"

namespace Tarvo::Data {

bool TargetGroupProxy::loadFromConfig() {
    const bool loaded = KVProtoBase::loadFromConfig();
    // Emptied first, so a reload does not keep rows of the previous table.
    group.clear();
    for (const auto& [key, row] : instance)
        group.append(row->GroupID, row);
    return loaded;
}

} // namespace Tarvo::Data
