/*
 * Checks how tables with one JSON object per line are read and written, using two keyed tables and
 * one list table. The tests put a .cfg file in the fixture's persistent config folder, load a
 * table from it and inspect the rows in instance. A false result does not mean an empty table,
 * because rows read before the failing line stay. Keyed tables merge rows by key, while the list
 * table appends them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "src/data/AimParamProxy.h"
#include "src/data/ArraryConfigBase.h"
#include "src/data/StringConfigData.h"
#include "src/data/TargetMissingProxy.h"

namespace datatest {
namespace {

using ::testing::ElementsAre;
using namespace Tarvo::Data;

using JsonTables = DataFixture;

fs::path aimFile() {
    return configDir(persistRoot()) / "AimParam.cfg";
}

std::vector<int32_t> keysOf(const AimParamProxy& t) {
    return t.instance.keys();
}

TEST_F(JsonTables, EmptyLineEndsTheTable) {
    // CR LF counts as one line break, so rows 1 and 2 are neighbours. The empty line made by the
    // double LF then ends the read successfully, and row 3 is never reached.
    writeText(aimFile(), "{\"ID\":1}\r\n{\"ID\":2}\n\n{\"ID\":3}\n");
    AimParamProxy aim;
    EXPECT_TRUE(aim.loadFromConfig());
    EXPECT_THAT(keysOf(aim), ElementsAre(1, 2));
}

TEST_F(JsonTables, BadLineStopsTheReadAndIsNamedWithItsLine) {
    writeText(aimFile(), "\xEF\xBB\xBF{\"ID\":1}\r{\"ID\":2}\rnot json\r{\"ID\":4}\r");
    AimParamProxy aim;
    engine::log::Capture log;
    EXPECT_FALSE(aim.loadFromConfig());
    EXPECT_THAT(keysOf(aim), ElementsAre(1, 2));
    EXPECT_TRUE(log.contains(aimFile().string() + "\" line 3"));
}

TEST_F(JsonTables, LineThatIsNotAnObjectFails) {
    writeText(aimFile(), "{\"ID\":1}\n[1,2]\n");
    AimParamProxy aim;
    EXPECT_FALSE(aim.loadFromConfig());
    EXPECT_THAT(keysOf(aim), ElementsAre(1));
}

TEST_F(JsonTables, DuplicatesAndASecondReadOverlay) {
    // The second row with ID 5 replaces the first one's value but keeps its place, which gives the
    // key order 5, 1 and not 1, 5.
    writeLines(aimFile(), {{{"ID", 5}, {"Velocity", 1.0}}, {{"ID", 1}}, {{"ID", 5}, {"Velocity", 2.0}}});
    AimParamProxy aim;
    ASSERT_TRUE(aim.loadFromConfig());
    EXPECT_THAT(keysOf(aim), ElementsAre(5, 1));
    EXPECT_EQ(aim.get(5)->Velocity, 2.0f);

    // Loading again keeps rows the new file lacks: 5 stays, 1 is replaced in place and 9 goes to
    // the end.
    writeLines(aimFile(), {{{"ID", 1}, {"IsTrack", true}}, {{"ID", 9}}});
    ASSERT_TRUE(aim.loadFromConfig());
    EXPECT_THAT(keysOf(aim), ElementsAre(5, 1, 9));
    EXPECT_TRUE(aim.defaultParam()->IsTrack);
}

TEST_F(JsonTables, TextKeysCompareExactly) {
    writeLines(configDir(persistRoot()) / "TargetMissing.cfg", {{{"name", "Dummy"}}, {{"name", "dummy"}}});
    TargetMissingProxy missing;
    ASSERT_TRUE(missing.loadFromConfig());
    EXPECT_EQ(missing.instance.size(), 2u);
    EXPECT_NE(missing.get("Dummy"), nullptr);
    EXPECT_EQ(missing.get("DUMMY"), nullptr);
}

TEST_F(JsonTables, WrittenTableReadsBackEqual) {
    writeText(configDir(persistRoot()) / "Bow.cfg", ""); // the persistent copy decides the write base
    TargetMissingProxy missing;
    auto row = std::make_shared<Target_Missing_Config>();
    // The name holds a two-byte UTF-8 character, so the key must survive both writing and reading
    // unchanged to be found again.
    row->name = "Crate \xC3\xA9";
    row->mesh = {{"crate.ab", "CrateMesh"}};
    row->shader = {{"Root/Lid", "Standard", 1}};
    missing.instance.set(row->name, row);
    ASSERT_TRUE(missing.writeToLocalConfigFile(missing.instance));

    const auto text = engine::io::ReadAllText(configDir(persistRoot()) / "TargetMissing.cfg");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->back(), '\n');
    TargetMissingProxy back;
    ASSERT_TRUE(back.loadFromConfig());
    auto read = back.get("Crate \xC3\xA9");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->mesh.size(), 1u);
    EXPECT_EQ(read->mesh[0].mesh_asset_name, "CrateMesh");
    ASSERT_EQ(read->shader.size(), 1u);
    EXPECT_EQ(read->shader[0].go_Hierarchy, "Root/Lid");
    EXPECT_EQ(read->shader[0].mode, 1);
}

class TextList : public ArraryConfigBase<StringConfigData> {
public:
    std::string configFileName() override { return "List.cfg"; }
};

TEST_F(JsonTables, ListTableAppendsOnEveryRead) {
    // Both rows share ID 2 on purpose: the list has no key to merge on, so two reads of two rows
    // give four entries.
    writeLines(configDir(persistRoot()) / "List.cfg",
               {{{"ID", 2}, {"text", "b"}}, {{"ID", 2}, {"text", "c"}}});
    TextList list;
    ASSERT_TRUE(list.loadFromConfig());
    ASSERT_TRUE(list.loadFromConfig());
    ASSERT_EQ(list.instance.size(), 4u);
    EXPECT_EQ(list.instance[1]->text, "c");
    EXPECT_TRUE(list.writeFile((configDir(persistRoot()) / "Out.cfg").string(), list.instance));
    TextList back;
    ASSERT_TRUE(back.readFile((configDir(persistRoot()) / "Out.cfg").string(), back.instance));
    EXPECT_EQ(back.instance.size(), 4u);
}

} // namespace
} // namespace datatest
