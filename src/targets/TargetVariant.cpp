/*
 * Reads the variant afresh on each call, after checking that the data core exists.
 */
#include "src/targets/TargetVariant.h"

#include "src/core/Singleton.h"
#include "src/data/DataCore.h"

Tarvo::Data::ABVersion* TargetVariant::mGroup() {
    if (!Singleton<Tarvo::Data::DataCore>::HasInstance())
        return nullptr;
    return Tarvo::Data::DataCore::Instance()->abVer();
}
