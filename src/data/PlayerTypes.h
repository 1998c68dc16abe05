#pragma once
// The small value types shared by the player's data, the shooter and the
// screens.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "src/core/EquipType.h"

namespace Tarvo::Data {

enum class Hand : int32_t { LeftHand = 0, RightHand = 1 };
enum class GameMode : int32_t { Watch = 0, Play = 1 };
enum class WinOrLose : int32_t { Win = 0, Lose = 1 };
// The medal of a match, lowest to highest.
enum class ShootPhase : uint8_t { None = 0, Fail = 1, Copper = 2, Silver = 3, Gold = 4, Crown = 5 };
// Defined with the equipment loaders in the core.
using Tarvo::EquipType;

inline constexpr std::array<std::pair<Hand, const char*>, 2> kHandNames{
    {{Hand::LeftHand, "LeftHand"}, {Hand::RightHand, "RightHand"}}};

// The medal's name as the log writes it ("Copper").
inline constexpr const char* phaseName(ShootPhase phase) {
    constexpr std::array<const char*, 6> names{"None", "Fail", "Copper", "Silver", "Gold", "Crown"};
    const auto i = static_cast<std::size_t>(phase);
    return i < names.size() ? names[i] : "None";
}

// The best medal won on one level.
struct MedalData {
    int32_t ID = 0;
    int16_t Medal = 0;
    friend bool operator==(const MedalData&, const MedalData&) = default;
};

} // namespace Tarvo::Data
