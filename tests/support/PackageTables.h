#pragma once
// The built package's tables installed in a persistent folder of the test
// program's own, with the device paths fixed on it before anything asks for
// them (they are worked out once per process). Register it once per program:
//   [[maybe_unused]] const auto* const kTables =
//       ::testing::AddGlobalTestEnvironment(new PackageTables("tarvo-shooting"));

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/device/Paths.h"

class PackageTables : public ::testing::Environment {
public:
    explicit PackageTables(const std::string& stem)
        : root_(std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()))) {}

    void SetUp() override {
        namespace fs = std::filesystem;
        // A folder of this name is left over from an earlier program that had
        // this process id and did not reach its tear-down; it is no one's now.
        std::error_code ec;
        fs::remove_all(root_, ec);
        fs::create_directories(root_ / "persist");
        fs::create_directories(root_ / "streaming");
        fs::copy(fs::path(GAME_STREAMING_DIR) / "ReadWritePath", root_ / "persist" / "ReadWritePath",
                 fs::copy_options::recursive);
        engine::device::Paths::Configure(root_ / "persist", root_ / "streaming");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};
