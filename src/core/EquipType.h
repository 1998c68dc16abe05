#pragma once
// The four kinds of the player's equipment. The data layer names the same
// type as Tarvo::Data::EquipType.

#include <cstdint>

namespace Tarvo {

enum class EquipType : int32_t { Arm = 0, Bow = 1, Arrow = 2, Crosshair = 3 };

} // namespace Tarvo
