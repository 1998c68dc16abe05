/*
 * Writes real zip archives into a temporary folder, unpacks them with UnZip and compares what ends
 * up on disk. UnZip answers true when nothing was refused. A refused entry is skipped, the others
 * are still written and the answer is false, while an archive that cannot be opened throws.
 * makeZip builds the input and read fetches the outcome. The last test runs a table of prepared
 * target folders against a predicate that names what must be kept.
 */
#include "src/core/UnZipClass.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"

using Tarvo::Util::UnZipClass;
namespace fs = std::filesystem;

namespace {

// Temporary folder that lives as long as the object. Process id and counter in the name keep
// parallel runs, and several folders within one run, apart.
struct Folder {
    Folder() {
        path = fs::temp_directory_path() /
               ("unzip_test_" + std::to_string(::getpid()) + "_" + std::to_string(next++));
        // Process ids get reused, so a folder left by an earlier run may already carry this name.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        // With an error code remove_all reports failures there instead of throwing, which would
        // end the program from a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
    static inline int next = 0;
};

// A name ending in '/' becomes a directory entry and its content is ignored. ASSERT_TRUE needs a
// void function and leaves only this helper, so the calling test continues after a failure here.
void makeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    auto writer = engine::io::ZipWriter::Create(file);
    ASSERT_TRUE(writer);
    for (const auto& [name, content] : entries) {
        if (name.ends_with('/'))
            ASSERT_TRUE(writer->AddDirectory(name));
        else
            ASSERT_TRUE(writer->AddFile(name, engine::io::ToBytes(content)));
    }
    // The archive is complete only after Close, so it must succeed before UnZip opens the file.
    ASSERT_TRUE(writer->Close());
}

std::string read(const fs::path& p) {
    // The marker lets a comparison fail with a readable text when the file is absent.
    return engine::io::ReadAllText(p).value_or("<missing>");
}

} // namespace

TEST(UnZipClassTest, UnpacksWithFoldersAndFlattensTheExcludedTopFolder) {
    Folder dir;
    const fs::path zip = dir.path / "StreamingAssets.zip";
    makeZip(zip,
            {{"StreamingAssets/", ""}, {"StreamingAssets/a.ab", "A"}, {"StreamingAssets/sub/b.ab", "B"}});
    // Not created beforehand: UnZip has to make the target folder itself.
    const fs::path target = dir.path / "root";
    // With the top folder excluded, "StreamingAssets/sub/b.ab" lands at "sub/b.ab", so inner
    // folders are kept.
    EXPECT_TRUE(UnZipClass::UnZip(zip.string(), target.string(), "StreamingAssets"));
    EXPECT_EQ(read(target / "a.ab"), "A");
    EXPECT_EQ(read(target / "sub/b.ab"), "B");
    EXPECT_FALSE(fs::exists(target / "StreamingAssets"));

    // Unpacks into the folder the first run filled; this time the top folder shows up in the
    // result.
    EXPECT_TRUE(UnZipClass::UnZip(zip.string(), target.string(), ""));
    EXPECT_EQ(read(target / "StreamingAssets/sub/b.ab"), "B");
}

TEST(UnZipClassTest, EntriesThatWouldLeaveTheTargetAreSkippedAndMakeTheAnswerFalse) {
    engine::log::Capture log;
    Folder dir;
    const fs::path zip = dir.path / "bad.zip";
    // In "a/../../escaped2.txt" the `a` and the first `..` cancel out, which leaves
    // "../escaped2.txt", one level above the target. Looking only at the start of a name would
    // miss it.
    makeZip(zip, {{"ok.txt", "fine"},
                  {"../escaped.txt", "no"},
                  {"a/../../escaped2.txt", "no"},
                  {"/abs.txt", "no"},
                  {"StreamingAssets/../../escaped3.txt", "no"}});
    const fs::path target = dir.path / "root";
    EXPECT_FALSE(UnZipClass::UnZip(zip.string(), target.string(), "StreamingAssets"));
    // The refused entries make the answer false but do not cost the good one.
    EXPECT_EQ(read(target / "ok.txt"), "fine");
    for (const char* name : {"escaped.txt", "escaped2.txt", "escaped3.txt"})
        EXPECT_FALSE(fs::exists(dir.path / name));
    // The machine may have its own /abs.txt, so the test fails only if that file holds the text
    // from the archive.
    EXPECT_FALSE(fs::exists("/abs.txt") && read("/abs.txt") == "no");
}

TEST(UnZipClassTest, EntriesLargerThanTheCapAreNotWritten) {
    engine::log::Capture log;
    Folder dir;
    const fs::path zip = dir.path / "big.zip";
    makeZip(zip, {{"big.bin", std::string(5000, 'b')}, {"small.bin", "s"}});
    // The cap of 1000 bytes refuses the 5000-byte entry; the small one comes after it in the
    // archive and is still written.
    EXPECT_FALSE(UnZipClass::UnZip(zip.string(), (dir.path / "root").string(), "", {1000}));
    EXPECT_EQ(read(dir.path / "root/small.bin"), "s");
}

TEST(UnZipClassTest, AnArchiveThatCannotBeOpenedIsAnError) {
    engine::log::Capture log;
    Folder dir;
    // Throwing keeps an unreadable archive distinct from the false that stands for skipped
    // entries.
    EXPECT_THROW(UnZipClass::UnZip((dir.path / "missing.zip").string(), dir.path.string(), ""),
                 std::runtime_error);
}

