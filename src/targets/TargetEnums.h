#pragma once
// The small vocabularies of a target: the attribute bits of its row, the
// states its animations play, the moments its effects play at, what happens
// when it dies and how far its distance limit reaches. Each has a table of
// enumerator names, so log lines and clip states can name them.

#include <cstdint>
#include <optional>
#include <string_view>

// Bit flags of a target row's Attrib word.
enum class TargetAttribs : int32_t {
    ExistAlways = 0,       // the whole word 0: alive and shown at every activation, immortal
    ExistByRound = 1,      // the whole word 1: dead and hidden at every activation
    DeadNextRound = 2,     // a hit costs a life
    IsPenetrative = 4,     // arrows pass through; hidden after its death clip
    RebornNextRound = 8,   // an activation brings a dead target back with full lives
    Limit_Distance_1 = 16, // distance limit Short_1
    Limit_Distance_2 = 32, // distance limit Short_2
    Limit_Distance_3 = 48, // distance limit Short_3
    ShowRandomOne = 64,    // joins its round's random pool
    AutoPlay = 128,        // the whole word 128: the control clip plays by itself
};

// The states of a target's animations; the name is also the clip state played.
enum class TargetObjAniState : int32_t {
    idle = 0,
    reaction = 1,
    hit = 2,
    death = 3,
    wait = 4,
    explorsion = 5
};

// The moments at which a target plays effects and sounds.
enum class TargetEffStatus : int32_t { Active = 0, Hit = 1, HitBase = 2, Death = 3 };

// What a target's death sets off (a row's DieRule).
enum class TargetDieAttribs : int32_t {
    Do_Nothing = 0,
    ImmediatelyReborn = 1,
    NextRoundReborn = 2,
    NextAlways = 4
};

// How far a target's distance limit reaches.
enum class TargetDistanceLimit : int32_t { None = 0, Short_1 = 1, Short_2 = 2, Short_3 = 3 };

// Name <-> value of each vocabulary; an unknown value has no name (""), an
// unknown name no value.
struct TargetEnumNames {
    static std::string_view name(TargetAttribs v);
    static std::string_view name(TargetObjAniState v);
    static std::string_view name(TargetEffStatus v);
    static std::string_view name(TargetDieAttribs v);
    static std::optional<TargetAttribs> attribFromName(std::string_view n);
    static std::optional<TargetObjAniState> aniStateFromName(std::string_view n);
    static std::optional<TargetEffStatus> effStatusFromName(std::string_view n);
    static std::optional<TargetDieAttribs> dieAttribFromName(std::string_view n);
};

class TargetAttriExt {
public:
    // True when every bit of `test` is set in `flag`.
    static constexpr bool check(int32_t flag, int32_t test) { return (flag & test) == test; }
    static constexpr bool check(int32_t flag, TargetAttribs test) {
        return check(flag, static_cast<int32_t>(test));
    }
};
