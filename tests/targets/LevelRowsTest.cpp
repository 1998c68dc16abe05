// The default game's level rows as the tables hold them: every challenge
// reaches a field, a scenery that exists and rounds with targets; thresholds
// climb; each arrow of a counted level has its round (or all of them shoot
// at its single round), each round of a lives level its time, and a Time
// level (which never leaves round 0) one round.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json tableRows(const std::string& table) {
    auto text = engine::io::ReadAllText(fs::path(GAME_SOURCE_DIR) / "content/Tables" / (table + ".json"));
    EXPECT_TRUE(text) << table;
    return text ? Json::parse(*text).at("rows") : Json::array();
}

std::map<int, Json> byId(const Json& rows) {
    std::map<int, Json> out;
    for (const Json& r : rows)
        out[r.at("ID").get<int>()] = r;
    return out;
}

std::vector<int> numbers(const std::string& text, char separator) {
    std::vector<int> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        out.push_back(std::stoi(text.substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

// The seconds a round clock template gives its rounds, or none.
std::vector<float> roundIntervals(const std::string& templateName) {
    auto text = engine::io::ReadAllText(fs::path(GAME_RESOURCES_DIR) / "Prefabs/Targets" /
                                        (templateName + ".template"));
    if (!text)
        return {};
    for (const Json& c : Json::parse(*text).value("components", Json::array()))
        if (c.at("type") == "TargetChild")
            return c.at("fields").value("roundIntervals", std::vector<float>{});
    return {};
}

bool sceneryExists(const Json& shape) {
    const std::string name = shape.at("ResourceName");
    const fs::path res(GAME_RESOURCES_DIR);
    switch (shape.at("LoadMethod").get<int>()) {
    case 0:
        return fs::exists(res / "UnPack" / (name + ".template"));
    case 2:
        return fs::exists(fs::path(GAME_BUNDLES_DIR) / (name + ".ab"));
    default:
        return fs::exists(res / "Scenes" / (name + ".scene"));
    }
}

TEST(LevelRows, EveryChallengeReachesItsFieldSceneryRoundsAndTargets) {
    const Json challenges = tableRows("ChallengeData");
    const auto fields = byId(tableRows("FieldData"));
    const auto shapes = byId(tableRows("FieldShapeData"));
    const auto targets = byId(tableRows("TargetData"));
    std::map<int, std::map<int, std::string>> rounds; // group -> round -> target groups
    for (const Json& r : tableRows("RoundFactorGroup"))
        rounds[r.at("GroupID")][r.at("Round")] = r.at("TargetGroupID");
    std::map<int, std::vector<int>> groups; // target group -> target rows
    for (const Json& g : tableRows("TargetGroup"))
        groups[g.at("GroupID")].push_back(g.at("TargetID"));

    ASSERT_GE(challenges.size(), 30u);
    int expectedId = 1;
    for (const Json& c : challenges) {
        const int id = c.at("ID");
        SCOPED_TRACE("challenge " + std::to_string(id));
        EXPECT_EQ(id, expectedId++) << "challenge ids run 1...N in table order";
        EXPECT_GT(c.at("ConstraintValue").get<int>(), 0);
        const std::vector<int> steps = numbers(c.at("Condition"), '#');
        EXPECT_TRUE(steps.size() == 3 || steps.size() == 4);
        for (std::size_t k = 1; k < steps.size(); ++k)
            EXPECT_GT(steps[k], steps[k - 1]) << "thresholds climb";

        ASSERT_TRUE(fields.count(c.at("FieldID")));
        const Json& field = fields.at(c.at("FieldID"));
        ASSERT_TRUE(shapes.count(field.at("FieldShapeID")));
        EXPECT_TRUE(sceneryExists(shapes.at(field.at("FieldShapeID"))));

        const auto& own = rounds[field.at("RoundFactorGroupID")];
        ASSERT_FALSE(own.empty());
        int expectedRound = 0;
        std::vector<float> clock;
        for (const auto& [round, groupList] : own) {
            EXPECT_EQ(round, expectedRound++) << "rounds run from 0";
            for (int group : numbers(groupList, ',')) {
                ASSERT_FALSE(groups[group].empty()) << "target group " << group;
                for (int t : groups[group]) {
                    ASSERT_TRUE(targets.count(t)) << "target row " << t;
                    const std::vector<float> s = roundIntervals(targets.at(t).at("ResourceName"));
                    clock = s.empty() ? clock : s;
                }
            }
        }
        const std::string type = c.at("ConstraintType");
        if (type == "Count") {
            // A round for every arrow, or one round that every arrow shoots at.
            if (own.size() != 1u) {
                EXPECT_EQ(int(own.size()), c.at("ConstraintValue").get<int>()) << "a round for every arrow";
            }
        }
        if (type == "Time") {
            EXPECT_EQ(own.size(), 1u) << "a Time level never leaves round 0";
        }
        if (type == "TimeRound") {
            EXPECT_GE(clock.size(), own.size()) << "a time for every round";
            for (float seconds : clock)
                EXPECT_GT(seconds, 0.0f);
        }
    }
}

} // namespace