TEST(UnZipClassTest, StripExcludeRemovesEveryOccurrence) {
    // Both "S/" parts go, not just the leading one.
    EXPECT_EQ(UnZipClass::StripExclude("S/a/S/b", "S"), "a/b");
    EXPECT_EQ(UnZipClass::StripExclude("S/a", ""), "S/a");
    // The match is on the text "S/", not on whole folder names, so the end of "XS/" is cut off too
    // and "X" joins "a".
    EXPECT_EQ(UnZipClass::StripExclude("XS/a", "S"), "Xa");
}

// Each case lays something in the target folder, unpacks one entry named
// `entry` (holding "new") next to a harmless one, and says whether the entry
// may be written. A refused entry leaves what was there as it was.
TEST(UnZipClassTest, EntriesAreRefusedWhereTheyWouldReplaceWhatTheFolderKeepsOrLeaveIt) {
    engine::log::Capture log;
    struct Case {
        const char* what;
        const char* entry;
        // Prepares the target before unpacking; `outside` is a sibling folder that links can lead
        // to.
        std::function<void(const fs::path& root, const fs::path& outside)> lay;
        bool written;
        const char* landsAt; // where a written entry lands, relative to the root
    };
    // Comparing the first path component covers "kept.bin/x" as well as the file. "d/../kept.bin"
    // begins with `d`, so it matches only once the path has been normalised.
    const auto keep = [](const fs::path& relative) { return *relative.begin() == "kept.bin"; };
    const Case cases[] = {
        {"a plain new file", "sub/new.txt", [](auto&, auto&) {}, true, "sub/new.txt"},
        {"an existing file", "old.txt",
         [](auto& root, auto&) { ASSERT_TRUE(engine::io::WriteAllText(root / "old.txt", "old")); }, true,
         "old.txt"},
        {"a kept file", "kept.bin",
         [](auto& root, auto&) { ASSERT_TRUE(engine::io::WriteAllText(root / "kept.bin", "mine")); }, false,
         nullptr},
        {"below a kept name", "kept.bin/x", [](auto&, auto&) {}, false, nullptr},
        {"a kept file reached through a folder", "d/../kept.bin", [](auto&, auto&) {}, false, nullptr},
        {"a symlinked folder that leads out", "a/b.ab",
         [](auto& root, auto& outside) { fs::create_directory_symlink(outside, root / "a"); }, false,
         nullptr},
        {"a symlinked folder that stays in", "in/c.txt",
         [](auto& root, auto&) {
             fs::create_directories(root / "sub");
             // The link resolves to a folder inside the root, so the entry is allowed and lands at
             // its real place, "sub/c.txt".
             fs::create_directory_symlink(root / "sub", root / "in");
         },
         true, "sub/c.txt"},
        {"a symlink to a file inside", "link.txt",
         [](auto& root, auto&) {
             ASSERT_TRUE(engine::io::WriteAllText(root / "real.txt", "real"));
             // Unlike a linked folder, a link at the entry's own name is refused even though its
             // target lies inside the root.
             fs::create_symlink(root / "real.txt", root / "link.txt");
         },
         false, nullptr},
        {"a symlink to the kept file", "alias.bin",
         [](auto& root, auto&) {
             ASSERT_TRUE(engine::io::WriteAllText(root / "kept.bin", "mine"));
             // The name "alias.bin" is not one the predicate keeps, yet writing through the link
             // would overwrite "kept.bin".
             fs::create_symlink(root / "kept.bin", root / "alias.bin");
         },
         false, nullptr},
        {"a folder", "dir", [](auto& root, auto&) { fs::create_directories(root / "dir/inner"); }, false,
         nullptr},
        {"a FIFO", "pipe", [](auto& root, auto&) { ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0644), 0); },
         false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder dir;
        const fs::path root = dir.path / "root";
        const fs::path outside = dir.path / "outside";
        fs::create_directories(root);
        fs::create_directories(outside);
        c.lay(root, outside);
        // Lists root and outside as "path=content", with "?" for whatever is not a regular file.
        // That also keeps it from opening the FIFO, where a read would block with no writer on the
        // other end.
        const auto before = [&] {
            std::vector<std::string> all;
            for (const auto& folder : {root, outside})
                for (const auto& e : fs::recursive_directory_iterator(folder))
                    all.push_back(e.path().string() + "=" + (e.is_regular_file() ? read(e.path()) : "?"));
            // Directory iteration has no fixed order, so two listings are comparable only when
            // sorted.
            std::sort(all.begin(), all.end());
            return all;
        };
        // Taken after lay, so the prepared files belong to the expected state; pkg.zip lies beside
        // both folders and does not show up.
        const auto was = before();
        makeZip(dir.path / "pkg.zip", {{c.entry, "new"}, {"ok.txt", "fine"}});
        // The tested entry comes first in the archive, so "ok.txt" also shows that a refusal does
        // not stop the run.
        EXPECT_EQ(UnZipClass::UnZip((dir.path / "pkg.zip").string(), root.string(), "", {}, keep), c.written);
        EXPECT_EQ(read(root / "ok.txt"), "fine");
        if (c.written) {
            EXPECT_EQ(read(root / c.landsAt), "new");
        } else {
            // "ok.txt" is the one permitted change. With it removed, both folders must match the
            // earlier listing, including the content of files behind links.
            fs::remove(root / "ok.txt");
            EXPECT_EQ(before(), was);
        }
    }
}
