#pragma once
// The effects of items, indexed by effect type. Table file "ItemEffect.cfg"
// (an array table: the rows have no key).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/data/ArrayProtoBase.h"
#include "src/data/proto/ProConfigFamilies.h"

namespace Tarvo::Data {

class ItemEffectProxy : public ArrayProtoBase<Protobuf::ProItemEffect, Protobuf::ProItemEffFamilly> {
public:
    using Group = std::vector<std::shared_ptr<Protobuf::ProItemEffect>>;

    std::string configFileName() override { return "ItemEffect.cfg"; }
    // Loads the array, then stores under every type from none to Max its
    // rows in array order (an empty list for a type no row has).
    bool loadFromConfig() override;
    // The first row of that type in file order, or nullptr.
    std::shared_ptr<Protobuf::ProItemEffect> first(Protobuf::Enum_EffectType type) const;

    std::map<Protobuf::Enum_EffectType, Group> group;
};

} // namespace Tarvo::Data
