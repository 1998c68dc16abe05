#pragma once
// Base of every configuration row and family message, the row kinds, and the
// family interface through which a table takes its rows.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace Tarvo::Protobuf {

enum class OP : std::uint8_t {
    FieldData = 0,
    RoundFactorG = 1,
    FieldShapeData = 2,
    TargetData = 3,
    TargetShape = 4,
    TargetEffect = 5,
    TargetGroup = 6,
    TargetScore = 7,
    ChallengeData = 8,
    BowCfg = 9,
    CrossFireCfg = 10,
    ArrowCfg = 11,
    ArmCfg = 12,
    ItemEffect = 13,
    SoundData = 14,
};

class ProConfig {
public:
    ProConfig() = default;
    virtual ~ProConfig() = default;
    ProConfig(const ProConfig&) = default;
    ProConfig& operator=(const ProConfig&) = default;

    // The row's key in a keyed table; 0 for the base and the families.
    virtual std::int32_t Key() const { return 0; }

    // Row kind to row class, for every kind read from a table file.
    static const std::map<OP, std::type_index>& Table();

    OP op = OP::FieldData;
};

using ProConfigList = std::vector<std::shared_ptr<ProConfig>>;

class IElement {
public:
    virtual ~IElement() = default;
    // The family's rows, the same row objects as in `F`; absent when `F` is.
    virtual std::optional<ProConfigList> getElement() const = 0;
};

// A family message: nothing but the list of its rows.
template <class Row> class ProFamily : public ProConfig, public IElement {
public:
    using RowType = Row;

    std::optional<ProConfigList> getElement() const override {
        if (!F)
            return std::nullopt;
        return ProConfigList(F->begin(), F->end());
    }

    std::optional<std::vector<std::shared_ptr<Row>>> F;
};

enum class Enum_ConstraintType : std::int32_t { Time = 1, Count = 2, TimeRound = 3 };
enum class Enum_RewardType : std::int32_t { None = 0, GiftBox = 1, Code = 2 };
enum class Enum_EffectType : std::int32_t {
    none = 0,
    ReduceWind = 1,
    Zoom = 2,
    WinnerBonus = 3,
    CheerUpBonus = 4,
    WindBreak = 5,
    BringTargetClose = 6,
    Power = 7,
    AimingSpeed = 8,
    Max = 9,
};
enum class Enum_EffectDuration : std::int32_t { Play = 1, Turn = 2, Result = 3, Max = 4 };

} // namespace Tarvo::Protobuf
