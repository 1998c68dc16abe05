/*
 * Checks how the keyed bow table and the item table grouped by effect type read protobuf files
 * from the config folder. Each test first puts a file there, or leaves it out, then calls
 * loadFromConfig and looks at the rows, the return value and sometimes the captured log. The
 * return value alone does not tell whether rows were read: a missing file answers false, while an
 * empty, undecodable or oversized one answers true.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "DataTestSupport.h"
#include "engine/base/Log.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ItemEffectProxy.h"

namespace datatest {
namespace {

using Tarvo::Data::BowCfgProxy;
using Tarvo::Data::ItemEffectProxy;
using Tarvo::Protobuf::Enum_EffectType;
using ::testing::ElementsAre;

using ProtoTables = DataFixture;

fs::path bowFile() {
    return configDir(persistRoot()) / "Bow.cfg";
}

TEST_F(ProtoTables, LaterDuplicateReplacesTheRowInTheFirstPlace) {
    writeTable(
        configDir(persistRoot()), "Bow.cfg",
        Json::array({{{"ID", 7}, {"ResourceName", "a"}}, {{"ID", 3}}, {{"ID", 7}, {"ResourceName", "b"}}}));
    BowCfgProxy bows;
    EXPECT_TRUE(bows.loadFromConfig());
    // The rows come as 7, 3, 7. The second 7 overwrites the first one's value but keeps its
    // position, so the keys read 7, 3 and not 3, 7.
    EXPECT_THAT(bows.getKey(), ElementsAre(7, 3));
    EXPECT_EQ(*bows.get(7)->ResourceName, "b");
    EXPECT_TRUE(bows.ContainsKey(3));
    EXPECT_EQ(bows.get(99), nullptr);
}

TEST_F(ProtoTables, ASecondReadLeavesExactlyTheSecondFilesRows) {
    writeTable(configDir(persistRoot()), "Bow.cfg", Json::array({{{"ID", 1}}, {{"ID", 2}}}));
    BowCfgProxy bows;
    ASSERT_TRUE(bows.loadFromConfig());
    auto kept = bows.get(1); // holders keep their rows across a reread
    writeTable(configDir(persistRoot()), "Bow.cfg", Json::array({{{"ID", 3}}}));
    ASSERT_TRUE(bows.loadFromConfig());
    EXPECT_THAT(bows.getKey(), ElementsAre(3));
    EXPECT_EQ(kept->ID, 1);
}

TEST_F(ProtoTables, MissingFileAnswersFalseAndKeepsTheTableEmpty) {
    BowCfgProxy bows;
    EXPECT_FALSE(bows.loadFromConfig());
    EXPECT_TRUE(bows.getKey().empty());
}

TEST_F(ProtoTables, ZeroByteFileEmptiesTheKeyedTableQuietly) {
    // One row is loaded first, so the empty key list further down proves that the second read
    // cleared the table.
    writeTable(configDir(persistRoot()), "Bow.cfg", Json::array({{{"ID", 1}}}));
    BowCfgProxy bows;
    ASSERT_TRUE(bows.loadFromConfig());
    writeText(bowFile(), "");
    engine::log::Capture log;
    EXPECT_TRUE(bows.loadFromConfig());
    EXPECT_TRUE(bows.getKey().empty());
    EXPECT_EQ(log.count(engine::log::Level::Error), 0);
}

TEST_F(ProtoTables, UndecodableBytesAnswerTrueAndNameTheFile) {
    // After the tag, 0x7f announces 127 bytes, but a single byte follows.
    writeText(bowFile(), std::string("\x0a\x7f\x08", 3)); // a row whose length runs past the end
    BowCfgProxy bows;
    engine::log::Capture log;
    EXPECT_TRUE(bows.loadFromConfig());
    EXPECT_TRUE(bows.getKey().empty());
    EXPECT_TRUE(log.contains(bowFile().string()));
}

TEST_F(ProtoTables, FileOfTwoGigabytesIsRefusedBeforeReading) {
    writeText(bowFile(), "");
    // The size is one more than 2147483647, the largest signed 32-bit value, so it is the smallest
    // length that must be refused. resize_file needs an existing file, hence the empty write
    // before it.
    fs::resize_file(bowFile(), 2147483648ULL); // sparse: no space is used
    BowCfgProxy bows;
    engine::log::Capture log;
    EXPECT_TRUE(bows.loadFromConfig());
    EXPECT_TRUE(bows.getKey().empty());
    EXPECT_TRUE(log.contains("file length is big than 2147483647"));
}

TEST_F(ProtoTables, ArrayTableIndexesByEffectTypeAndKeepsItsArrayOnFailedReads) {
    ItemEffectProxy items;
    writeText(configDir(persistRoot()) / "ItemEffect.cfg", "");
    EXPECT_TRUE(items.loadFromConfig());
    EXPECT_FALSE(items.instance.has_value()); // a zero-byte file keeps "none"
    // The ten groups exist even with no rows loaded, so looking up a type finds an empty group and
    // first answers nullptr.
    EXPECT_EQ(items.group.size(), 10u);
    EXPECT_EQ(items.first(Enum_EffectType::Zoom), nullptr);

    writeTable(configDir(persistRoot()), "ItemEffect.cfg",
               Json::array({{{"ID", "z1"}, {"EffectType", "Zoom"}},
                            {{"ID", "p"}, {"EffectType", "Power"}},
                            {{"ID", "z2"}, {"EffectType", "Zoom"}}}));
    ASSERT_TRUE(items.loadFromConfig());
    ASSERT_EQ(items.instance->size(), 3u);
    EXPECT_EQ(*items.first(Enum_EffectType::Zoom)->ID, "z1");
    EXPECT_EQ(items.group[Enum_EffectType::Zoom].size(), 2u);
    EXPECT_EQ(items.first(Enum_EffectType::WindBreak), nullptr);

    // Unlike the keyed table, which a zero-byte file empties, this one keeps its last good array.
    // Both the empty and the truncated file answer true and leave the three rows in place.
    for (const std::string& bytes : {std::string(), std::string("\x0a\x7f", 2)}) {
        writeText(configDir(persistRoot()) / "ItemEffect.cfg", bytes);
        EXPECT_TRUE(items.loadFromConfig());
        EXPECT_EQ(items.instance->size(), 3u);
    }
}

} // namespace
} // namespace datatest
