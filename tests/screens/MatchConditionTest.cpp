/*
 * Checks how a "#"-separated condition text becomes medal thresholds, and how a score is graded
 * against them. Both tests run a table of cases, and the second passes the parsed condition on to
 * gradeMatch. A missing entry reads as -1 and an unparsable one as 0, and the grades depend on
 * that difference.
 */
#include <gtest/gtest.h>

#include "src/screens/MatchCondition.h"

namespace {

using Screens::gradeMatch;
using Screens::MatchCondition;
using Tarvo::Data::ShootPhase;
using Tarvo::Data::WinOrLose;

TEST(MatchCondition, ReadsThresholdsAndTheTop) {
    struct Case {
        std::optional<std::string> text;
        std::vector<int32_t> thresholds; // copper, silver, gold, crown
        // The gold entry, or the crown when there is a fourth. If that entry cannot be parsed
        // there is no fallback to the one below: "10#20#30# 40" has no top, not 30.
        std::optional<int32_t> top;
    } cases[] = {
        {"10#20#30", {10, 20, 30, -1}, 30},
        {"10#20#30#40", {10, 20, 30, 40}, 40},
        {"10#x#30", {10, 0, 30, -1}, 30},             // counted 0 in the list
        {"10#20#3.5", {10, 20, 0, -1}, std::nullopt}, // the top never met
        {"10#20#30# 40", {10, 20, 30, 0}, std::nullopt},
        {"10#20", {10, 20, -1, -1}, std::nullopt}, // short: gold is missing
        {"", {-1, -1, -1, -1}, std::nullopt},
        {"none", {-1, -1, -1, -1}, std::nullopt},
        {std::nullopt, {-1, -1, -1, -1}, std::nullopt},
    };
    for (const Case& c : cases) {
        const MatchCondition m = MatchCondition::parse(c.text);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(m.threshold(i), c.thresholds[i]) << c.text.value_or("(none)") << " #" << i;
        EXPECT_EQ(m.top(), c.top) << c.text.value_or("(none)");
    }
    EXPECT_TRUE(MatchCondition::parse("none").empty());
    EXPECT_FALSE(MatchCondition::parse("10#20").complete());
    // Unlike threshold(), which turns an unparsable entry into 0, this gives no value.
    EXPECT_EQ(MatchCondition::parse("x#20#30").copperIfWhole(), std::nullopt);
}

// Gold 50, silver 30, copper 10 for the tiers; a crown pays nothing.
TEST(MatchCondition, GradesFromTheCrownDown) {
    // The highest tier reached decides. A missing tier is skipped although its -1 is below any of
    // these scores: 99 on "10#20#30" stays Gold. An entry read as 0 does count, so score 0 on
    // "10#x#30" misses 30 but gets Silver.
    struct Case {
        const char* condition;
        int32_t score;
        ShootPhase phase;
        int32_t gold;
    } cases[] = {
        {"10#20#30#40", 40, ShootPhase::Crown, 0}, {"10#20#30#40", 39, ShootPhase::Gold, 50},
        {"10#20#30", 99, ShootPhase::Gold, 50},    {"10#20#30", 20, ShootPhase::Silver, 30},
        {"10#20#30", 10, ShootPhase::Copper, 10},  {"10#20#30", 9, ShootPhase::Fail, 0},
        {"10#x#30", 0, ShootPhase::Silver, 30}, // an unparsable entry counts 0
        {"10#20", 25, ShootPhase::Silver, 30},  // a short list: no gold to reach
    };
    for (const Case& c : cases) {
        const auto g = gradeMatch(MatchCondition::parse(std::string(c.condition)), c.score, 50, 30, 10);
        EXPECT_EQ(g.phase, c.phase) << c.condition << " " << c.score;
        EXPECT_EQ(g.tierGold, c.gold) << c.condition << " " << c.score;
        // Copper is already a win: with a threshold of 10, score 10 wins and 9 loses.
        EXPECT_EQ(g.winLose, c.phase == ShootPhase::Fail ? WinOrLose::Lose : WinOrLose::Win);
    }
}

} // namespace
