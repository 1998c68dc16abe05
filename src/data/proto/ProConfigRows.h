/*
 * Plain data holders for the configuration tables, all derived from ProConfig. A new row has its
 * numbers at 0 and its text columns without a value, and other code fills the public members
 * directly, as nothing here checks or converts them. Two things tell rows apart through the base
 * class: the op tag set by the constructor gives the table, and Key() gives the row within it.
 * ProItemEffect and ProArmCfg depart from this, the first in its key and the second in its tag.
 */
#pragma once
// The row messages of the configuration tables, one class per table.

#include <cstdint>
#include <optional>
#include <string>

#include "src/data/proto/ProConfig.h"

namespace Tarvo::Protobuf {

using OptString = std::optional<std::string>;

// Placement of a field.
class ProFieldDataCfg : public ProConfig {
public:
    // The tag is assigned in the body because op is inherited, and a constructor's initializer
    // list can't name an inherited member.
    ProFieldDataCfg() { op = OP::FieldData; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    std::int32_t RoundFactorGroupID = 0;
    std::int32_t FieldShapeID = 0;
    float PosX = 0, PosY = 0, PosZ = 0;
    float RX = 0, RY = 0, RZ = 0;
    // An OptString keeps "no value" apart from an empty text, so test it before reading it.
    OptString Mark;
};

// One round of a round-factor group.
class ProRoundFactorGCfg : public ProConfig {
public:
    ProRoundFactorGCfg() { op = OP::RoundFactorG; }
    std::int32_t Key() const override { return ID; }

