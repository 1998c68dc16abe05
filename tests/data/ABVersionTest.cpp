/*
 * Checks how ABVersion picks a variant number and lays that variant's files over the defaults. The
 * number comes from the user id, from a setter or from a recording, and names the folder (v2 for
 * variant 2) that overWriteCfg and overWriteAB copy from. The ABOverlay tests need nothing but
 * files, while those on ABWithCore also make the DataCore singleton, whose tables must be read
 * before switches and proxies have values.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "TableContent.h"
#include "engine/io/Files.h"
#include "src/data/ABVersion.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/DataCore.h"

namespace datatest {
namespace {

using namespace Tarvo::Data;

EngineCfg variants(int32_t n) {
    EngineCfg cfg;
    cfg.ABTest = n;
    return cfg;
}

TEST(ABVariant, FromTheUserId) {
    struct Case {
        const char* uuid;
        int32_t kinds;
        int32_t variant;
    };
    // The variant is the sum of the character codes modulo the number of kinds: 195 % 4 = 3. A
    // character outside ASCII counts once as 63, however many bytes it has; the four bytes of the
    // last row counted singly would give 4 * 63 = 252, and 252 % 100 = 52.
    const Case cases[] = {
        {"ab", 4, 3}, // 97 + 98 = 195
        {"ab", 1, 0}, // fewer than two variants: no test
        {"ab", 0, 0},
        {"", 4, 0},                   // no user id
        {"a\xC3\xA9", 200, 160},      // 97 + '?' (63)
        {"\xF0\x9F\x8E\xAF", 100, 63} // one character outside ASCII
    };
    for (const auto& c : cases)
        EXPECT_EQ(ABVersion(c.uuid, variants(c.kinds)).kindOfVersion(), c.variant)
            << c.uuid << " " << c.kinds;
}

using ABOverlay = DataFixture;

TEST_F(ABOverlay, VariantTablesAreCopiedOverTheDefaults) {
    const fs::path variantDir = persistRoot() / "ReadWritePath" / "v2";
    writeTable(variantDir, "Bow.cfg", Json::array({{{"ID", 42}}}));
    writeText(variantDir / "notes.txt", "not a table");
    writeText(configDir(persistRoot()) / "Arrow.cfg", "default");
    ABVersion ab("x", variants(3));
    // The user id x would give 120 % 3 = 0, so the variant is set by hand.
    ab.kindOfVersion(2);
    EXPECT_TRUE(ab.needOverwrite(2));
    // There is no v1 folder, so variant 1 has nothing to copy and its path falls back to the
    // default one.
    EXPECT_FALSE(ab.needOverwrite(1));
    EXPECT_EQ(ab.abVerCfgPath(1), ABVersion::defaultCfgPath());
    ab.overWriteCfg();
    EXPECT_TRUE(engine::io::FileExists(configDir(persistRoot()) / "Bow.cfg"));
    EXPECT_FALSE(engine::io::FileExists(configDir(persistRoot()) / "notes.txt"));
    // The copy adds and replaces single tables; a default table without a counterpart in v2 stays
    // as it was.
    EXPECT_EQ(engine::io::ReadAllText(configDir(persistRoot()) / "Arrow.cfg"), "default");
    // The proxy reads from its usual path, so finding row 42 shows that the variant reaches
    // readers that know nothing about variants.
    BowCfgProxy bows;
    ASSERT_TRUE(bows.loadFromConfig());
    EXPECT_TRUE(bows.ContainsKey(42));
}

TEST_F(ABOverlay, VariantBundlesReplaceTheDefaultBundles) {
    writeText(persistRoot() / "Target" / "dummy.ab", "default");
    writeText(persistRoot() / "Target" / "v2" / "dummy.ab", "variant");
    writeText(persistRoot() / "Target" / "v2" / "dummy.txt", "other");
    writeText(persistRoot() / "Field" / "v3" / "field.ab", "another variant");
    ABVersion ab("x", variants(0));
    ab.kindOfVersion(2);
    ab.overWriteAB();
    EXPECT_EQ(engine::io::ReadAllText(persistRoot() / "Target" / "dummy.ab"), "variant");
    EXPECT_FALSE(engine::io::FileExists(persistRoot() / "Target" / "dummy.txt"));
    // Field has a v3 folder only, and variant 2 does not borrow from it.
    EXPECT_FALSE(engine::io::FileExists(persistRoot() / "Field" / "field.ab"));
}

TEST_F(ABOverlay, VariantZeroCopiesNothing) {
    // The v0 folders exist to show that variant 0 means the defaults themselves and is not looked
    // up as a folder.
    writeText(persistRoot() / "ReadWritePath" / "v0" / "Bow.cfg", "x");
    writeText(persistRoot() / "Target" / "v0" / "a.ab", "x");
    ABVersion ab("", variants(0));
    ab.overWriteCfg();
    EXPECT_FALSE(engine::io::FileExists(configDir(persistRoot()) / "Bow.cfg"));
    EXPECT_FALSE(engine::io::FileExists(persistRoot() / "Target" / "a.ab"));
}

struct ABWithCore : DataFixture {
    void SetUp() override {
        DataFixture::SetUp();
        DataCore::plugs().userUuid = [] { return std::string("ab"); };
    }
    void TearDown() override {
        // The core goes first, while the plugs and the folders of the fixture are still there.
        Singleton<DataCore>::DestroyInstance();
        DataCore::plugs() = {};
        DataFixture::TearDown();
    }
};

TEST_F(ABWithCore, SystemSwitchesWaitForTheTables) {
    writeAllTables(persistRoot());
    ABVersion ab("x", variants(0));
    EXPECT_FALSE(ab.Capital()); // no data core yet
    DataCore* core = DataCore::Instance();
    EXPECT_FALSE(ab.Capital()); // tables not read: nothing cached
    // The same ab object answers false before this call and true after it: an early question is
    // answered with false and does not stick.
    core->ReadLocalFile();
    EXPECT_TRUE(ab.Capital());
    EXPECT_FALSE(ab.Shatter());
}

TEST_F(ABWithCore, RecordingSwitchesToItsVariantAndRereadsTheTables) {
    writeAllTables(persistRoot());
    // Row 7 exists in the v2 table alone, which makes it the sign that the tables were read again
    // after the switch.
    writeTable(persistRoot() / "ReadWritePath" / "v2", "Bow.cfg", Json::array({{{"ID", 7}}}));
    DataCore* core = DataCore::Instance();
    core->setEngineCfg(std::make_shared<EngineCfg>(variants(4))); // "ab": variant 3
    core->ReadLocalFile();
    ABVersion& ab = *core->abVer();
    ab.prepareCurrentVideo(3, 19); // an older recording: group is the variant
    EXPECT_EQ(ab.kindOfVersion(), 3);
    EXPECT_FALSE(core->getConfigProxy<BowCfgProxy>(DataSource::FromLocal)->ContainsKey(7));
    // The second number decides how the group is read: at 19 group 3 is variant 3, at 20 it is one
    // less, variant 2. Row 7 then appears without another call to ReadLocalFile.
    ab.prepareCurrentVideo(3, 20);
    EXPECT_EQ(ab.kindOfVersion(), 2);
    EXPECT_TRUE(core->getConfigProxy<BowCfgProxy>(DataSource::FromLocal)->ContainsKey(7));
}

} // namespace
} // namespace datatest
