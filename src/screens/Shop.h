#pragma once
// The shop's rules on their own: prices, buying, equipping and the owned
// lists of the four equipment kinds, and the table look-ups the shop panel
// shares. Buying refuses (false, nothing added) when the player's gold is
// below the price.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/core/EquipType.h"
#include "src/data/LocalUser.h"

namespace Tarvo::Data {
class PlayerProxy;
}

class Shop {
public:
    explicit Shop(Tarvo::Data::PlayerProxy& player) : player_(&player) {}

    // The row's price; -1 without such a row; 0 for a kind outside 0..3.
    static int32_t hasEnoughGold(int32_t id, Tarvo::EquipType type);
    bool buy(int32_t id, Tarvo::EquipType type);
    bool switchItem(int32_t id, Tarvo::EquipType type);
    // The owned ids of that kind; nullptr for a kind outside 0..3.
    const Tarvo::Data::LocalUser::Ids* ownedItem(Tarvo::EquipType type) const;

    // The ids of that kind's table in table order; none for a kind outside 0..3.
    static std::optional<std::vector<int32_t>> ids(Tarvo::EquipType type);
    // The row's template name (for bows and arrows "<name>/<name>"), or "" without a row.
    static std::string templateName(int32_t id, Tarvo::EquipType type);
    // The bow row's arrow node name, or "".
    static std::string arrowNode(int32_t bowId);
    // "Arm", "Bow", "Arrow", "Crosshair".
    static const char* typeName(Tarvo::EquipType type);

private:
    Tarvo::Data::PlayerProxy* player_;
};
