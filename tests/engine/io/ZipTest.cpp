/*
 * Writes small archives with ZipWriter and reads them back through ZipReader or unpacks them with
 * ExtractZip. Every archive that is meant to be valid comes from MakeArchive, inside a TempDir
 * that belongs to the test. The extraction tests together fix a three-way result: true when
 * everything was written, false when some entries were refused, and empty when the archive could
 * not be opened.
 */
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"

using namespace engine::io;

namespace {

// A name ending in '/' becomes a folder entry. The last argument of AddFile follows the length of
// the content, so one archive can use both settings: "bundle" (6 bytes) passes true and "odd" (3
// bytes) passes false. The writer is closed before the path is returned, because callers open the
// file at once.
Path MakeArchive(const TempDir& dir, const std::vector<std::pair<std::string, std::string>>& entries) {
    const Path path = dir / "test.zip";
    auto writer = ZipWriter::Create(path);
    EXPECT_NE(writer, nullptr);
    for (const auto& [name, content] : entries) {
        if (!name.empty() && name.back() == '/')
            EXPECT_TRUE(writer->AddDirectory(name));
        else
            EXPECT_TRUE(writer->AddFile(name, ToBytes(content), content.size() % 2 == 0));
    }
    EXPECT_TRUE(writer->Close());
    return path;
}

} // namespace

TEST(Zip, RoundTripKeepsOrderFoldersAndBytes) {
    TempDir dir;
    std::string big(100000, 'q');
    const Path path = MakeArchive(dir, {{"StreamingAssets/", ""},
                                        {"StreamingAssets/a/b.ab", "bundle"},
                                        {"StreamingAssets/c.cfg", big},
                                        {"top.txt", "odd"}});
    auto reader = ZipReader::Open(path);
    ASSERT_NE(reader, nullptr);
    const auto& e = reader->Entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].name, "StreamingAssets/");
    EXPECT_TRUE(e[0].isDirectory);
    EXPECT_EQ(e[1].name, "StreamingAssets/a/b.ab");
    EXPECT_FALSE(e[1].isDirectory);
    EXPECT_EQ(e[2].size, big.size());
    EXPECT_LT(e[2].compressedSize, big.size());
    // The second argument is the largest size accepted: 1u << 20 is 1048576, enough for 100000
    // bytes, while 1000 below is not.
    EXPECT_EQ(ToString(*reader->Read(2, 1u << 20)), big);
    EXPECT_EQ(ToString(*reader->Read(*reader->Find("top.txt"), 100)), "odd");
    EXPECT_FALSE(reader->Find("nothing").has_value());
    {
        engine::log::Capture cap;
        EXPECT_FALSE(reader->Read(2, 1000).has_value()); // above the cap
    }

    // The same archive opened from memory has the same entry order, so index 1 is again the
    // bundle.
    auto memory = ZipReader::OpenBytes(*ReadAllBytes(path));
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(ToString(*memory->Read(1, 100)), "bundle");
}

TEST(Zip, ExtractWithRenameDropsTheLeadingFolder) {
    TempDir dir;
    const Path path = MakeArchive(
        dir,
        {{"StreamingAssets/", ""}, {"StreamingAssets/a/b.ab", "bundle"}, {"StreamingAssets/c.cfg", "cfg!"}});
    const Path root = dir / "root";
    WriteAllText(dir / "placeholder", "");
    CreateDirectories(root / "a");
    // An older file is already in place, so the test also shows that extraction overwrites.
    WriteAllText(root / "a" / "b.ab", "old");
    ZipExtractOptions options;
    options.rename = [](const std::string& name) {
        const std::string prefix = "StreamingAssets/";
        // rfind with position 0 matches only at the start: "StreamingAssets/a/b.ab" becomes
        // "a/b.ab". The folder entry itself becomes an empty name, which must not count as a
        // failure.
        return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
    };
    EXPECT_EQ(ExtractZip(path, root, options), std::optional<bool>(true));
    EXPECT_EQ(*ReadAllText(root / "a" / "b.ab"), "bundle");
    EXPECT_EQ(*ReadAllText(root / "c.cfg"), "cfg!");
}

TEST(Zip, ClimbingEntriesAreRefusedAndTheRestStillExtracts) {
    TempDir dir;
    // Three of the five names lead outside root: one climbs directly, one climbs after entering
    // "ok", and one is absolute. A good entry stands on either side of them, so stopping at the
    // first refusal would lose "ok/two.txt".
    const Path path = MakeArchive(dir, {{"ok/one.txt", "1"},
                                        {"../escape.txt", "x"},
                                        {"ok/../../escape2.txt", "x"},
                                        {"/abs.txt", "x"},
                                        {"ok/two.txt", "22"}});
    const Path root = dir / "root";
    CreateDirectories(root);
    engine::log::Capture cap;
    EXPECT_EQ(ExtractZip(path, root), std::optional<bool>(false));
    EXPECT_EQ(*ReadAllText(root / "ok" / "one.txt"), "1");
    EXPECT_EQ(*ReadAllText(root / "ok" / "two.txt"), "22");
    EXPECT_FALSE(FileExists(dir / "escape.txt"));
    EXPECT_FALSE(FileExists(dir / "escape2.txt"));
    EXPECT_FALSE(FileExists("/abs.txt"));
    // One error for each refused entry.
    EXPECT_EQ(cap.count(engine::log::Level::Error), 3);
}

TEST(Zip, MissingOrBrokenArchiveGivesNothing) {
    TempDir dir;
    engine::log::Capture cap;
    EXPECT_EQ(ZipReader::Open(dir / "none.zip"), nullptr);
    WriteAllText(dir / "bad.zip", "this is not a zip archive at all");
    EXPECT_EQ(ZipReader::Open(dir / "bad.zip"), nullptr);
    EXPECT_FALSE(ExtractZip(dir / "bad.zip", dir.path()).has_value());
    // Begins with the letters that open a zip record, which alone must not be enough.
    EXPECT_EQ(ZipReader::OpenBytes(ToBytes("PK junk")), nullptr);
}
