/*
 * Exercises reading, writing, listing, copying and deleting on real files, each test in its own
 * temporary folder. Put creates input with the standard library, so the listing and reading checks
 * do not rely on the writers under test. Two tests work on names alone: wildcard matching, and
 * joining a relative name to a root that it must not leave.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"

using namespace engine::io;

namespace {

// Binary mode keeps line ends as given. The stream is a temporary that closes at the end of the
// statement, so the text is on disk before the next call reads it.
void Put(const Path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Sorted because a folder is listed in no fixed order; only the last part of each path is kept.
std::vector<std::string> Names(const std::vector<Path>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths)
        out.push_back(p.filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(Files, ReadTextSkipsBomAndSplitsEveryLineEnd) {
    TempDir dir;
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow, and the "a" would become part of \xBF.
    Put(dir / "t.txt", "\xEF\xBB\xBF"
                       "a\r\nb\rc\n\nd\n");
    EXPECT_EQ(*ReadAllText(dir / "t.txt"), "a\r\nb\rc\n\nd\n");
    // A "\r\n" pair counts as one line end and a lone "\r" as another; the final "\n" closes "d"
    // without adding an empty line.
    EXPECT_EQ(*ReadLines(dir / "t.txt"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    EXPECT_EQ(SplitLines("x"), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(SplitLines("").empty());
    // The length is that of the file on disk: 3 bytes of mark and 10 of text.
    EXPECT_EQ(*FileLength(dir / "t.txt"), 13);
    EXPECT_FALSE(ReadAllBytes(dir / "missing").has_value());
    EXPECT_FALSE(ReadAllBytes(dir.path()).has_value());  // a folder is not a file
    EXPECT_FALSE(FileLength(dir / "missing").has_value());
}

TEST(Files, WriteReplacesAndAppendCreates) {
    TempDir dir;
    ASSERT_TRUE(WriteAllText(dir / "w.txt", "first"));
    ASSERT_TRUE(WriteAllText(dir / "w.txt", "second"));
    EXPECT_EQ(*ReadAllText(dir / "w.txt"), "second");
    ASSERT_TRUE(AppendAllText(dir / "a.txt", "x"));
    ASSERT_TRUE(AppendAllText(dir / "a.txt", "y"));
    EXPECT_EQ(*ReadAllText(dir / "a.txt"), "xy");
    ASSERT_TRUE(WriteAllBytes(dir / "empty.bin", {}));
    EXPECT_EQ(*FileLength(dir / "empty.bin"), 0);
    // No temporary files are left behind.
    EXPECT_EQ(Names(ListFiles(dir.path())), (std::vector<std::string>{"a.txt", "empty.bin", "w.txt"}));
}

TEST(Files, AtomicWriteInterruptedBeforeRenameLeavesTheOldFile) {
    TempDir dir;
    ASSERT_TRUE(WriteAllText(dir / "usr.bin", "old"));
    // Declared outside the block so that the path can still be checked once the AtomicFile is
    // destroyed. Its destructor must remove the temporary file when there was no Commit.
    Path temp;
    {
        AtomicFile file(dir / "usr.bin");
        ASSERT_TRUE(file.Write(std::string_view("new content")));
        temp = file.TempPath();
        EXPECT_TRUE(FileExists(temp));
        EXPECT_EQ(temp.parent_path(), dir.path()); // same folder, so the rename is atomic
        EXPECT_EQ(*ReadAllText(dir / "usr.bin"), "old");
    } // destroyed without Commit: the write was interrupted
    EXPECT_EQ(*ReadAllText(dir / "usr.bin"), "old");
    EXPECT_FALSE(FileExists(temp));
}

TEST(Files, AtomicWriteIntoAMissingFolderFailsCleanly) {
    TempDir dir;
    engine::log::Capture cap;
    // Writing does not create parent folders; it returns false and logs an error.
    EXPECT_FALSE(WriteAllText(dir / "no" / "such" / "f.txt", "x"));
    EXPECT_GE(cap.count(engine::log::Level::Error), 1);
}

TEST(Files, FoldersAndListings) {
    TempDir dir;
    ASSERT_TRUE(CreateDirectories(dir / "a" / "b"));
    // The folder "a" holds just the subfolder "b" here, and a subfolder does not count as a file.
    EXPECT_FALSE(DirectoryHasFiles(dir / "a"));
    Put(dir / "a" / "x.ab", "1");
    Put(dir / "a" / "y.AB", "2");
    Put(dir / "a" / "b" / "z.ab", "3");
    Put(dir / "a" / "638000000000000000#3.so", "4");
    EXPECT_TRUE(DirectoryHasFiles(dir / "a"));
    EXPECT_EQ(Names(ListFiles(dir / "a", "*.ab")), (std::vector<std::string>{"x.ab"})); // case-sensitive
    EXPECT_EQ(Names(ListFiles(dir / "a", "*.so")), (std::vector<std::string>{"638000000000000000#3.so"}));
    // Unlike ListFiles, this also goes down into "b" and finds z.ab.
    EXPECT_EQ(Names(ListFilesRecursive(dir.path(), "*.ab")), (std::vector<std::string>{"x.ab", "z.ab"}));
    EXPECT_EQ(Names(ListDirectories(dir / "a")), (std::vector<std::string>{"b"}));
    // The expression is searched for anywhere in the name, so "\.a" finds "x.ab"; a full match
    // needs ^ and $ as in the next check.
    EXPECT_EQ(Names(ListFilesMatching(dir / "a", "\\.a")), (std::vector<std::string>{"x.ab"}));
    EXPECT_EQ(Names(ListFilesMatching(dir / "a", "^x\\.ab$")), (std::vector<std::string>{"x.ab"}));
    {
        engine::log::Capture cap;
        // An expression that does not compile gives an empty list instead of an exception.
        EXPECT_TRUE(ListFilesMatching(dir / "a", "(").empty());
    }
    EXPECT_TRUE(ListFiles(dir / "missing").empty());
    auto sorted = ListFilesSorted(dir / "a");
    // Three entries: the folder "b" and the file inside it are left out, and the digit sorts
    // before the letters.
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].filename(), "638000000000000000#3.so");
    ASSERT_TRUE(CopyFile(dir / "a" / "x.ab", dir / "c.ab"));
    Put(dir / "c2.ab", "old");
    engine::log::Capture cap;
    // With false an existing target is refused; with true its "old" is replaced by "1".
    EXPECT_FALSE(CopyFile(dir / "a" / "x.ab", dir / "c2.ab", false));
    ASSERT_TRUE(CopyFile(dir / "a" / "x.ab", dir / "c2.ab", true));
    EXPECT_EQ(*ReadAllText(dir / "c2.ab"), "1");
    ASSERT_TRUE(DeleteTree(dir / "a"));
    EXPECT_FALSE(DirectoryExists(dir / "a"));
    EXPECT_TRUE(DeleteTree(dir / "a")); // already gone
}

// The pattern must cover the whole name: "*a*b" matches "xaxxb" but not "xaxxbc", where the "c" is
// left over. A "*" may stand for nothing, while "?" needs exactly one character.
TEST(Files, Wildcards) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*", "", true},      {"*", "abc", true},   {"*.cfg", "a.cfg", true}, {"*.cfg", "a.cfgx", false},
        {"a?c", "abc", true}, {"a?c", "ac", false}, {"*a*b", "xaxxb", true},  {"*a*b", "xaxxbc", false},
        {"ab", "AB", false},  {"**x", "yyx", true}, {"?", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// Backslashes count as separators, and ".." is allowed as long as the result stays below the root:
// "a/./b/../c.ab" becomes "a/c.ab". Absolute names, drive letters and names that end at the root
// itself, such as "a/..", are refused.
TEST(Files, SafeJoinKeepsNamesInsideTheRoot) {
    const Path root = "/data/root";
    struct Case {
        const char* name;
        const char* expected; // nullptr: refused
    } cases[] = {
        {"a/b.ab", "/data/root/a/b.ab"},
        {"a/./b/../c.ab", "/data/root/a/c.ab"},
        {"a\\b.ab", "/data/root/a/b.ab"},
        {"../x", nullptr},
        {"a/../../x", nullptr},
        {"/etc/passwd", nullptr},
        {"\\evil", nullptr},
        {"C:/evil", nullptr},
        {"", nullptr},
        {"a/..", nullptr},
    };
    for (const Case& c : cases) {
        auto joined = SafeJoin(root, c.name);
        // Comparing the optional itself with a Path is false when it is empty, so a wrong refusal
        // fails the check without reading a missing value.
        if (c.expected)
            EXPECT_EQ(joined, Path(c.expected)) << c.name;
        else
            EXPECT_FALSE(joined.has_value()) << c.name;
    }
}
