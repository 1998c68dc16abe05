/*
 * Checks which folder ConfigBase chooses for config files, depending on the platform, the files
 * present and the variant number. The tests steer it through curVersion and the platform held by
 * DeviceFSM, both of which are shared state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DataTestSupport.h"
#include "engine/base/Log.h"
#include "src/core/DeviceFSM.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ConfigBase.h"

namespace datatest {
namespace {

using Tarvo::Data::ConfigBase;

using ConfigPaths = DataFixture;

TEST_F(ConfigPaths, VersionPathFollowsTheVariantButReadPathsDoNot) {
    Tarvo::Data::BowCfgProxy bows;
    EXPECT_EQ(ConfigBase::versionPath(), "ReadWritePath/Config/");
    ConfigBase::curVersion = 3;
    EXPECT_EQ(ConfigBase::versionPath(), "ReadWritePath/v3/");
    // Readers stay on the Config folder whatever the variant, because ABVersion copies a variant's
    // tables there.
    EXPECT_EQ(bows.configPath(), "ReadWritePath/Config/Bow.cfg");
}

TEST_F(ConfigPaths, PersistentCopyIsPreferredOnlyOnTheAndroidRoad) {
    const std::string name = "ReadWritePath/Config/Bow.cfg";
    EXPECT_EQ(ConfigBase::getBasePath(name), (streamingRoot() / name).string()); // no copy yet
    // An empty file is enough: its existence decides, not its content.
    writeText(persistRoot() / name, "");
    EXPECT_EQ(ConfigBase::getBasePath(name), (persistRoot() / name).string());
    Tarvo::FSM::DeviceFSM::Instance()->rtPlatform(7); // a desktop editor player
    EXPECT_EQ(ConfigBase::getBasePath(name), (streamingRoot() / name).string());
    EXPECT_EQ(ConfigBase::getBasePath(), streamingRoot().string());
}

TEST_F(ConfigPaths, WriteBaseIsPersistentOnlyWhenTheVariantFolderHoldsFiles) {
    EXPECT_EQ(ConfigBase::getBasePath(), streamingRoot().string());
    writeText(configDir(persistRoot()) / "Bow.cfg", "");
    EXPECT_EQ(ConfigBase::getBasePath(), persistRoot().string());
    ConfigBase::curVersion = 2;
    // Bow.cfg still lies in the Config folder, but variant 2 looks at its own folder, which is
    // empty.
    EXPECT_EQ(ConfigBase::getBasePath(), streamingRoot().string());
}

TEST_F(ConfigPaths, NamesThatLeaveTheirFolderAreRefused) {
    // The names climb out at once, climb out after a valid folder, or are absolute;
    // std::filesystem drops the root entirely when an absolute path is joined to it.
    for (const char* name : {"../outside.cfg", "ReadWritePath/../../outside.cfg", "/etc/passwd"}) {
        engine::log::Capture log;
        EXPECT_EQ(ConfigBase::getBasePath(name), "") << name;
        EXPECT_TRUE(log.contains("refused")) << name;
    }
}

TEST_F(ConfigPaths, TheBaseHasNoFileAndNoReader) {
    ConfigBase base;
    EXPECT_THROW(base.configFileName(), std::logic_error);
    EXPECT_THROW(base.loadFromConfig(), std::logic_error);
}

} // namespace
} // namespace datatest
