/*
 * Splits the threshold text at each '#' into entries, keeping a failed entry as none so that
 * positions still line up with the medals, and grades a score by testing the tiers from the crown
 * down.
 */
#include "src/screens/MatchCondition.h"

#include <charconv>
#include <string_view>

#include "src/data/CommonDefines.h"

namespace Screens {

namespace {

std::optional<int32_t> wholeNumber(std::string_view s) {
    int32_t v = 0;
    const char* end = s.data() + s.size();
    // from_chars takes no leading plus, so it is skipped. Text left over ("12a") or a value too
    // large for 32 bits gives none.
    const auto [ptr, ec] = std::from_chars(s.data() + (!s.empty() && s.front() == '+'), end, v);
    if (ec != std::errc() || ptr != end || s.empty())
        return std::nullopt;
    return v;
}

} // namespace

MatchCondition MatchCondition::parse(const std::optional<std::string>& text) {
    MatchCondition c;
    if (Tarvo::Data::CommonDefines::IsEmptyString(text))
        return c;
    std::string_view rest(*text);
    for (;;) {
        const std::size_t hash = rest.find('#');
        c.entries_.push_back(wholeNumber(rest.substr(0, hash)));
        if (hash == std::string_view::npos)
            break;
        rest.remove_prefix(hash + 1);
    }
    return c;
}

int32_t MatchCondition::threshold(std::size_t index) const {
    return index < entries_.size() ? entries_[index].value_or(0) : -1;
}

std::optional<int32_t> MatchCondition::top() const {
    // complete() also keeps back() off an empty list.
    if (!complete())
        return std::nullopt;
    return entries_.back();
}

std::optional<int32_t> MatchCondition::copperIfWhole() const {
    return entries_.empty() ? std::nullopt : entries_.front();
}

MatchGrade gradeMatch(const MatchCondition& c, int32_t score, int32_t goldGold, int32_t silverGold,
                      int32_t copperGold) {
    using Tarvo::Data::ShootPhase;
    using Tarvo::Data::WinOrLose;
    // The size test must come first: threshold gives -1 for a missing entry, which a score of 0
    // would reach. With "10#20#30" and 25, crown and gold fail and silver, 20, is met.
    const auto reached = [&](std::size_t i) { return i < c.size() && score >= c.threshold(i); };
    if (c.hasCrown() && reached(MatchCondition::kCrown))
        return {ShootPhase::Crown, WinOrLose::Win, 0};
    if (reached(MatchCondition::kGold))
        return {ShootPhase::Gold, WinOrLose::Win, goldGold};
    if (reached(MatchCondition::kSilver))
        return {ShootPhase::Silver, WinOrLose::Win, silverGold};
    if (reached(MatchCondition::kCopper))
        return {ShootPhase::Copper, WinOrLose::Win, copperGold};
    return {ShootPhase::Fail, WinOrLose::Lose, 0};
}

} // namespace Screens
