/*
 * Covers the tables that add something to plain row lookup: a file name picked by language, rows
 * grouped by an id, built-in rows and a default row. The tests write small tables into the config
 * folder, load a proxy and query it. The language is static state of StringProxy shared by its
 * objects, so a test that depends on it sets it before making the table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "src/data/AimParamProxy.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/RoundFactorProxy.h"
#include "src/data/StringProxy.h"
#include "src/data/TargetGroupProxy.h"
#include "src/data/TargetScoreProxy.h"

namespace datatest {
namespace {

using ::testing::ElementsAre;
using namespace Tarvo::Data;

using Proxies = DataFixture;

fs::path textDir() {
    return configDir(persistRoot()) / "text";
}

TEST_F(Proxies, TextTableTakesTheDeviceLanguageOnce) {
    writeLines(textDir() / "text_Chinese.cfg", {{{"ID", 1}, {"text", "zh"}}});
    writeLines(textDir() / "text_German.cfg", {{{"ID", 1}, {"text", "de"}}});
    // The traditional variant is stored as plain Chinese, so both share text_Chinese.cfg.
    StringProxy::systemLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(StringProxy::systemLanguage(), SystemLanguage::Chinese);
    StringProxy texts;
    EXPECT_EQ(texts.configFileName(), "text/text_Chinese.cfg");
    ASSERT_TRUE(texts.loadFromConfig());
    EXPECT_EQ(texts.Text(StringProxy::StringEnum::Login), "zh");
    // Changing the static language now must not move an existing table to another file. The German
    // file exists, so a wrong switch would not be hidden by a missing file.
    StringProxy::systemLanguage(SystemLanguage::German);
    EXPECT_EQ(texts.configFileName(), "text/text_Chinese.cfg"); // chosen once per table
}

TEST_F(Proxies, TextTableFallsBackToEnglish) {
    writeLines(textDir() / "text_English.cfg", {{{"ID", 1}, {"text", "Log in"}}});
    // A language without a text file of its own leads to the English one. An id with no row, such
    // as 2 below, gives an empty text and no error.
    StringProxy::systemLanguage(SystemLanguage::Unknown);
    StringProxy texts;
    EXPECT_EQ(texts.configFileName(), "text/text_English.cfg");
    ASSERT_TRUE(texts.loadFromConfig());
    EXPECT_EQ(texts.Text(1), "Log in");
    EXPECT_EQ(texts.Text(2), "");
}

TEST_F(Proxies, TextTableWithoutFilesAnswersEmptyTexts) {
    StringProxy texts;
    EXPECT_FALSE(texts.loadFromConfig());
    EXPECT_EQ(texts.Text(1), "");
}

TEST_F(Proxies, ScoreGroupsInTableOrderAndStableOnReload) {
    writeTable(configDir(persistRoot()), "TargetScore.cfg",
               Json::array({{{"ID", 1}, {"GroupID", 5}, {"Score", 10}},
                            {{"ID", 2}, {"GroupID", 5}, {"Score", 9}},
                            {{"ID", 3}, {"GroupID", 6}, {"Score", 50}}}));
    TargetScoreProxy scores;
    // The same object is loaded twice to show that groups are rebuilt and not appended to. If the
    // old groups stayed, the second pass would find 10, 9, 10, 9 and a count of 4.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(scores.loadFromConfig());
        ASSERT_NE(scores.getByGroup(5), nullptr);
        EXPECT_THAT(*scores.getByGroup(5), ElementsAre(10, 9));
        EXPECT_EQ(scores.getByGroupCnt(5), 2);
        // An unknown group is a null pointer, not an empty list, so callers must test it before
        // use. The count answers 0 for the same group.
        EXPECT_EQ(scores.getByGroup(7), nullptr);
        EXPECT_EQ(scores.getByGroupCnt(7), 0);
    }
}

TEST_F(Proxies, RowGroupsOfRoundFactorsAndTargetGroups) {
    writeTable(
        configDir(persistRoot()), "RoundFactorGroup.cfg",
        Json::array({{{"ID", 1}, {"GroupID", 2}, {"Round", 1}}, {{"ID", 2}, {"GroupID", 2}, {"Round", 2}}}));
    writeTable(configDir(persistRoot()), "TargetGroup.cfg",
               Json::array({{{"ID", 4}, {"GroupID", 9}, {"TargetID", 40}}}));
    RoundFactorProxy rounds;
    TargetGroupProxy groups;
    ASSERT_TRUE(rounds.loadFromConfig());
    ASSERT_TRUE(groups.loadFromConfig());
    ASSERT_NE(rounds.getGroup(2), nullptr);
    EXPECT_EQ(rounds.getGroup(2)->size(), 2u);
    // Rows in a group follow the order of the file, so index 1 is the row with ID 2 and Round 2.
    EXPECT_EQ(rounds.getGroup(2)->at(1)->Round, 2);
    EXPECT_EQ(rounds.getGroup(3), nullptr);
    ASSERT_NE(groups.getByGroup(9), nullptr);
    EXPECT_EQ(groups.getByGroup(9)->front()->TargetID, 40);

    fs::remove(configDir(persistRoot()) / "TargetGroup.cfg");
    // A new proxy is used because groups already holds rows from its earlier load. With no file,
    // the load answers false and no group is made.
    TargetGroupProxy fresh;
    EXPECT_FALSE(fresh.loadFromConfig());
    EXPECT_EQ(fresh.group.size(), 0u);
}

TEST_F(Proxies, ArmTableHoldsItsBuiltInRows) {
    writeText(configDir(persistRoot()) / "Dont.cfg", "garbage");
    ArmCfgProxy arms;
    // The load succeeds with two rows although no table with rows was written; the unreadable text
    // in Dont.cfg does not disturb it.
    EXPECT_TRUE(arms.loadFromConfig());
    EXPECT_THAT(arms.getKey(), ElementsAre(1, 2));
    EXPECT_EQ(*arms.get(1)->ResourceName, "Arm");
    EXPECT_FALSE(arms.get(1)->SkinName.has_value());
    EXPECT_EQ(*arms.get(2)->BowNodeName, "weapon_mount");
    EXPECT_EQ(arms.get(2)->Buy, 500000);
}

TEST_F(Proxies, AimDefaultIsTheRowWithIdOne) {
    // The only row has ID 2. A default that simply took the first row would return it, but the
    // lookup goes by ID 1 and finds nothing.
    writeLines(configDir(persistRoot()) / "AimParam.cfg", {{{"ID", 2}}});
    AimParamProxy aim;
    ASSERT_TRUE(aim.loadFromConfig());
    EXPECT_EQ(aim.defaultParam(), nullptr);
}

} // namespace
} // namespace datatest
