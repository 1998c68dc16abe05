/*
 * Checks that the tables agree with each other and with what the game expects of them: level
 * numbering, ids that point into other tables, a new player's equipment, item effects and shown
 * texts. checkTables runs these passes one after another, and a pass does not depend on what an
 * earlier one found. A broken row is reported and the pass goes on, so one run can list many
 * errors. The small parsers split, whole and unset at the top also serve the other rule families.
 */
#include <algorithm>
#include <charconv>
#include <set>

#include "src/data/LocalUserManager.h"
#include "src/data/PlayerProxy.h"
#include "tools/contentcheck/Rules.h"

namespace tools::contentcheck {

using Tarvo::Protobuf::Enum_ConstraintType;
using Tarvo::Protobuf::Enum_EffectType;
using Tarvo::Protobuf::Enum_RewardType;

// The ids are written out here, not read from the classes named below, so when one of those
// changes its id this list must change too.
const std::vector<int32_t>& usedTextIds() {
    // Tarvo::Data::StringProxy::StringEnum::Login, TouchTipsManager::kTipText,
    // GameQuitView::kDescText, the rating question, the quit-game question,
    // NetworkTipView::kTitleText.
    static const std::vector<int32_t> ids = {1, 3, 1093, 1094, 1100, 1112};
    return ids;
}

// Gives one piece more than there are separators, so the result is never empty: "" gives one empty
// piece. The table rules test unset first, as an empty cell would otherwise reach them as one bad
// piece.
std::vector<std::string> split(std::string_view text, char sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(sep, from);
        out.emplace_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return out;
        // After a separator at the very end, from equals the text's size, which substr still
        // accepts: "3," gives "3" and "".
        from = at + 1;
    }
}

std::optional<int32_t> whole(std::string_view text) {
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars succeeds on a leading number and stops at the first character that does not fit,
    // so "12a" reads as 12 and only the test on end refuses it. A minus sign is accepted, a
    // leading plus or space is not, and a value outside int32_t sets ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return v;
}

// The match is exact: "None" or " none" counts as a real value.
bool unset(const std::optional<std::string>& text) {
    return !text || text->empty() || *text == "none";
}

