/*
 * Builds the lookup from row kind to row class, which needs the complete row types for typeid.
 */
#include "src/data/proto/ProConfig.h"

#include "src/data/proto/ProConfigRows.h"

namespace Tarvo::Protobuf {

const std::map<OP, std::type_index>& ProConfig::Table() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    // ArmCfg has no entry, so a lookup must allow for a missing kind: at(OP::ArmCfg) would throw.
    static const std::map<OP, std::type_index> table{
        {OP::FieldData, typeid(ProFieldDataCfg)},
        {OP::RoundFactorG, typeid(ProRoundFactorGCfg)},
        {OP::FieldShapeData, typeid(ProFieldShapeDataCfg)},
        {OP::TargetData, typeid(ProTargetDataCfg)},
        {OP::TargetShape, typeid(ProTargetShapeCfg)},
        {OP::TargetEffect, typeid(ProTargetEffectCfg)},
        {OP::TargetGroup, typeid(ProTargetGroupCfg)},
        {OP::TargetScore, typeid(ProTargetScore)},
        {OP::ChallengeData, typeid(ProChallengeData)},
        {OP::BowCfg, typeid(ProBowCfg)},
        {OP::CrossFireCfg, typeid(ProCrosshairCfg)},
        {OP::ArrowCfg, typeid(ProArrowCfg)},
        {OP::ItemEffect, typeid(ProItemEffect)},
        {OP::SoundData, typeid(ProSoundCfg)},
    };
    return table;
}

} // namespace Tarvo::Protobuf
