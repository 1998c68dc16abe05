/*
 * Drives the installation that copies two archives from the package folder, unpacks them into the
 * data root and then writes the config and resource codes to tag.bin. install() steps the routines
 * by hand, and the callbacks add their names to calls, so one string shows which road was taken
 * and in what order. On the next start the tag decides: equal codes install nothing, a changed
 * code installs its own archive, and a missing or damaged tag installs both. FirstStart runs the
 * same steps with a DataCore and a player on an empty data folder.
 */
#include "src/data/CopyOnInstall.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "PersistTempFolder.h"
#include "engine/base/Log.h"
#include "engine/device/CrashReporter.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "src/data/Crypto.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"

using namespace Tarvo::Data;
namespace fs = std::filesystem;

namespace {

// The ASSERT macros return from this helper only, not from the test that called it; the test goes
// on with the failure recorded.
void makeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    auto writer = engine::io::ZipWriter::Create(file);
    ASSERT_TRUE(writer);
    for (const auto& [name, content] : entries)
        ASSERT_TRUE(writer->AddFile(name, engine::io::ToBytes(content)));
    ASSERT_TRUE(writer->Close());
}

std::string read(const fs::path& p) {
    // A missing file becomes a visible text, so a comparison fails with a readable message and
    // nothing throws.
    return engine::io::ReadAllText(p).value_or("<missing>");
}

class CopyOnInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root());
        fs::create_directories(pkg());
        makeZip(pkg() / "ReadWritePath.zip",
                {{"ReadWritePath/Config/bow.cfg", "default"}, {"ReadWritePath/v2/bow.cfg", "variant"}});
        // The top folder of this archive is dropped when it is unpacked, so field.ab ends up
        // directly in the root, while ReadWritePath keeps its folder.
        makeZip(pkg() / "StreamingAssets.zip", {{"StreamingAssets/field.ab", "AB"}});
    }

    fs::path root() const { return dir.path() / "root"; }
    fs::path pkg() const { return dir.path() / "pkg"; }

    // Runs the install check and its routines to the end; the callbacks leave
    // their names in `calls`.
    void install(int32_t cfg, int32_t res, bool overlayFails = false) {
        Tarvo::Framework::CoroutineScheduler scheduler;
        CopyOnInstall copy(root().string(), pkg().string());
        // Builds a callback that adds its own name and a blank to calls. The name is a string
        // literal, so keeping the pointer is fine after note returns.
        auto note = [this](const char* name) { return [this, name] { calls += std::string(name) + " "; }; };
        copy.ApplicationOn(
            scheduler, cfg, res,
            [this, overlayFails] {
                calls += "overlay ";
                if (overlayFails)
                    throw std::runtime_error("variant folder unreadable");
            },
            note("start"), note("finished"), note("nocopy"), note("error"));
        // The limit of 100 frames keeps a routine that never ends from hanging the test; the check
        // below then reports it. Time advances by 0.02 a frame, so frame 50 is at 1.0.
        for (int frame = 1; frame < 100 && scheduler.HasCoroutines(); ++frame)
            scheduler.UpdateAllCoroutines(frame, static_cast<float>(frame) * 0.02f);
        EXPECT_FALSE(scheduler.HasCoroutines());
    }

    // Sets the codes directly and asks for the status alone; no routine is started and nothing is
    // copied.
    UpdateLocal status(int32_t cfg, int32_t res) const {
        CopyOnInstall copy(root().string(), pkg().string());
        copy.mCfgCode = cfg;
        copy.mResCode = res;
        return copy.check();
    }

    PersistTempFolder dir;
    std::string calls;
    engine::log::Capture log;
};

} // namespace

