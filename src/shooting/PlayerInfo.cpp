/*
 * Builds a match's player from the stored parameters, then answers for its limit, item bonuses and
 * latest shot. CreateSimulate copies the parameters first, because the level lookup in applyLimit
 * needs choosenFieldID. simulateEquip fills the applied lists, and the speed and wind getters
 * compute from them on every call, so a change to a list takes effect at once.
 */
#include "src/shooting/PlayerInfo.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/ItemEffectProxy.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/ShootTables.h"

using Tarvo::Protobuf::Enum_ConstraintType;

std::shared_ptr<PlayerInfo> PlayerInfo::CreateSimulate(const ShootTables& mMediator) {
    Tarvo::Data::DataCore* core = mMediator.dataCore();
    if (!core) {
        engine::log::error("PlayerInfo: no data core, the match has no player");
        return nullptr;
    }
    auto* proxy = core->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    if (!proxy) {
        engine::log::error("PlayerInfo: no player data, the match has no player");
        return nullptr;
    }
    const Tarvo::Data::PlayerParameter& param = proxy->param();
    auto player = std::make_shared<PlayerInfo>();
    player->arm_id = param.arm_id;
    player->bow_id = param.bow_id;
    player->crosshair_id = param.crossHair_id;
    player->arrow_id = param.arrow_id;
    player->choosenFieldID = param.choosenFieldID;
    player->curHand = param.hand;
    player->seed = param.seed;
    player->mode = param.mode;
    player->simulateEquip(mMediator.Proxy<Tarvo::Data::ItemEffectProxy>());
    player->applyLimit(mMediator);
    return player;
}

// Fills just the limit field that matches the row's constraint type; the other two keep their
// value, 0 for a new player.
void PlayerInfo::applyLimit(const ShootTables& tables) {
    auto* challenges = tables.Proxy<Tarvo::Data::ChallengeProxy>();
    auto row = challenges ? challenges->get(choosenFieldID) : nullptr;
    if (!row) {
        engine::log::error("PlayerInfo: the level table has no level " + std::to_string(choosenFieldID) +
                           "; the match has no limit");
        return;
    }
    constraintType_ = row->ConstraintType;
    switch (row->ConstraintType) {
    case Enum_ConstraintType::Count:
        initedArrowCnt = row->ConstraintValue;
        break;
    case Enum_ConstraintType::TimeRound:
        initedLife = row->ConstraintValue;
        break;
    case Enum_ConstraintType::Time:
        initedSeconds_ = row->ConstraintValue;
        break;
    }
}

void PlayerInfo::simulateEquip(const Tarvo::Data::ItemEffectProxy* proxy) {
    for (int32_t t = static_cast<int32_t>(EffectType::none); t <= static_cast<int32_t>(EffectType::Max);
         ++t) {
        const auto type = static_cast<EffectType>(t);
        // Indexing creates the list even when the table has no row, so such a type later yields 0
        // rather than the -1 of a type without a list.
        EffectRows& rows = applied[type];
        if (auto row = proxy ? proxy->first(type) : nullptr)
            rows.push_back(std::move(row));
    }
}

int32_t PlayerInfo::getItemEffectValue(EffectType type) const {
    auto it = applied.find(type);
    if (it == applied.end())
        return -1;
    int32_t value = 0;
    for (const auto& row : it->second) {
        if (!row)
            continue;
        // Values 2 and 5 give 5 for Zoom and 7 for another type.
        value = type == EffectType::Zoom ? std::max(value, row->Value) : value + row->Value;
    }
    return value;
}

float PlayerInfo::DrawBowSpeed() const {
    const int32_t e = getItemEffectValue(EffectType::AimingSpeed);
    // A value of 100 gives 1.6; 0 and -1 both fall back to 1.
    return e > 0 ? static_cast<float>(e) * 0.016f : 1.0f;
}

float PlayerInfo::ArrowSpeed() const {
    // A Power value of 20 multiplies the factor by 1.2; the speed is 0 until ArrowSpeedFactor has
    // been set.
    return _arrowSpeedFactor * (static_cast<float>(getItemEffectValue(EffectType::Power)) * 0.01f + 1.0f);
}

float PlayerInfo::WindPowerRate() const {
    const int32_t e = getItemEffectValue(EffectType::ReduceWind);
    // An empty list counts as 0 and gives the full rate 1, unlike a missing list; a value of 25
    // gives 0.75.
    return e == -1 ? 0.0f : 1.0f - static_cast<float>(e) * 0.01f;
}

std::shared_ptr<ShootResult> PlayerInfo::getFinalShoot() const {
    auto shot = curShoot();
    return shot ? shot->getFinalHitTarget() : nullptr;
}
