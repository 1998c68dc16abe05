/*
 * Loads the rows through the array base, then sorts them by effect type into group, which first
 * reads.
 */
#include "src/data/ItemEffectProxy.h"

namespace Tarvo::Data {

using Protobuf::Enum_EffectType;

bool ItemEffectProxy::loadFromConfig() {
    const bool loaded = ArrayProtoBase::loadFromConfig();
    // Both bounds are included. Each list is assigned rather than extended, so a reload does not
    // double the rows.
    for (int t = static_cast<int>(Enum_EffectType::none); t <= static_cast<int>(Enum_EffectType::Max); ++t) {
        const auto type = static_cast<Enum_EffectType>(t);
        Group rows;
        if (instance)
            for (const auto& row : *instance)
                if (row->EffectType == type)
                    rows.push_back(row);
        group[type] = std::move(rows);
    }
    return loaded;
}

std::shared_ptr<Protobuf::ProItemEffect> ItemEffectProxy::first(Enum_EffectType type) const {
    // Unlike operator[], find adds no empty group for an unknown type.
    auto it = group.find(type);
    if (it == group.end() || it->second.empty())
        return nullptr;
    return it->second.front();
}

} // namespace Tarvo::Data
