#include "src/services/ABGroup.h"

#include "src/core/Core.h"
#include "src/data/DataCore.h"

namespace {
Tarvo::Data::ABVersion* runningVariant() {
    Tarvo::Data::DataCore* dc = TarvoCore::Core::DCore;
    return dc ? dc->abVer() : nullptr;
}
} // namespace

Tarvo::Data::ABVersion* ABGroup::mGroup() const {
    return runningVariant();
}

Tarvo::Data::ABVersion* ABGroupVexa::mGroup() const {
    return runningVariant();
}
