/*
 * Loads the round factor rows, then sorts them into their groups.
 */
#include "src/data/RoundFactorProxy.h"

namespace Tarvo::Data {

bool RoundFactorProxy::loadFromConfig() {
    const bool loaded = KVProtoBase::loadFromConfig();
    // Without the clear, a second load would list rows twice.
    group.clear();
    for (const auto& [key, row] : instance)
        group.append(row->GroupID, row);
    return loaded;
}

} // namespace Tarvo::Data
