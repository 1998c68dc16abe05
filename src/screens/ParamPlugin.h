#pragma once
// What the shop's decision button acts on: the item shown and its state
// (equipped, owned, or still to be bought for `currency` gold).

#include <cstdint>

#include "engine/scene/Component.h"
#include "src/core/EquipType.h"

enum class VisionState : int32_t { Default = 0, Equipping = 1, Own = 2, CanBuy = 3 };

class ParamPlugin : public engine::Behaviour {
public:
    VisionState visionState = VisionState::Default;
    int32_t equipId = 0;
    Tarvo::EquipType equipType = Tarvo::EquipType::Bow;
    int32_t currency = 0;
};
