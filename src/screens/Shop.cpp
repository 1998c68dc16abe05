/*
 * Answers price, ownership and name questions by sending an equipment kind to its config table or
 * to the player's owned list. The table look-ups share withTable, which picks the table and runs a
 * caller's lambda on it, while buying and equipping change the player's data. Nothing is cached
 * here, so each call reads the current tables.
 */
#include "src/screens/Shop.h"

#include <algorithm>

#include "src/core/Core.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/ArrowCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"

using Tarvo::EquipType;

namespace {

template <class P> P* table() {
    auto* core = TarvoCore::Core::DCore;
    return core ? core->getConfigProxy<P>(Tarvo::Data::DataSource::FromLocal) : nullptr;
}

// Calls fn with the kind's table; false for a kind outside 0..3 or no tables.
template <class Fn> bool withTable(EquipType type, Fn&& fn) {
    // The callback is instantiated for all four table types, so a row field it uses must exist in
    // each of them. The comma operator drops its result: true means the table was found, not that
    // a row was.
    switch (type) {
    case EquipType::Arm:
        if (auto* t = table<Tarvo::Data::ArmCfgProxy>())
            return fn(*t), true;
        return false;
    case EquipType::Bow:
        if (auto* t = table<Tarvo::Data::BowCfgProxy>())
            return fn(*t), true;
        return false;
    case EquipType::Arrow:
        if (auto* t = table<Tarvo::Data::ArrowCfgProxy>())
            return fn(*t), true;
        return false;
    case EquipType::Crosshair:
        if (auto* t = table<Tarvo::Data::CrosshairCfgProxy>())
            return fn(*t), true;
        return false;
    }
    return false;
}

bool knownType(EquipType type) {
    const auto v = static_cast<int32_t>(type);
    return v >= 0 && v <= 3;
}

} // namespace

const char* Shop::typeName(EquipType type) {
    return Tarvo::EquipTypeName(type);
}

int32_t Shop::hasEnoughGold(int32_t id, EquipType type) {
    if (!knownType(type))
        return 0;
    int32_t price = -1;
    withTable(type, [&](auto& t) {
        if (auto row = t.get(id))
            price = row->Buy;
    });
    return price;
}

bool Shop::buy(int32_t id, EquipType type) {
    const int32_t price = hasEnoughGold(id, type);
    // The test for zero or less covers both failure values of hasEnoughGold, -1 and 0, so a row
    // priced 0 is refused as well.
    if (price <= 0 || static_cast<int32_t>(player_->curGold()) < price)
        return false;
    // Ownership is read before addNewEquip, which may put the id in this very list; afterwards a
    // new item could look already owned and cost nothing.
    const auto* owned = ownedItem(type);
    const bool had = owned && *owned && std::find((*owned)->begin(), (*owned)->end(), id) != (*owned)->end();
    player_->addNewEquip(id, type);
    if (!had)
        player_->spendGold(price);
    return true;
}

bool Shop::switchItem(int32_t id, EquipType type) {
    return player_->switchCurrentEquip(id, type);
}

const Tarvo::Data::LocalUser::Ids* Shop::ownedItem(EquipType type) const {
    switch (type) {
    case EquipType::Arm:
        return &player_->curOwnedArm();
    case EquipType::Bow:
        return &player_->curOwnedBow();
    case EquipType::Arrow:
        return &player_->curOwnedArrow();
    case EquipType::Crosshair:
        return &player_->curOwnedCrossHair();
    }
    return nullptr;
}

std::optional<std::vector<int32_t>> Shop::ids(EquipType type) {
    std::optional<std::vector<int32_t>> out;
    if (!knownType(type))
        return out;
    // From here a known kind returns a list, empty if its table is unavailable, which callers can
    // tell from the nullopt of an unknown kind.
    out.emplace();
    withTable(type, [&](auto& t) { out = t.getKey(); });
    return out;
}

std::string Shop::templateName(int32_t id, EquipType type) {
    std::string name;
    withTable(type, [&](auto& t) {
        if (auto row = t.get(id))
            name = row->ResourceName.value_or("");
    });
    // Without this exit a bow or arrow with no name would come back as "/" and pass callers' empty
    // checks.
    if (name.empty())
        return name;
    return type == EquipType::Bow || type == EquipType::Arrow ? name + "/" + name : name;
}

std::string Shop::arrowNode(int32_t bowId) {
    auto* t = table<Tarvo::Data::BowCfgProxy>();
    auto row = t ? t->get(bowId) : nullptr;
    return row ? row->ArrowNodeName.value_or("") : std::string();
}
