#pragma once
// Write and read routines of the configuration messages. A write routine
// writes the fields of one message (the caller frames it as a sub-item when
// it is nested); a read routine reads the current message to its end into the
// given instance, creating it when there is none.

#include <memory>

#include "src/data/proto/ProConfig.h"
#include "src/data/proto/ProConfigFamilies.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/data/proto/ProtoReader.h"
#include "src/data/proto/ProtoWriter.h"

namespace Tarvo::Protobuf::routines {

#define TARVO_PROTO_ROUTINES(Class)                                                                          \
    void write(ProtoWriter& w, const Class& v);                                                              \
    std::shared_ptr<Class> read(ProtoReader& r, std::shared_ptr<Class> v);

TARVO_PROTO_ROUTINES(ProConfig)
TARVO_PROTO_ROUTINES(ProFieldDataCfg)
TARVO_PROTO_ROUTINES(ProRoundFactorGCfg)
TARVO_PROTO_ROUTINES(ProFieldShapeDataCfg)
TARVO_PROTO_ROUTINES(ProTargetDataCfg)
TARVO_PROTO_ROUTINES(ProTargetShapeCfg)
TARVO_PROTO_ROUTINES(ProTargetEffectCfg)
TARVO_PROTO_ROUTINES(ProSoundCfg)
TARVO_PROTO_ROUTINES(ProTargetGroupCfg)
TARVO_PROTO_ROUTINES(ProTargetScore)
TARVO_PROTO_ROUTINES(ProChallengeData)
TARVO_PROTO_ROUTINES(ProBowCfg)
TARVO_PROTO_ROUTINES(ProCrosshairCfg)
TARVO_PROTO_ROUTINES(ProArrowCfg)
TARVO_PROTO_ROUTINES(ProItemEffect)

TARVO_PROTO_ROUTINES(ProFieldDataFamliy)
TARVO_PROTO_ROUTINES(ProRoundFactorGFamliy)
TARVO_PROTO_ROUTINES(ProFieldShapeFamliy)
TARVO_PROTO_ROUTINES(ProTargetDataFamily)
TARVO_PROTO_ROUTINES(ProTargetShapeFamily)
TARVO_PROTO_ROUTINES(ProTargetEffectFamily)
TARVO_PROTO_ROUTINES(ProSoundFamily)
TARVO_PROTO_ROUTINES(ProTarGroupFamily)
TARVO_PROTO_ROUTINES(ProTargetScoreFamily)
TARVO_PROTO_ROUTINES(ProChallengeDataFamilly)
TARVO_PROTO_ROUTINES(ProBowFamilly)
TARVO_PROTO_ROUTINES(ProCrossFireFamilly)
TARVO_PROTO_ROUTINES(ProArrowCfgFamilly)
TARVO_PROTO_ROUTINES(ProItemEffFamilly)

#undef TARVO_PROTO_ROUTINES

// Member ranges of the configuration enumerations, for the standalone forms.
namespace members {
inline constexpr std::int32_t OP_lo = 0, OP_hi = 14;
inline constexpr std::int32_t ConstraintType_lo = 1, ConstraintType_hi = 3;
inline constexpr std::int32_t RewardType_lo = 0, RewardType_hi = 2;
inline constexpr std::int32_t EffectType_lo = 0, EffectType_hi = 9;
inline constexpr std::int32_t EffectDuration_lo = 1, EffectDuration_hi = 4;
} // namespace members

} // namespace Tarvo::Protobuf::routines
