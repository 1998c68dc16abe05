/*
 * Translates the target enumerations to and from their enumerator names. Each enumeration has one
 * constant table of value and name pairs, and two templates search it in either direction, so both
 * directions agree by construction. The public functions only choose the table by argument type. A
 * new enumerator needs a row here, or it has no name and cannot be found by one.
 */
#include "src/targets/TargetEnums.h"

#include <array>
#include <utility>

namespace {

// Compares whole values, not bits: 48 gives "Limit_Distance_3", but a mixed word such as 6 (2 + 4)
// matches no row and gives "". The returned view points into a string literal, so it stays valid
// for the whole run.
template <typename E, std::size_t N>
std::string_view nameIn(const std::array<std::pair<E, std::string_view>, N>& table, E v) {
    for (const auto& [value, name] : table)
        if (value == v)
            return name;
    return {};
}

// The match is exact and case-sensitive: "idle" is found, "Idle" gives nullopt.
template <typename E, std::size_t N>
std::optional<E> valueIn(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view n) {
    for (const auto& [value, name] : table)
        if (name == n)
            return value;
    return std::nullopt;
}

// The size has to equal the number of rows. A larger one would add entries of value 0 with the
// name "", and a search for "" would then succeed instead of giving nullopt.
constexpr std::array<std::pair<TargetAttribs, std::string_view>, 10> kAttribs{{
    {TargetAttribs::ExistAlways, "ExistAlways"},
    {TargetAttribs::ExistByRound, "ExistByRound"},
    {TargetAttribs::DeadNextRound, "DeadNextRound"},
    {TargetAttribs::IsPenetrative, "IsPenetrative"},
    {TargetAttribs::RebornNextRound, "RebornNextRound"},
    {TargetAttribs::Limit_Distance_1, "Limit_Distance_1"},
    {TargetAttribs::Limit_Distance_2, "Limit_Distance_2"},
    {TargetAttribs::Limit_Distance_3, "Limit_Distance_3"},
    {TargetAttribs::ShowRandomOne, "ShowRandomOne"},
    {TargetAttribs::AutoPlay, "AutoPlay"},
}};

// Keep the spelling of these names, "explorsion" included, since the name is also the clip state
// that gets played.
constexpr std::array<std::pair<TargetObjAniState, std::string_view>, 6> kAniStates{{
    {TargetObjAniState::idle, "idle"},
    {TargetObjAniState::reaction, "reaction"},
    {TargetObjAniState::hit, "hit"},
    {TargetObjAniState::death, "death"},
    {TargetObjAniState::wait, "wait"},
    {TargetObjAniState::explorsion, "explorsion"},
}};

constexpr std::array<std::pair<TargetEffStatus, std::string_view>, 4> kEffStatus{{
    {TargetEffStatus::Active, "Active"},
    {TargetEffStatus::Hit, "Hit"},
    {TargetEffStatus::HitBase, "HitBase"},
    {TargetEffStatus::Death, "Death"},
}};

// The values jump from 2 to 4, so 3 has no name.
constexpr std::array<std::pair<TargetDieAttribs, std::string_view>, 4> kDieAttribs{{
    {TargetDieAttribs::Do_Nothing, "Do_Nothing"},
    {TargetDieAttribs::ImmediatelyReborn, "ImmediatelyReborn"},
    {TargetDieAttribs::NextRoundReborn, "NextRoundReborn"},
    {TargetDieAttribs::NextAlways, "NextAlways"},
}};

} // namespace

std::string_view TargetEnumNames::name(TargetAttribs v) {
    return nameIn(kAttribs, v);
}
std::string_view TargetEnumNames::name(TargetObjAniState v) {
    return nameIn(kAniStates, v);
}
std::string_view TargetEnumNames::name(TargetEffStatus v) {
    return nameIn(kEffStatus, v);
}
std::string_view TargetEnumNames::name(TargetDieAttribs v) {
    return nameIn(kDieAttribs, v);
}

std::optional<TargetAttribs> TargetEnumNames::attribFromName(std::string_view n) {
    return valueIn(kAttribs, n);
}
std::optional<TargetObjAniState> TargetEnumNames::aniStateFromName(std::string_view n) {
    return valueIn(kAniStates, n);
}
std::optional<TargetEffStatus> TargetEnumNames::effStatusFromName(std::string_view n) {
    return valueIn(kEffStatus, n);
}
std::optional<TargetDieAttribs> TargetEnumNames::dieAttribFromName(std::string_view n) {
    return valueIn(kDieAttribs, n);
}
