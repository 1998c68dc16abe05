/*
 * Checks that DataCore registers its tables in a fixed order, fills them from compiled files in
 * the persistent root, and reports readiness only after a complete read. The tests share one
 * singleton and one static set of plugs, so the fixture resets both between tests, and a plug is
 * set before the first Instance() call. The sizes helper turns the loaded state into a list of
 * counts, which lets a test see where a read stopped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>

#include <thread>

#include "DataTestSupport.h"
#include "TableContent.h"
#include "engine/base/Log.h"
#include "src/data/AimParamProxy.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/ArrowCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/DataCore.h"
#include "src/data/FieldDataProxy.h"
#include "src/data/FieldShapeProxy.h"
#include "src/data/ItemEffectProxy.h"
#include "src/data/RewordBoxProxy.h"
#include "src/data/RoundFactorProxy.h"
#include "src/data/SoundProxy.h"
#include "src/data/StringProxy.h"
#include "src/data/TargetAnimMissingProxy.h"
#include "src/data/TargetDataProxy.h"
#include "src/data/TargetEffectProxy.h"
#include "src/data/TargetGroupProxy.h"
#include "src/data/TargetMissingProxy.h"
#include "src/data/TargetScoreProxy.h"
#include "src/data/TargetShapeProxy.h"
#include "src/data/TerroristProxy.h"

namespace datatest {
namespace {

using namespace Tarvo::Data;
using ::testing::ElementsAre;

class FakePlayer : public IModelNetwork {};

struct DataCoreFixture : DataFixture {
    void SetUp() override {
        DataFixture::SetUp();
        DataCore::plugs() = {};
        DataCore::plugs().userUuid = [] { return std::string("ab"); };
    }
    // Destroys the singleton before its plugs are cleared and before the base fixture resets the
    // shared state. If it stayed alive, the next test would start with tables already loaded and
    // readiness already set.
    void TearDown() override {
        Singleton<DataCore>::DestroyInstance();
        DataCore::plugs() = {};
        DataFixture::TearDown();
    }
};

// The number of rows (or texts) each table holds.
std::vector<std::size_t> sizes(const DataCore& core) {
    const auto ds = DataSource::FromLocal;
    auto items = core.getConfigProxy<ItemEffectProxy>(ds)->instance;
    // The expected lists in the tests match these counts by position, so a reordering here has to
    // be repeated there. ChallengeProxy is second and ArmCfgProxy fifth, which is where the two
    // counts of 2 stand.
    return {core.getConfigProxy<AimParamProxy>(ds)->instance.size(),
            core.getConfigProxy<ChallengeProxy>(ds)->instance.size(),
            core.getConfigProxy<BowCfgProxy>(ds)->instance.size(),
            core.getConfigProxy<CrosshairCfgProxy>(ds)->instance.size(),
            core.getConfigProxy<ArmCfgProxy>(ds)->instance.size(),
            core.getConfigProxy<ArrowCfgProxy>(ds)->instance.size(),
            core.getConfigProxy<FieldDataProxy>(ds)->instance.size(),
            core.getConfigProxy<FieldShapeProxy>(ds)->instance.size(),
            items ? items->size() : 0,
            core.getConfigProxy<RewordBoxProxy>(ds)->instance.size(),
            core.getConfigProxy<RoundFactorProxy>(ds)->instance.size(),
            core.getConfigProxy<SoundProxy>(ds)->instance.size(),
            core.getConfigProxy<StringProxy>(ds)->instance.size(),
            core.getConfigProxy<TargetAnimMissingProxy>(ds)->instance.size(),
            core.getConfigProxy<TargetGroupProxy>(ds)->instance.size(),
            core.getConfigProxy<TargetMissingProxy>(ds)->instance.size(),
            core.getConfigProxy<TargetDataProxy>(ds)->instance.size(),
            core.getConfigProxy<TargetEffectProxy>(ds)->instance.size(),
            core.getConfigProxy<TargetShapeProxy>(ds)->instance.size(),
            core.getConfigProxy<TargetScoreProxy>(ds)->instance.size(),
            core.getConfigProxy<TerroristProxy>(ds)->instance.size()};
}

TEST_F(DataCoreFixture, EveryTableLoadsFromCompiledFiles) {
    writeAllTables(persistRoot());
    DataCore* core = DataCore::Instance();
    EXPECT_FALSE(core->DataReady());
    core->ReadLocalFile();
    EXPECT_TRUE(core->DataReady());
    EXPECT_THAT(sizes(*core), ElementsAre(1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
    const auto ds = DataSource::FromLocal;
    EXPECT_EQ(core->getConfigProxy<StringProxy>(ds)->Text(1), "Log in");
    EXPECT_EQ(core->getConfigProxy<ChallengeProxy>(ds)->totalChallengeCount(), 2);
    EXPECT_EQ(core->getConfigProxy<BowCfgProxy>(ds)->get(1)->MoveMaxX, 2.5f);
    EXPECT_EQ(core->getConfigProxy<TerroristProxy>(ds)->container().find(1)->get()->startPos.z, 5.0f);
}

TEST_F(DataCoreFixture, RegistrationOrderAndSeparateKinds) {
    DataCore::plugs().playerProxy = [] { return std::make_shared<FakePlayer>(); };
    DataCore* core = DataCore::Instance();
    ASSERT_EQ(core->IIModelConfig().size(), 21u);
    EXPECT_EQ(core->IIModelConfig().front(), "AimParamProxy");
    EXPECT_EQ(core->IIModelConfig()[8], "ItemEffectProxy");
    EXPECT_EQ(core->IIModelConfig()[9], "RewordBoxProxy");
    EXPECT_EQ(core->IIModelConfig().back(), "TerroristProxy");
    EXPECT_THAT(core->IIModelNetwork(), ElementsAre("PlayerProxy"));
    EXPECT_TRUE(core->IIModelBoth().empty());

    EXPECT_NE(core->getNetworkProxy<FakePlayer>(), nullptr);
    EXPECT_EQ(core->getNetworkModel("PlayerProxy"), core->getNetworkProxy<FakePlayer>());
    // A lookup has to match both kind and source: this type is registered as a network model, so
    // asking for it as local config gives null. BowCfgProxy shows the reverse, found for FromLocal
    // alone.
    EXPECT_EQ(core->getConfigProxy<FakePlayer>(DataSource::FromLocal), nullptr);
    EXPECT_EQ(core->getNetworkProxy<BowCfgProxy>(), nullptr);
    EXPECT_EQ(core->getConfigProxy<BowCfgProxy>(DataSource::FromNetwork), nullptr);
    EXPECT_EQ(core->getConfigProxy<BowCfgProxy>(DataSource::FromBoth), nullptr);
    EXPECT_NE(core->getConfigProxy<BowCfgProxy>(DataSource::FromLocal), nullptr);
}

TEST_F(DataCoreFixture, AnUnpluggedPlayerIsRegisteredWithoutAnInstance) {
    engine::log::Capture log;
    DataCore* core = DataCore::Instance();
    EXPECT_THAT(core->IIModelNetwork(), ElementsAre("PlayerProxy"));
    EXPECT_EQ(core->getNetworkModel("PlayerProxy"), nullptr);
    EXPECT_TRUE(log.contains("PlayerProxy"));
}

TEST_F(DataCoreFixture, EngineConfigFixesTheVariant) {
    DataCore* core = DataCore::Instance();
    auto cfg = std::make_shared<EngineCfg>();
    cfg->ABTest = 4;
    core->setEngineCfg(cfg);
    EXPECT_EQ(core->engCfg(), cfg);
    ASSERT_NE(core->abVer(), nullptr);
    // With the id "ab" the letters add up to 97 + 98 = 195, and 195 % 4 leaves 3.
    EXPECT_EQ(core->abVer()->kindOfVersion(), 3); // ('a' + 'b') % 4
    // The choice is also published in this static, which outlives the singleton; DataFixture sets
    // it back to 0 around each test.
    EXPECT_EQ(ConfigBase::curVersion, 3);
}

// Reads on a thread without the right to open files it does not own (fsuid
// of nobody), so a table made unreadable fails to open even when the tests
// run as root.
void readWithoutPrivileges(DataCore* core) {
    // On Linux setfsuid acts on the calling thread alone, so the change ends with this thread and
    // the main one keeps its rights for later reads and for removing the files.
    std::thread reader([core] {
        ::setfsuid(65534);
        core->ReadLocalFile();
    });
    reader.join();
}

TEST_F(DataCoreFixture, AFailingTableStopsTheReadAndIsNamed) {
    writeAllTables(persistRoot());
    const fs::path blocked = configDir(persistRoot()) / "TargetGroup.cfg";
    // Only the permission bits change and the file stays in place, so the test covers an open that
    // fails and not a missing table.
    ASSERT_EQ(::chmod(blocked.c_str(), 0), 0);
    DataCore* core = DataCore::Instance();
    {
        engine::log::Capture log;
        readWithoutPrivileges(core);
        EXPECT_TRUE(log.contains("TargetGroupProxy"));
    }
    EXPECT_FALSE(core->DataReady());
    // TargetGroupProxy is fifteenth: the fourteen tables before it keep the rows they read, and it
    // and the six after it stay empty.
    EXPECT_THAT(sizes(*core), ElementsAre(1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0));

    core->ReadLocalFile(); // this thread may read it
    EXPECT_TRUE(core->DataReady());
    // Readiness was false after the first failed read and true after the full one, so this third
    // read shows that the flag is not taken back.
    readWithoutPrivileges(core);
    EXPECT_TRUE(core->DataReady()); // a later failure keeps it
}

} // namespace
} // namespace datatest
