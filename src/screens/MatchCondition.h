#pragma once
// A challenge's score thresholds ("10#20#30" or "10#20#30#40": copper,
// silver, gold and the crown) and the grading of a match against them.
//
// An entry that is no whole number counts 0 where the whole list is read
// (grading, the display) and leaves the top threshold unmet where only the
// last entry is read (the end of a match at the top). A list of fewer than
// three entries is a configuration error: its missing thresholds are never
// reached (no medal, no crown), so the top, gold, is unreachable and only
// the match's limit ends it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/data/PlayerTypes.h"

namespace Screens {

class MatchCondition {
public:
    static constexpr std::size_t kCopper = 0, kSilver = 1, kGold = 2, kCrown = 3;

    // Reads the text; "", "none" and no text give an empty condition.
    static MatchCondition parse(const std::optional<std::string>& text);

    bool empty() const { return entries_.empty(); }
    // At least the three medals.
    bool complete() const { return entries_.size() >= 3; }
    bool hasCrown() const { return entries_.size() >= 4; }
    std::size_t size() const { return entries_.size(); }

    // The threshold as the whole list reads it (0 when it does not parse), or -1 when missing.
    int32_t threshold(std::size_t index) const;
    // The top threshold (the crown, else gold) when it parses; none when it does not or is missing.
    std::optional<int32_t> top() const;
    // The copper threshold when it is a whole number (the continue video's preload test).
    std::optional<int32_t> copperIfWhole() const;

private:
    std::vector<std::optional<int32_t>> entries_;
};

struct MatchGrade {
    Tarvo::Data::ShootPhase phase = Tarvo::Data::ShootPhase::Fail;
    Tarvo::Data::WinOrLose winLose = Tarvo::Data::WinOrLose::Lose;
    int32_t tierGold = 0; // a crown pays none
};

// The medal a score earns, first match from the crown down (score >= threshold);
// the challenge's gold for each tier.
MatchGrade gradeMatch(const MatchCondition& condition, int32_t score, int32_t goldGold, int32_t silverGold,
                      int32_t copperGold);

} // namespace Screens
