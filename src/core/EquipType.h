#pragma once
// The four kinds of the player's equipment. The data layer names the same
// type as Tarvo::Data::EquipType.

#include <cstdint>

namespace Tarvo {

enum class EquipType : int32_t { Arm = 0, Bow = 1, Arrow = 2, Crosshair = 3 };

// "Arm", "Bow", "Arrow", "Crosshair"; "unknown" for any other value.
constexpr const char* EquipTypeName(EquipType kind) {
    switch (kind) {
    case EquipType::Arm:
        return "Arm";
    case EquipType::Bow:
        return "Bow";
    case EquipType::Arrow:
        return "Arrow";
    case EquipType::Crosshair:
        return "Crosshair";
    }
    return "unknown";
}

} // namespace Tarvo