TEST_F(CopyOnInstallTest, StatusFollowsTheTagAndTheConfigFolder) {
    // The status is a pair of bits: 1 asks for the config archive, 2 for the resource archive, so
    // 3 asks for both.
    EXPECT_EQ(status(12, 7), static_cast<UpdateLocal>(3)); // nothing there yet
    fs::create_directories(root() / "ReadWritePath");
    EXPECT_EQ(status(12, 7), static_cast<UpdateLocal>(3)); // no tag

    struct Case {
        const char* tag;
        int32_t cfg;
        int32_t res;
        int32_t expected;
    };
    // A valid tag is two numbers, each with at most one sign and blanks around it. A missing or
    // third field, a letter, a second sign or a number too large for 32 bits asks for everything.
    // The row with +-12 passes -12 as its code, so a parser that merely skipped the plus would
    // wrongly report 0. An empty tag with codes 1 and 1 asks for nothing.
    const Case cases[] = {
        {"12;7", 12, 7, 0},     {"12;7", 12, 8, 2},    {"12;7", 13, 7, 1},           {"12;7", 1, 1, 3},
        {"", 1, 1, 0},          {"12", 12, 7, 3},      {"12;7;3", 12, 7, 3},         {"12;x", 12, 7, 3},
        {" 12 ; 7 ", 12, 7, 0}, {"+12;-7", 12, -7, 0}, {"12;99999999999", 12, 7, 3}, {";", 12, 7, 3},
        {"+-12;7", -12, 7, 3},  {"12;--7", 12, 7, 3},  {"++12;7", 12, 7, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ASSERT_TRUE(engine::io::WriteAllText(root() / "tag.bin", c.tag));
        EXPECT_EQ(status(c.cfg, c.res), static_cast<UpdateLocal>(c.expected));
    }

    // So does a damaged tag far larger than a tag can be, without reading it.
    ASSERT_TRUE(engine::io::WriteAllText(root() / "tag.bin", "12;7"));
    // 3ull << 30 is 3 GiB. The file still begins with the matching 12;7, so it has to be turned
    // down for its size.
    fs::resize_file(root() / "tag.bin", 3ull << 30);
    EXPECT_EQ(status(12, 7), static_cast<UpdateLocal>(3));

    // A tag that cannot be read asks for a new install.
    fs::remove(root() / "tag.bin");
    // A folder takes the place of the tag: the path exists, but it cannot be read as a file.
    fs::create_directories(root() / "tag.bin" / "x");
    EXPECT_EQ(status(12, 7), static_cast<UpdateLocal>(3));
}

TEST_F(CopyOnInstallTest, FirstStartInstallsBothArchivesThenWritesTheTag) {
    install(12, 7);
    EXPECT_EQ(calls, "start overlay finished ");
    EXPECT_EQ(read(root() / "tag.bin"), "12;7");
    EXPECT_EQ(read(root() / "ReadWritePath/Config/bow.cfg"), "default");
    EXPECT_EQ(read(root() / "ReadWritePath/v2/bow.cfg"), "variant");
    EXPECT_EQ(read(root() / "field.ab"), "AB");
    EXPECT_TRUE(fs::exists(root() / "ReadWritePath.zip"));
    EXPECT_TRUE(fs::exists(root() / "StreamingAssets.zip"));

    calls.clear();
    // The tag now equals the codes, so nocopy is the only callback; even the overlay is not run
    // again.
    install(12, 7);
    EXPECT_EQ(calls, "nocopy ");
}

TEST_F(CopyOnInstallTest, ANewResourceCodeInstallsOnlyTheResourceArchive) {
    install(12, 7);
    // This file is in neither archive, so finding it afterwards shows that the config folder was
    // left alone.
    ASSERT_TRUE(engine::io::WriteAllText(root() / "ReadWritePath/Config/mine.cfg", "kept"));
    // A StreamingAssets folder already in the root, such as an interrupted unpacking could leave,
    // has to be gone after the install.
    fs::create_directories(root() / "StreamingAssets");
    ASSERT_TRUE(engine::io::WriteAllText(root() / "StreamingAssets/old.ab", "old"));
    calls.clear();

    install(12, 8);
    EXPECT_EQ(calls, "start overlay finished ");
    EXPECT_EQ(read(root() / "ReadWritePath/Config/mine.cfg"), "kept");
    EXPECT_FALSE(fs::exists(root() / "StreamingAssets"));
    EXPECT_EQ(read(root() / "tag.bin"), "12;8");
}

TEST_F(CopyOnInstallTest, AnArchiveWithAClimbingEntryTakesTheErrorRoadAndWritesNoTag) {
    makeZip(pkg() / "ReadWritePath.zip",
            {{"ReadWritePath/Config/bow.cfg", "default"}, {"ReadWritePath/../../../escaped.cfg", "no"}});
    install(12, 7);
    // The error comes before the overlay, and no tag is written, so the next start finds none and
    // installs again.
    EXPECT_EQ(calls, "start error ");
    EXPECT_FALSE(fs::exists(root() / "tag.bin"));
    EXPECT_FALSE(fs::exists(dir.path() / "escaped.cfg"));
    // Counted from the root, the three steps up from ReadWritePath lead to root, to dir and to the
    // parent of dir, where the file would land. Unpacked one folder deeper, it would land in dir,
    // which the line above covers.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escaped.cfg"));
}

// An archive entry can name any of the game's own files in the root; each is
// refused and the file stays as it was, so the save, its salt and its tag
// survive a hostile or broken package, and the install runs again next start.
TEST_F(CopyOnInstallTest, EntriesNamingTheGamesOwnFilesAreRefused) {
    const std::string own[] = {"salt.bin",      "usr.bin",          "usr.bin.bad",   "usr.bin.bad.3",
                               "tag.bin",       "id.bin",           "instance.lock", ".usr.bin.tmp-Ab3dE9",
                               "usr.bin/inner", "ReadWritePath.zip"};
    // Each name is tried in both archives, one at a time, with the other archive kept good.
    for (const bool inResources : {true, false}) {
        for (const std::string& name : own) {
            SCOPED_TRACE(name + (inResources ? " in the resource archive" : " in the config archive"));
            fs::remove_all(root());
            fs::create_directories(root());
            // Takes the first part of the path. For usr.bin/inner it differs from the name, and
            // that entry would need a folder where the save file belongs, so no file is prepared
            // for it.
            const std::string first = name.substr(0, name.find('/'));
            // ReadWritePath.zip is left out because the install itself puts the copied archive
            // there.
            if (first == name && name != "ReadWritePath.zip") {
                ASSERT_TRUE(engine::io::WriteAllText(root() / name, "mine"));
            }
            const std::vector<std::pair<std::string, std::string>> res = {{"StreamingAssets/field.ab", "AB"}};
            const std::vector<std::pair<std::string, std::string>> cfg = {
                {"ReadWritePath/Config/bow.cfg", "default"}};
            // Takes the entries by value, so the good lists stay unchanged. The resource archive
            // needs its folder as a prefix, because that folder is dropped on unpacking and the
            // entry then aims at the root itself.
            auto hostile = [&](auto entries, const std::string& prefix) {
                entries.push_back({prefix + name, "theirs"});
                return entries;
            };
            makeZip(pkg() / "StreamingAssets.zip", inResources ? hostile(res, "StreamingAssets/") : res);
            makeZip(pkg() / "ReadWritePath.zip", inResources ? cfg : hostile(cfg, ""));
            calls.clear();
            install(12, 7);
            EXPECT_EQ(calls, "start error ");
            // In the tag.bin case the file holds mine, which is no valid tag, so the install still
            // runs and must leave it untouched. For the other names there must be no tag at all.
            EXPECT_FALSE(fs::exists(root() / "tag.bin") && read(root() / "tag.bin") != "mine");
            if (name == "ReadWritePath.zip") {
                // Zip files begin with the letters PK, whereas the entry's content would begin
                // with th.
                EXPECT_EQ(read(root() / name).substr(0, 2), "PK"); // still the archive copy
            } else if (first == name) {
                EXPECT_EQ(read(root() / name), "mine");
            } else {
                EXPECT_FALSE(fs::exists(root() / first));
            }
        }
    }
}

TEST_F(CopyOnInstallTest, AMissingPackageArchiveIsReportedAndStopsTheInstall) {
    // The reporter gets its folder before the install, so that the report of the missing archive
    // can be found there at the end.
    engine::device::CrashReporter::Initialize({"test-app", dir.path() / "reports"});
    fs::remove(pkg() / "StreamingAssets.zip");
    install(12, 7);
    // Neither error nor finished is called on this road; the crash report is what tells of the
    // failure.
    EXPECT_EQ(calls, "start ");
    EXPECT_FALSE(fs::exists(root() / "tag.bin"));
    EXPECT_FALSE(fs::exists(root() / "ReadWritePath")); // nothing unpacked before both are copied
    EXPECT_FALSE(engine::io::ListFiles(dir.path() / "reports").empty());
}

TEST_F(CopyOnInstallTest, AFailedCopyWriteTakesTheStorageFullRoad) {
    install(12, 7);
    calls.clear();
    ASSERT_TRUE(engine::io::WriteAllText(root() / "ReadWritePath/Config/mine.cfg", "kept"));
    fs::remove(root() / "ReadWritePath.zip");
    fs::create_directories(root() / "ReadWritePath.zip" / "blocker"); // the copy cannot replace a folder
    // Only the config code differs from the tag, so the blocked archive is the one needed. The
    // copy fails before the old config folder is touched, and the old tag stays, so the next start
    // tries again.
    install(13, 7);
    EXPECT_EQ(calls, "start error ");
    EXPECT_EQ(read(root() / "ReadWritePath/Config/mine.cfg"), "kept");
    EXPECT_EQ(read(root() / "tag.bin"), "12;7");
}

TEST_F(CopyOnInstallTest, AFailedOverlayEndsBeforeFinished) {
    install(12, 7, true);
    // The exception ends the routine without leaving the scheduler: neither finished nor error
    // follows, and install() still finds no routine left.
    EXPECT_EQ(calls, "start overlay ");
}

TEST(UpdateLocalTest, ContainTestsEveryBit) {
    using U = UpdateLocal;
    EXPECT_TRUE(UpdateLocalExtend::contain(static_cast<U>(3), U::update_assetbundle));
    EXPECT_FALSE(UpdateLocalExtend::contain(U::update_cfg, U::update_assetbundle));
    // none has no bits set, so every value contains it, 0 included.
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(UpdateLocalExtend::contain(static_cast<U>(x), U::none));
}

namespace {

// A first start as the game runs it: the data core is made (which loads the
// player and fixes the salt), then the install runs with the engine config's
// codes and the variant's overlay.
struct FirstStart : datatest::DataFixture {
    void SetUp() override {
        datatest::DataFixture::SetUp();
        Tarvo::Data::LocalIOManager::resetForTests();
        // The salt is static and changes during the run; TearDown puts the saved one back, so
        // later tests do not work with the salt of this one.
        savedSalt = Crypto::_salt;
        DataCore::plugs() = {};
        // The player proxy and the user id have to be in place before the test calls
        // DataCore::Instance(), which makes the core.
        PlayerProxy::Install();
        DataCore::plugs().userUuid = [] { return std::string("ab"); };
    }
    void TearDown() override {
        // The core is destroyed while its plugs and folders still exist; clearing them first would
        // leave it without both.
        Singleton<DataCore>::DestroyInstance();
        DataCore::plugs() = {};
        Tarvo::Data::LocalIOManager::resetForTests();
        Crypto::_salt = savedSalt;
        datatest::DataFixture::TearDown();
    }
    engine::io::Bytes savedSalt;
};

} // namespace

TEST_F(FirstStart, EmptyDataFolderEndsWithBothArchivesTheTagTheSaltAndAReadablePlayerFile) {
    makeZip(datatest::streamingRoot() / "ReadWritePath.zip", {{"ReadWritePath/Config/Bow.cfg", "rows"}});
    makeZip(datatest::streamingRoot() / "StreamingAssets.zip", {{"StreamingAssets/Field/a.ab", "AB"}});
    auto cfg = std::make_shared<EngineCfg>();
    cfg->CfgVersionCode = 12;
    cfg->ResVersionCode = 7;
    DataCore* core = DataCore::Instance();
    core->setEngineCfg(cfg);
    auto* player = core->getNetworkProxy<PlayerProxy>();
    ASSERT_NE(player, nullptr);

    std::string calls;
    Tarvo::Framework::CoroutineScheduler scheduler;
    CopyOnInstall copy;
    // This overload takes the codes from the engine config held by the core. The test hands it no
    // overlay callback, so calls goes from start directly to finished.
    copy.ApplicationOn(
        scheduler, core, [&] { calls += "start "; }, [&] { calls += "finished "; },
        [&] { calls += "nocopy "; }, [&] { calls += "error "; });
    for (int frame = 1; frame < 100 && scheduler.HasCoroutines(); ++frame)
        scheduler.UpdateAllCoroutines(frame, static_cast<float>(frame) * 0.02f);

    const fs::path root = datatest::persistRoot();
    EXPECT_EQ(calls, "start finished ");
    EXPECT_EQ(read(root / "tag.bin"), "12;7");
    EXPECT_EQ(read(root / "ReadWritePath/Config/Bow.cfg"), "rows");
    EXPECT_EQ(read(root / "Field/a.ab"), "AB");
    EXPECT_EQ(engine::io::FileLength(root / "salt.bin"), 14);

    ASSERT_TRUE(player->saveNow());
    // Puts the salt from the file into use before decrypting, so the check shows that salt.bin and
    // usr.bin together are enough to read the player back, as after a restart.
    Crypto::_salt = *engine::io::ReadAllBytes(root / "salt.bin");
    const auto json = nlohmann::json::parse(
        Crypto::DecryptStringAES(*engine::io::ReadAllText(root / "usr.bin"), "QUARTZFERN"));
    EXPECT_EQ(json["user"]["cur_box_level"], 5);
    EXPECT_EQ(json["user"]["owned_arm"], nlohmann::json::parse("[1]"));
}
