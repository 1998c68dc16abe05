#pragma once
// The small shared vocabulary of the data layer: the empty-text test, the
// names of hit materials and hit types, and the two tables of score
// announcements.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/services/SoundEnum.h"

// What an arrow hit, named after the tag of the object that was hit.
enum class EnvMaterials : int32_t {
    None = 0,
    grass = 1,
    rock = 2,
    wood = 3,
    metal = 4,
    concrete = 5,
    sand = 6,
    cloth = 7,
    brick = 8,
    miss = 9,
    treasure_gold = 10,
    treasure_cash = 11,
    bomb = 12,
    shield = 13,
    Max = 14, // count, never a result
};

// What kind of object was hit, named after its physics layer.
enum class HitObjectType : int32_t { None = 0, Ground = 1, Wall = 2, Target = 3, Max = 4 };

namespace Tarvo::Data {

class CommonDefines {
public:
    CommonDefines() = delete;

    static constexpr int kScoreSounds = 31;
    using ScoreSounds = std::array<SoundEnum, kScoreSounds>;

    // Indexed by a score from 0 to 30: the spoken number.
    static const ScoreSounds SOUND_SCORE_SE;
    // Indexed by a score from 0 to 30: the spoken "n points" (plain numbers
    // from 21 to 29).
    static const ScoreSounds SOUND_POINTSCORE_SE;

    // True when data is none, empty or exactly "none".
    static bool IsEmptyString(const std::optional<std::string>& data);
    static bool IsEmptyString(std::string_view data);

    // The material among grass..shield whose name equals mTag exactly; None otherwise.
    static EnvMaterials getMaterial(const std::optional<std::string>& mTag);
    // The hit type among None..Target whose name equals mLayer exactly; None otherwise.
    static HitObjectType getHitType(const std::optional<std::string>& mLayer);
    // The names those two read; "?" for a value outside the enumeration.
    static const char* materialName(EnvMaterials m);
    static const char* hitTypeName(HitObjectType t);
};

} // namespace Tarvo::Data