namespace {

constexpr const char* kChallenge = "ChallengeData.cfg";
constexpr const char* kField = "FieldData.cfg";
constexpr const char* kRoundFactor = "RoundFactorGroup.cfg";
constexpr const char* kTargetGroup = "TargetGroup.cfg";
constexpr const char* kTarget = "TargetData.cfg";

// IDs 1..N in table order: the map places a level by its id.
void challengeOrder(const Content& c, Report& report) {
    int32_t expected = 1;
    for (const auto& [id, row] : c.tables.challenge.instance) {
        if (id != expected)
            report.error(Report::row(kChallenge, id, "ID"),
                         "expected " + std::to_string(expected) +
                             ": the levels are numbered 1..N in table order");
        // Counts on from the id found, not from the one expected, so a gap does not mark every
        // later row: 1, 2, 4, 5 gives a single error, at 4.
        expected = id + 1;
    }
}

// Returns at the first fault, so a level gets at most one error for this field.
void condition(const Tarvo::Protobuf::ProChallengeData& row, Report& report) {
    const auto where = Report::row(kChallenge, row.ID, "Condition");
    if (unset(row.Condition)) {
        report.error(where, "missing: three or four ascending thresholds are expected");
        return;
    }
    const auto parts = split(*row.Condition, '#');
    if (parts.size() != 3 && parts.size() != 4) {
        report.error(where, "\"" + *row.Condition + "\" has " + std::to_string(parts.size()) +
                                " parts: three or four ascending thresholds are expected");
        return;
    }
    std::optional<int32_t> last;
    for (const std::string& p : parts) {
        const auto v = whole(p);
        if (!v) {
            report.error(where, "\"" + p + "\" is no whole number");
            return;
        }
        // Equal neighbours are refused too: "10#20#20" fails at the third part. On the first part
        // last is still empty and there is nothing to compare with.
        if (last && *v <= *last) {
            report.error(where, "\"" + *row.Condition + "\" does not ascend");
            return;
        }
        last = v;
    }
}

// The target groups a round factor row names ("3" or "3,4": one picked at random).
void roundTargets(const Content& c, const Tarvo::Protobuf::ProRoundFactorGCfg& row, Report& report) {
    if (unset(row.TargetGroupID))
        return;
    // Pieces are not trimmed: "3,4" names groups 3 and 4, but the second piece of "3, 4" is " 4",
    // which whole refuses. A bad piece does not keep the later ones from being checked.
    for (const std::string& g : split(*row.TargetGroupID, ',')) {
        const auto id = whole(g);
        if (!id)
            report.error(Report::row(kRoundFactor, row.ID, "TargetGroupID"), "\"" + g + "\" is no group id");
        else if (!c.tables.targetGroup.getByGroup(*id))
            report.error(Report::row(kRoundFactor, row.ID, "TargetGroupID"),
                         "no target group " + std::to_string(*id) + " in TargetGroup.cfg");
    }
}

// Follows ids from table to table: level to field and reward bow, field to shape and round factor
// group, round factor to target groups, target group to target, and target to its reborn row and
// children.
void links(const Content& c, Report& report) {
    const Tables& t = c.tables;
    for (const auto& [id, row] : t.challenge.instance) {
        const auto field = t.field.get(row->FieldID);
        if (!field)
            report.error(Report::row(kChallenge, id, "FieldID"),
                         "no row " + std::to_string(row->FieldID) + " in FieldData.cfg");
        if (row->ConstraintValue <= 0)
            report.error(Report::row(kChallenge, id, "ConstraintValue"), "must be greater than 0");
        condition(*row, report);
        // The bow is looked up only when the level has a reward type other than None; a RewardBow
        // of 0 needs no row.
        if (row->RewardType != Enum_RewardType::None && row->RewardBow != 0 && !t.bow.get(row->RewardBow))
            report.error(Report::row(kChallenge, id, "RewardBow"),
                         "no row " + std::to_string(row->RewardBow) + " in Bow.cfg");
    }
    for (const auto& [id, row] : t.field.instance) {
        if (!t.shape.get(row->FieldShapeID))
            report.error(Report::row(kField, id, "FieldShapeID"),
                         "no row " + std::to_string(row->FieldShapeID) + " in FieldShapeData.cfg");
        if (!t.roundFactor.getGroup(row->RoundFactorGroupID))
            report.error(Report::row(kField, id, "RoundFactorGroupID"),
                         "no round factor group " + std::to_string(row->RoundFactorGroupID) +
                             " in RoundFactorGroup.cfg");
    }
    // Each group's rounds are numbered from 0 without a gap.
    std::map<int32_t, std::set<int32_t>> rounds;
    for (const auto& [id, row] : t.roundFactor.instance) {
        // The set sorts the rounds and folds repeats, so a group's rows may stand in any order and
        // two rows for the same round count once. The gap test below needs that order.
        rounds[row->GroupID].insert(row->Round);
        roundTargets(c, *row, report);
    }
    for (const auto& [group, numbers] : rounds) {
        int32_t expected = 0;
        for (int32_t r : numbers) {
            // Rounds 0, 1, 3 stop at 3 while 2 is expected, so round 2 is reported. The break
            // keeps it to one error per group, since the numbers after a gap would no longer match
            // the count either.
            if (r != expected) {
                report.error(Report::in(kRoundFactor, "group " + std::to_string(group)),
                             "round " + std::to_string(expected) + " is missing: rounds are numbered from 0");
                break;
            }
            ++expected;
        }
    }
    for (const auto& [id, row] : t.targetGroup.instance)
        if (!t.target.get(row->TargetID))
            report.error(Report::row(kTargetGroup, id, "TargetID"),
                         "no row " + std::to_string(row->TargetID) + " in TargetData.cfg");
    for (const auto& [id, row] : t.target.instance) {
        // Only a positive ReID is a link, the same limit that rebornChains uses to follow it.
        if (row->ReID > 0 && !t.target.get(row->ReID))
            report.error(Report::row(kTarget, id, "ReID"), "no row " + std::to_string(row->ReID));
        // "7#8" names two children. A piece that is no number and a number without a row get the
        // same message, which quotes the piece as written.
        if (!unset(row->Child))
            for (const std::string& piece : split(*row->Child, '#')) {
                const auto child = whole(piece);
                if (!child || !t.target.get(*child))
                    report.error(Report::row(kTarget, id, "Child"), "no row \"" + piece + "\"");
            }
    }
}

// What a new player holds, and an arrow for every bow that carries its own.
void equipment(const Content& c, Report& report) {
    // The starting equipment comes from makeDefaultValue, not from a list kept here, so the check
    // follows any change to those defaults.
    Tarvo::Data::LocalUser fresh;
    Tarvo::Data::LocalUserManager::makeDefaultValue(fresh);
    const Tables& t = c.tables;
    // A list that was left unset is read as empty and gives nothing to check; the same holds for
    // the arrows and crosshairs below.
    for (int32_t id : fresh.owned_bow.value_or(std::vector<int32_t>{}))
        if (!t.bow.get(id))
            report.error(Report::row("Bow.cfg", id), "missing: a new player holds this bow");
    for (int32_t id : fresh.owned_Arrow.value_or(std::vector<int32_t>{}))
        if (!t.arrow.get(id))
            report.error(Report::row("Arrow.cfg", id), "missing: a new player holds this arrow");
    for (int32_t id : fresh.owned_cross_hair.value_or(std::vector<int32_t>{}))
        if (!t.crosshair.get(id))
            report.error(Report::row("Crosshair.cfg", id), "missing: a new player holds this crosshair");
    // The arrow is looked up under the bow's own id. Bows below kArrowBowThreshold need no arrow
    // row of that id.
    for (const auto& [id, row] : t.bow.instance)
        if (id >= Tarvo::Data::PlayerProxy::kArrowBowThreshold && !t.arrow.get(id))
            report.error(Report::row("Arrow.cfg", id),
                         "missing: bow " + std::to_string(id) + " carries its own arrow");
}

void itemEffects(const Content& c, Report& report) {
    // The effect types a match reads from the player's equipment.
    const std::pair<Enum_EffectType, const char*> read[] = {{Enum_EffectType::ReduceWind, "ReduceWind"},
                                                            {Enum_EffectType::Zoom, "Zoom"},
                                                            {Enum_EffectType::Power, "Power"},
                                                            {Enum_EffectType::AimingSpeed, "AimingSpeed"}};
    // One row of a type is enough; the name beside each type is there for the message.
    for (const auto& [type, name] : read)
        if (!c.tables.itemEffect.first(type))
            report.error(Report::in("ItemEffect.cfg"), std::string("no row of effect type ") + name);
    if (!c.tables.aimParam.defaultParam())
        report.error(Report::row("AimParam.cfg", 1), "missing: the aim parameters of every match");
}

void texts(const Content& c, Report& report) {
    // With no text table loaded the loop below has nothing to run over and would report nothing,
    // so this case needs its own error.
    if (c.tables.texts.empty())
        report.error(Report::in("text/text_English.cfg"), "missing");
    for (const auto& [file, table] : c.tables.texts)
        for (int32_t id : usedTextIds())
            if (!table->instance.contains(id))
                report.error(Report::row("text/" + file, id), "missing: the game shows this text");
}

} // namespace

void checkTables(const Content& c, Report& report) {
    challengeOrder(c, report);
    links(c, report);
    equipment(c, report);
    itemEffects(c, report);
    texts(c, report);
}

} // namespace tools::contentcheck
