#include "src/targets/Treasure.h"

#include "engine/scene/FieldArchive.h"
#include "src/data/ABVersion.h"
#include "src/targets/TargetObject.h"

void TreasureTarget::serialize(engine::FieldArchive& ar) {
    ar("tType", tType)("reward", reward)("gExplorePs", gExplorePs)("rootTrans", rootTrans);
}

bool TreasureManager::enable() const {
    Tarvo::Data::ABVersion* ab = mGroup();
    return ab && ab->Capital();
}

void TreasureManager::init(const std::shared_ptr<TargetObject>& goTreasure) {
    if (!goTreasure || !goTreasure->m_objShape)
        return;
    TreasureTarget* t = goTreasure->m_objShape->findInChildren<TreasureTarget>(true);
    if (!t)
        return;
    t->tarObj = goTreasure;
    vexaTreasureObjects[t->tType] = engine::Ref<TreasureTarget>(t);
}

void TreasureManager::initData(int32_t nearZ, int32_t farZ, RandomGenerator* globalRandom) {
    minZ = nearZ;
    maxZ = farZ;
    random = globalRandom;
    receivedTimes.clear();
    _gainGod = 0;
}
