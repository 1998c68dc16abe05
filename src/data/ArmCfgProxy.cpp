#include "src/data/ArmCfgProxy.h"

#include <memory>

namespace Tarvo::Data {

namespace {

std::shared_ptr<Protobuf::ProArmCfg> arm(int32_t id, int32_t buy) {
    auto row = std::make_shared<Protobuf::ProArmCfg>();
    row->op = Protobuf::OP::ArmCfg;
    row->ID = id;
    row->ResourceName = "Arm";
    row->BowNodeName = "weapon_mount";
    row->Buy = buy;
    return row;
}

} // namespace

bool ArmCfgProxy::loadFromConfig() {
    instance.set(1, arm(1, 0));
    instance.set(2, arm(2, 500000));
    return true;
}

} // namespace Tarvo::Data
