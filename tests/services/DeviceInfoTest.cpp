/*
 * Checks that DeviceInfo builds its paths from the folders given to Paths::Configure and keeps the
 * first answer for the rest of the run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/Paths.h"
#include "src/services/DeviceInfo.h"

namespace {

TEST(DeviceInfo, PathsFollowTheConfiguredFoldersAndAreKept) {
    const auto root = std::filesystem::temp_directory_path() / "deviceinfo_test_root";
    ASSERT_TRUE(engine::device::Paths::Configure(root, root / "content"));
    EXPECT_EQ(DeviceInfo::PersistRootPath(), root.string());
    EXPECT_EQ(DeviceInfo::StreamingPath(), (root / "content").string());
    EXPECT_EQ(DeviceInfo::PersisitFullPath("usr.bin"), (root / "usr.bin").string());
    EXPECT_TRUE(DeviceInfo::GetWPDocumentsPath().empty());
    // Kept for the run: a later change of the folders does not move them.
    engine::device::Paths::Configure(root / "other");
    EXPECT_EQ(DeviceInfo::PersistRootPath(), root.string());
    // The second folder lies below root, so one removal covers both.
    std::filesystem::remove_all(root);
}

} // namespace
