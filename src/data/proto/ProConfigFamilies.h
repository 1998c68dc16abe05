#pragma once
// The family messages: each is the whole content of one table file.

#include <cstdint>
#include <memory>

#include "src/data/proto/ProConfig.h"
#include "src/data/proto/ProConfigRows.h"

namespace Tarvo::Protobuf {

class ProFieldDataFamliy : public ProFamily<ProFieldDataCfg> {};
class ProRoundFactorGFamliy : public ProFamily<ProRoundFactorGCfg> {};
class ProFieldShapeFamliy : public ProFamily<ProFieldShapeDataCfg> {};
class ProTargetDataFamily : public ProFamily<ProTargetDataCfg> {};
class ProTargetShapeFamily : public ProFamily<ProTargetShapeCfg> {};
class ProTargetEffectFamily : public ProFamily<ProTargetEffectCfg> {};
class ProSoundFamily : public ProFamily<ProSoundCfg> {};
class ProTarGroupFamily : public ProFamily<ProTargetGroupCfg> {};
class ProTargetScoreFamily : public ProFamily<ProTargetScore> {};
class ProChallengeDataFamilly : public ProFamily<ProChallengeData> {};
class ProBowFamilly : public ProFamily<ProBowCfg> {};
class ProCrossFireFamilly : public ProFamily<ProCrosshairCfg> {};
class ProArrowCfgFamilly : public ProFamily<ProArrowCfg> {};
class ProItemEffFamilly : public ProFamily<ProItemEffect> {};

// The arm table, filled in code: newContainer gives it room, addElement fills it.
class ProArmCfgFamilly : public ProFamily<ProArmCfg> {
public:
    // Replaces F with `capacity` empty slots and restarts the count.
    virtual void newContainer(std::int32_t capacity);
    // Stores an arm row in the next slot; anything else is ignored.
    virtual void addElement(const std::shared_ptr<ProConfig>& one);

    std::int32_t idx = 0;
};

} // namespace Tarvo::Protobuf
