/*
 * Checks that a data folder has one live holder at a time and that opening it clears out temporary
 * files left by unfinished writes. The lock is judged by whether a holder is alive, not by whether
 * the lock file exists, and the clean-up spares files still in use. Each test works in its own
 * temporary folder.
 */
#include "src/data/DataFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "PersistTempFolder.h"
#include "engine/base/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"

using Tarvo::Data::DataFolder;
namespace fs = std::filesystem;

TEST(DataFolderTest, OneHolderAtATimeAndALeftoverLockFileIsNoObstacle) {
    PersistTempFolder dir;
    // A lock file left by a run that ended: only a live holder counts.
    ASSERT_TRUE(engine::io::WriteAllText(dir.file(DataFolder::kLockName), ""));
    ASSERT_TRUE(engine::io::WriteAllText(dir.file(".usr.bin.tmp-Stale1"), "half a save"));
    {
        DataFolder first(dir.str());
        ASSERT_EQ(first.open(), DataFolder::Opening::Opened);
        // Written after the first opening, so that opening cannot have removed it, and its
        // survival shows what the refused one did.
        ASSERT_TRUE(engine::io::WriteAllText(dir.file(".usr.bin.tmp-Stale2"), "half a save"));

        DataFolder second(dir.str());
        EXPECT_EQ(second.open(), DataFolder::Opening::InUse);
        // The second one touches nothing, not even what looks stale.
        EXPECT_TRUE(fs::exists(dir.file(".usr.bin.tmp-Stale2")));
    }
    DataFolder again(dir.str());
    EXPECT_EQ(again.open(), DataFolder::Opening::Opened);
    EXPECT_FALSE(fs::exists(dir.file(".usr.bin.tmp-Stale2")));
}

TEST(DataFolderTest, OpeningRemovesTheTemporaryFilesOfWritesThatDiedAndOnlyThose) {
    engine::log::Capture log;
    PersistTempFolder dir;
    fs::create_directories(dir.path() / "ReadWritePath/Config");
    const fs::path stale[] = {dir.path() / ".usr.bin.tmp-a1B2c3",
                              dir.path() / ".ReadWritePath.zip.tmp-QWERTY",
                              dir.path() / "ReadWritePath/Config/.bow.cfg.tmp-zzzzzz"};
    for (const auto& p : stale)
        ASSERT_TRUE(engine::io::AppendAllText(p, std::string(4096, 'x')));
    // Names that only look alike stay.
    const fs::path others[] = {dir.path() / "usr.bin.tmp-a1B2c3", dir.path() / ".usr.bin.tmp-short",
                               dir.path() / "usr.bin"};
    // Each name falls short of the temporary pattern: the first has no leading dot, the second
    // ends in five characters where the stale ones have six, and the third has no .tmp- part.
    for (const auto& p : others)
        ASSERT_TRUE(engine::io::AppendAllText(p, "keep"));
    // A write in flight holds its temporary file.
    engine::io::AtomicFile live(dir.path() / "salt.bin");
    ASSERT_TRUE(live.Write(std::string_view("fourteen bytes")));

    DataFolder folder(dir.str());
    ASSERT_EQ(folder.open(), DataFolder::Opening::Opened);
    for (const auto& p : stale)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : others)
        EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::exists(live.TempPath()));
    // Committing after the clean-up shows the live write was left usable, not merely visible on
    // disk.
    EXPECT_TRUE(live.Commit());
    EXPECT_EQ(engine::io::ReadAllText(dir.file("salt.bin")), "fourteen bytes");
}