    // The key is the row's own ID, not GroupID. The rounds of one group are therefore separate
    // rows that share a GroupID and differ in Round.
    std::int32_t ID = 0;
    std::int32_t GroupID = 0;
    std::int32_t Round = 0;
    std::int32_t WindRate = 0;
    std::int32_t MinWindPower = 0;
    std::int32_t MaxWindPower = 0;
    // Text, unlike the integer GroupID of ProTargetGroupCfg, so the two can't be compared without
    // a conversion.
    OptString TargetGroupID;
};

// The scenery of a field.
class ProFieldShapeDataCfg : public ProConfig {
public:
    ProFieldShapeDataCfg() { op = OP::FieldShapeData; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    OptString ResourceName;
    OptString EnvSoundName;
    OptString EnvParticleName;
    OptString AttendAnim;
    std::int32_t LoadMethod = 0;
};

// One target.
class ProTargetDataCfg : public ProConfig {
public:
    ProTargetDataCfg() { op = OP::TargetData; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    OptString ResourceName;
    std::int32_t Life = 0;
    float PosX = 0, PosY = 0, PosZ = 0;
    float RX = 0, RY = 0, RZ = 0;
    OptString CtrlAniFileName;
    std::int32_t Attrib = 0;
    float CtrlAniStartDelay = 0;
    OptString Child;
    OptString cNode;
    std::int32_t Material = 0;
    OptString Hit;
    OptString Death;
    float CtrlAniSpeed = 0;
    // Starts at 0, not 1: code that multiplies by the scale of a row that never set it gets a size
    // of 0.
    float Scale = 0;
    std::int32_t DieRule = 0;
    std::int32_t ReID = 0;
};

// The model of a target.
class ProTargetShapeCfg : public ProConfig {
public:
    ProTargetShapeCfg() { op = OP::TargetShape; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    OptString ResourceName;
    OptString ScoreCenterNodeName;
    OptString EventNodeName;
    OptString ArrowRootNodeName;
    float Width = 0;
    float Height = 0;
    OptString AssetName;
    OptString HitDeathNode;
    std::int32_t LoadMethod = 0;
};

// Effects and sounds of a target.
class ProTargetEffectCfg : public ProConfig {
public:
    ProTargetEffectCfg() { op = OP::TargetEffect; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    OptString ActivateEffName;
    OptString ActivateSoundName;
    OptString DeathEffName;
    OptString DeathSoundName;
    OptString HitEffRing;
    OptString HitEffName;
    OptString HitBaseSoundName;
    OptString HitSoundName;
};

// Its tag is OP::SoundData, which doesn't follow the class name, so a search for the class name
// alone misses the places that go by the tag.
class ProSoundCfg : public ProConfig {
public:
    ProSoundCfg() { op = OP::SoundData; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    OptString name;
    float vol = 0;
};

// Pairs one group with one target. A group of three targets takes three rows with the same
// GroupID, so finding its members means going through the rows by GroupID; Key() finds a single
// pair.
class ProTargetGroupCfg : public ProConfig {
public:
    ProTargetGroupCfg() { op = OP::TargetGroup; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    std::int32_t GroupID = 0;
    std::int32_t TargetID = 0;
};

// Keyed by ID like the other rows, so several scores can stand under one GroupID without their
// keys clashing.
class ProTargetScore : public ProConfig {
public:
    ProTargetScore() { op = OP::TargetScore; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    std::int32_t GroupID = 0;
    std::int32_t Score = 0;
};

// One level.
class ProChallengeData : public ProConfig {
public:
    ProChallengeData() { op = OP::ChallengeData; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    std::int32_t FieldID = 0;
    // Starts from the number 0 rather than a named member, unlike RewardType below.
    Enum_ConstraintType ConstraintType = Enum_ConstraintType{0};
    std::int32_t ConstraintValue = 0;
    OptString Condition;
    std::int32_t Gold = 0;
    std::int32_t Silver = 0;
    std::int32_t Copper = 0;
    Enum_RewardType RewardType = Enum_RewardType::None;
    std::int32_t RewardBow = 0;
};

class ProBowCfg : public ProConfig {
public:
    ProBowCfg() { op = OP::BowCfg; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    OptString ResourceName;
    OptString SkinName;
    OptString CrosshairDummyName;
    OptString ArrowNodeName;
    // Limits in pairs, minimum before maximum; left unset, both ends are 0 and the range is a
    // single point.
    float MoveMinX = 0, MoveMaxX = 0, MoveMinY = 0, MoveMaxY = 0;
    std::int32_t Buy = 0;
};

// Tagged OP::CrossFireCfg, although the class and its columns say crosshair; code that switches on
// op has to use that name.
class ProCrosshairCfg : public ProConfig {
public:
    ProCrosshairCfg() { op = OP::CrossFireCfg; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    OptString ResourceName;
    OptString SkinName;
    OptString AimNodeName;
    std::int32_t Buy = 0;
};

class ProArrowCfg : public ProConfig {
public:
    ProArrowCfg() { op = OP::ArrowCfg; }
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    OptString ResourceName;
    OptString SkinName;
    OptString HeadNodeName;
    OptString HeadTailName;
    OptString CenterNodeName;
    std::int32_t Buy = 0;
};

// One effect of an item. Its table is an array, so the row has no key.
class ProItemEffect : public ProConfig {
public:
    ProItemEffect() { op = OP::ItemEffect; }
    // The same 0 for each row, so a map filled by Key() would have one slot for the whole table.
    // The row's ID can't serve as the key, since it is text and Key() returns an integer.
    std::int32_t Key() const override { return 0; }

    OptString ID;
    Enum_EffectType EffectType = Enum_EffectType::none;
    OptString EffectDisplayDesc;
    std::int32_t Value = 0;
    std::int32_t Gauge = 0;
    Enum_EffectDuration EffectDuration = Enum_EffectDuration{0};
};

// An arm row. Built in code only; it has no wire form.
class ProArmCfg : public ProConfig {
public:
    // With no constructor to set it, op keeps the value ProConfig gives it, so the tag can't be
    // used to recognise an arm row.
    std::int32_t Key() const override { return ID; }

    std::int32_t ID = 0;
    OptString ResourceName;
    OptString SkinName;
    OptString BowNodeName;
    std::int32_t Buy = 0;
};

} // namespace Tarvo::Protobuf
