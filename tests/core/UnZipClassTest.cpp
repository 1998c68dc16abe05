#include "src/core/UnZipClass.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"

using Tarvo::Util::UnZipClass;
namespace fs = std::filesystem;

namespace {

struct Folder {
    Folder() {
        path = fs::temp_directory_path() /
               ("unzip_test_" + std::to_string(::getpid()) + "_" + std::to_string(next++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
    static inline int next = 0;
};

void makeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    auto writer = engine::io::ZipWriter::Create(file);
    ASSERT_TRUE(writer);
    for (const auto& [name, content] : entries) {
        if (name.ends_with('/'))
            ASSERT_TRUE(writer->AddDirectory(name));
        else
            ASSERT_TRUE(writer->AddFile(name, engine::io::ToBytes(content)));
    }
    ASSERT_TRUE(writer->Close());
}

std::string read(const fs::path& p) {
    return engine::io::ReadAllText(p).value_or("<missing>");
}

} // namespace

TEST(UnZipClassTest, UnpacksWithFoldersAndFlattensTheExcludedTopFolder) {
    Folder dir;
    const fs::path zip = dir.path / "StreamingAssets.zip";
    makeZip(zip,
            {{"StreamingAssets/", ""}, {"StreamingAssets/a.ab", "A"}, {"StreamingAssets/sub/b.ab", "B"}});
    const fs::path target = dir.path / "root";
    EXPECT_TRUE(UnZipClass::UnZip(zip.string(), target.string(), "StreamingAssets"));
    EXPECT_EQ(read(target / "a.ab"), "A");
    EXPECT_EQ(read(target / "sub/b.ab"), "B");
    EXPECT_FALSE(fs::exists(target / "StreamingAssets"));

    EXPECT_TRUE(UnZipClass::UnZip(zip.string(), target.string(), ""));
    EXPECT_EQ(read(target / "StreamingAssets/sub/b.ab"), "B");
}

TEST(UnZipClassTest, EntriesThatWouldLeaveTheTargetAreSkippedAndMakeTheAnswerFalse) {
    engine::log::Capture log;
    Folder dir;
    const fs::path zip = dir.path / "bad.zip";
    makeZip(zip, {{"ok.txt", "fine"},
                  {"../escaped.txt", "no"},
                  {"a/../../escaped2.txt", "no"},
                  {"/abs.txt", "no"},
                  {"StreamingAssets/../../escaped3.txt", "no"}});
    const fs::path target = dir.path / "root";
    EXPECT_FALSE(UnZipClass::UnZip(zip.string(), target.string(), "StreamingAssets"));
    EXPECT_EQ(read(target / "ok.txt"), "fine");
    for (const char* name : {"escaped.txt", "escaped2.txt", "escaped3.txt"})
        EXPECT_FALSE(fs::exists(dir.path / name));
    EXPECT_FALSE(fs::exists("/abs.txt") && read("/abs.txt") == "no");
}

TEST(UnZipClassTest, EntriesLargerThanTheCapAreNotWritten) {
    engine::log::Capture log;
    Folder dir;
    const fs::path zip = dir.path / "big.zip";
    makeZip(zip, {{"big.bin", std::string(5000, 'b')}, {"small.bin", "s"}});
    EXPECT_FALSE(UnZipClass::UnZip(zip.string(), (dir.path / "root").string(), "", {1000}));
    EXPECT_EQ(read(dir.path / "root/small.bin"), "s");
}

TEST(UnZipClassTest, AnArchiveThatCannotBeOpenedIsAnError) {
    engine::log::Capture log;
    Folder dir;
    EXPECT_THROW(UnZipClass::UnZip((dir.path / "missing.zip").string(), dir.path.string(), ""),
                 std::runtime_error);
}

TEST(UnZipClassTest, StripExcludeRemovesEveryOccurrence) {
    EXPECT_EQ(UnZipClass::StripExclude("S/a/S/b", "S"), "a/b");
    EXPECT_EQ(UnZipClass::StripExclude("S/a", ""), "S/a");
    EXPECT_EQ(UnZipClass::StripExclude("XS/a", "S"), "Xa");
}
