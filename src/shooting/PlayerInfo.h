#pragma once
// The player as one match sees it: equipment, level, seed, hand and mode
// from the stored match parameters; the counters of rounds, arrows, score
// and lives; the level's limit; the effects of the player's items; the arrow
// speed; and the record of every shot. Made by the shooting screen's
// mediator when the shooting scene starts; lives for one match, never saved.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "src/data/PlayerTypes.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/shooting/Statistic.h"

namespace Tarvo::Data {
class ItemEffectProxy;
}
class ShootTables;

class PlayerInfo {
public:
    using EffectType = Tarvo::Protobuf::Enum_EffectType;
    using EffectRows = std::vector<std::shared_ptr<Tarvo::Protobuf::ProItemEffect>>;

    // Bonus arrows (and lives) granted to the current match, shared by all
    // matches: the level entry sets it, a continue adds 3, a replay takes it
    // from the recording.
    static inline int32_t rewardArrowCnt = 0;

    int32_t arm_id = 0;
    int32_t bow_id = 0;
    int32_t crosshair_id = 0;
    int32_t arrow_id = 0;
    int32_t choosenFieldID = 0;
    int32_t seed = 0;
    int32_t initedArrowCnt = 0;
    Tarvo::Data::Hand curHand = Tarvo::Data::Hand::LeftHand;
    Tarvo::Data::GameMode mode = Tarvo::Data::GameMode::Watch;
    int32_t curRound = 0;
    int32_t maxRound = 0;
    int32_t curArrow = 0;
    int32_t curScore = 0;
    float startTime = 0.0f;
    std::vector<float> roundIntervals;
    int32_t curLife = 0;
    int32_t initedLife = 0;
    std::map<EffectType, EffectRows> applied;

    // The match's player from the stored match parameters, the item effects
    // and the level table; none (with an error) without a data core or
    // player data.
    static std::shared_ptr<PlayerInfo> CreateSimulate(const ShootTables& mMediator);

    // For every effect type from none to Max: a list in applied, with the
    // table's first row of that type when the table has one.
    void simulateEquip(const Tarvo::Data::ItemEffectProxy* proxy);
    // -1 without a list for the type; Zoom: the largest value from 0; any
    // other type: the sum of the values.
    int32_t getItemEffectValue(EffectType type) const;

    int32_t initedSeconds() const { return initedSeconds_; }
    void initedSeconds(int32_t s) { initedSeconds_ = s; }
    Tarvo::Protobuf::Enum_ConstraintType ConstraintType() const { return constraintType_; }
    void ConstraintType(Tarvo::Protobuf::Enum_ConstraintType t) { constraintType_ = t; }
    float ArrowSpeedFactor() const { return _arrowSpeedFactor; }
    void ArrowSpeedFactor(float f) { _arrowSpeedFactor = f; }
    Statistic& roundRecorder() { return roundRecorder_; }
    const Statistic& roundRecorder() const { return roundRecorder_; }

    int32_t totalArrowCnt() const { return initedArrowCnt + rewardArrowCnt; }
    int32_t totalLife() const { return initedLife + rewardArrowCnt; }
    // The draw speed factor of the player's items; 1 without a positive
    // AimingSpeed value.
    float DrawBowSpeed() const;
    float ArrowSpeed() const;
    // 0 without a ReduceWind list, else 1 - value / 100.
    float WindPowerRate() const;

    // The latest shot; setting one records it.
    std::shared_ptr<ShootData> curShoot() const { return roundRecorder_.getCurRound(); }
    void curShoot(std::shared_ptr<ShootData> sd) { roundRecorder_.addRound(std::move(sd)); }
    // The last result of the latest shot, or none.
    std::shared_ptr<ShootResult> getFinalShoot() const;

private:
    void applyLimit(const ShootTables& tables);

    int32_t initedSeconds_ = 0;
    Tarvo::Protobuf::Enum_ConstraintType constraintType_{0};
    float _arrowSpeedFactor = 0.0f;
    Statistic roundRecorder_;
};
