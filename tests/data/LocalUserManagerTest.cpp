/*
 * Checks how the player's record is loaded from and saved to the enciphered usr.bin, and which
 * fields a cheap copy carries over. The fixture gives each of its tests a fresh folder and an IO
 * manager opened on it, and the cipher salt kept in salt.bin belongs to that folder. Loading gives
 * a usable record in the cases tried here: a missing file yields a new player, and an unreadable
 * one is moved to a free .bad name first. The salt and the manager are shared process-wide, so
 * they are put back after each fixture test.
 */
#include "src/data/LocalUserManager.h"

#include <gtest/gtest.h>

#include "PersistTempFolder.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "src/data/Crypto.h"

#include <filesystem>
#include <fstream>

using namespace Tarvo::Data;
namespace fs = std::filesystem;

namespace {

class LocalUserManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening the manager on a new folder replaces the static salt, so the old value has to be
        // taken before getInstance() and put back in TearDown().
        savedSalt_ = Crypto::_salt;
        io = LocalIOManager::getInstance(dir.str());
    }
    void TearDown() override {
        // getInstance() hands out one shared manager. Without this reset the next test would go on
        // using the one opened on this test's folder, which is about to be deleted.
        LocalIOManager::resetForTests();
        Crypto::_salt = savedSalt_;
    }
    // Writes "usr.bin" enciphered as the game does, holding the given JSON.
    void writeUserFile(const std::string& jsonText) {
        ASSERT_TRUE(
            engine::io::WriteAllText(dir.file("usr.bin"), Crypto::EncryptStringAES(jsonText, "QUARTZFERN")));
    }

    PersistTempFolder dir;
    LocalIOManager* io = nullptr;
    engine::io::Bytes savedSalt_;
};

// The list fields are optional, and comparing one with a plain vector also fails when it is
// absent. Bow pieces must be present but empty, whereas medals must be absent altogether. The -1
// for hearts marks a full set, not a moment in time.
void expectNewPlayer(const LocalUser& u) {
    EXPECT_EQ(u.cur_bow, 100);
    EXPECT_EQ(u.cur_arrow, 100);
    EXPECT_EQ(u.cur_cross_hair, 100);
    EXPECT_EQ(u.cur_arm, 1);
    EXPECT_EQ(u.owned_bow, std::vector<int32_t>{100});
    EXPECT_EQ(u.owned_Arrow, std::vector<int32_t>{100});
    EXPECT_EQ(u.owned_cross_hair, std::vector<int32_t>{100});
    EXPECT_EQ(u.owned_arm, std::vector<int32_t>{1});
    EXPECT_EQ(u.hand, Hand::RightHand);
    EXPECT_EQ(u.gold.toInt32(), 0);
    EXPECT_EQ(u.level, 0);
    EXPECT_EQ(u.cur_box_level, 5);
    EXPECT_EQ(u.heartUtcTicks, -1);
    EXPECT_TRUE(u.owned_bow_pieces && u.owned_bow_pieces->empty());
    EXPECT_FALSE(u.levelMedal);
}

} // namespace

TEST_F(LocalUserManagerTest, NoFileGivesANewPlayerAndWritesNothing) {
    const auto data = LocalUserManager(io).load();
    ASSERT_TRUE(data.user);
    expectNewPlayer(*data.user);
    EXPECT_FALSE(engine::io::FileExists(dir.file("usr.bin")));
}

TEST_F(LocalUserManagerTest, DefaultsFillOnlyWhatAnOlderFileLacks) {
    struct Case {
        const char* user;
        int32_t boxLevel;
        int32_t curBow;
        std::vector<int32_t> ownedBow;
    };
    // A missing box level is derived from the level: level 7 gives 8, while level 2 gives 5. A
    // stored -1 is a real value and stays. A bow of 0 counts as not set and becomes 100, but an
    // empty owned list is present and therefore stays empty.
    const Case cases[] = {
        {R"({"level":7})", 8, 100, {100}},
        {R"({"level":2})", 5, 100, {100}},
        {R"({"level":9,"cur_box_level":-1})", -1, 100, {100}},
        {R"({"owned_bow":[],"cur_bow":0})", 5, 100, {}},
        {R"({"owned_bow":[100,120],"cur_bow":120,"cur_box_level":12})", 12, 120, {100, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        writeUserFile(std::string(R"({"user":)") + c.user + R"(,"Path":"x"})");
        const auto data = LocalUserManager(io).load();
        ASSERT_TRUE(data.user);
        EXPECT_EQ(data.user->cur_box_level, c.boxLevel);
        EXPECT_EQ(data.user->cur_bow, c.curBow);
        EXPECT_EQ(data.user->owned_bow, c.ownedBow);
        // A file that merely lacks fields is not unreadable, so it must not be moved aside.
        EXPECT_FALSE(engine::io::FileExists(dir.file("usr.bin.bad")));
    }
}

TEST_F(LocalUserManagerTest, EveryFieldSurvivesASaveAndALoad) {
    LocalUserData data;
    // Values differ from those in expectNewPlayer(), so a field lost in the file and refilled with
    // its default on loading shows up as a mismatch.
    LocalUser u;
    u.hand = Hand::LeftHand;
    u.mute = 3;
    u.level = 12;
    u.gold = 123456789;
    u.cur_bow = 520;
    u.owned_bow = std::vector<int32_t>{100, 520};
    u.owned_bow_pieces = std::map<int32_t, int32_t>{{130, 4}, {140, 1}};
    u.cur_box_level = 15;
    u.cur_arrow = 520;
    u.owned_Arrow = std::vector<int32_t>{100, 520};
    u.cur_cross_hair = 101;
    u.owned_cross_hair = std::vector<int32_t>{100, 101};
    u.cur_arm = 2;
    u.owned_arm = std::vector<int32_t>{1, 2};
    u.levelMedal = std::vector<MedalData>{{1, 5}, {2, 3}};
    // Needs a 64-bit integer all the way through the JSON; a 32-bit step would cut it.
    u.heartUtcTicks = 638000000000000000;
    u.RewardBowId = 130;
    u.RewardCodeCount = 4;
    u.hasRate = true;
    u.luckOutLevel = 2;
    data.user = u;
    LocalUserManager store(io);
    ASSERT_TRUE(store.save(&data));

    const auto back = store.load();
    ASSERT_TRUE(back.user);
    const LocalUser& b = *back.user;
    EXPECT_EQ(b.hand, u.hand);
    EXPECT_EQ(b.mute, u.mute);
    EXPECT_EQ(b.level, u.level);
    EXPECT_EQ(b.gold, u.gold);
    EXPECT_EQ(b.gold.toInt32(), 123456789);
    EXPECT_EQ(b.cur_bow, u.cur_bow);
    EXPECT_EQ(b.owned_bow, u.owned_bow);
    EXPECT_EQ(b.owned_bow_pieces, u.owned_bow_pieces);
    EXPECT_EQ(b.cur_box_level, u.cur_box_level);
    EXPECT_EQ(b.cur_arrow, u.cur_arrow);
    EXPECT_EQ(b.owned_Arrow, u.owned_Arrow);
    EXPECT_EQ(b.cur_cross_hair, u.cur_cross_hair);
    EXPECT_EQ(b.owned_cross_hair, u.owned_cross_hair);
    EXPECT_EQ(b.cur_arm, u.cur_arm);
    EXPECT_EQ(b.owned_arm, u.owned_arm);
    EXPECT_EQ(b.levelMedal, u.levelMedal);
    EXPECT_EQ(b.heartUtcTicks, u.heartUtcTicks);
    EXPECT_EQ(b.RewardBowId, u.RewardBowId);
    EXPECT_EQ(b.RewardCodeCount, u.RewardCodeCount);
    EXPECT_EQ(b.hasRate, u.hasRate);
    EXPECT_EQ(b.luckOutLevel, u.luckOutLevel);
}

TEST_F(LocalUserManagerTest, TheFileHoldsTheJsonProfileOfTheRecord) {
    LocalUserData data = LocalUserManager(io).load();
    data.user->gold = 77;
    data.user->owned_bow_pieces = std::map<int32_t, int32_t>{{130, 4}};
    ASSERT_TRUE(LocalUserManager(io).save(&data));

    const auto text = Crypto::DecryptStringAES(*engine::io::ReadAllText(dir.file("usr.bin")), "QUARTZFERN");
    const auto j = nlohmann::json::parse(text);
    EXPECT_EQ(j["Path"], dir.file("usr.bin"));
    const auto& u = j["user"];
    EXPECT_EQ(u["hand"], "RightHand");
    // The map is stored as a list of k and v pairs, not as a JSON object keyed by number.
    EXPECT_EQ(u["owned_bow_pieces"], nlohmann::json::parse(R"([{"k":130,"v":4}])"));
    // An absent optional is written as null instead of being left out, so it still counts among
    // the keys below.
    EXPECT_TRUE(u["levelMedal"].is_null());
    EXPECT_EQ(u["heartUtcTicks"], -1);
    for (const char* key : {"Value", "Byte1", "Byte2", "Byte3", "Byte4", "Byte5", "Byte6"})
        EXPECT_TRUE(u["gold"].contains(key)) << key;
    // Twenty is the number of fields set in EveryFieldSurvivesASaveAndALoad. A new field in the
    // record changes this count and needs a line in that test too.
    EXPECT_EQ(u.size(), 20u);
    // The gold is kept scrambled, so the plain amount is not stored as such.
    EXPECT_EQ(Int32Fog::fromStored(u["gold"]["Value"], u["gold"]["Byte5"], u["gold"]["Byte6"]).toInt32(), 77);
}

TEST_F(LocalUserManagerTest, EachUnreadableFileIsKeptAsideUnderItsOwnNameAndANewPlayerStarts) {
    // The three texts fail at successive stages: decoding the Base64, parsing the deciphered text,
    // and finding a user in valid JSON.
    const std::string broken[] = {
        "not base64 at all",
        Crypto::EncryptStringAES("{not json", "QUARTZFERN"),
        Crypto::EncryptStringAES(R"({"user":null})", "QUARTZFERN"),
    };
    const char* keptAs[] = {"usr.bin.bad", "usr.bin.bad.1", "usr.bin.bad.2"};
    for (const auto& text : broken) {
        ASSERT_TRUE(engine::io::WriteAllText(dir.file("usr.bin"), text));
        const auto data = LocalUserManager(io).load();
        ASSERT_TRUE(data.user);
        expectNewPlayer(*data.user);
        // The unreadable file is moved, not copied, so the next load finds no usr.bin and the next
        // save starts from a clear name.
        EXPECT_FALSE(engine::io::FileExists(dir.file("usr.bin")));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(engine::io::ReadAllText(dir.file(keptAs[i])), broken[i]) << keptAs[i];
}

TEST_F(LocalUserManagerTest, OnceEveryKeptAsideNameIsTakenTheOldestStay) {
    engine::log::Capture log;
    // Eight names exist: "broken 0" goes to usr.bin.bad and "broken 7" to usr.bin.bad.7. The ninth
    // file finds none free; no older one is overwritten for it, and the load still returns a new
    // player.
    for (int i = 0; i < LocalUserManager::kMaxKeptAside; ++i) {
        ASSERT_TRUE(engine::io::WriteAllText(dir.file("usr.bin"), "broken " + std::to_string(i)));
        LocalUserManager(io).load();
    }
    ASSERT_TRUE(engine::io::WriteAllText(dir.file("usr.bin"), "one too many"));
    const auto data = LocalUserManager(io).load();
    ASSERT_TRUE(data.user);
    expectNewPlayer(*data.user);
    EXPECT_EQ(engine::io::ReadAllText(dir.file("usr.bin.bad")), "broken 0");
    EXPECT_EQ(engine::io::ReadAllText(dir.file("usr.bin.bad.7")), "broken 7");
    EXPECT_FALSE(engine::io::FileExists(dir.file("usr.bin.bad.8")));
    EXPECT_TRUE(log.contains("are kept already"));
}

// The real progress is kept aside when the salt is damaged; once the salt is
// back, the stand-in player's save is the unreadable one, and it must not
// take the real progress's place.
TEST_F(LocalUserManagerTest, ARestoredSaltDoesNotCostTheKeptAsideProgress) {
    engine::log::Capture log;
    writeUserFile(R"({"user":{"level":30}})");
    // Has to be read before restart() overwrites salt.bin, since no other copy of these bytes
    // would be left to restore.
    const auto realSalt = engine::io::ReadAllBytes(dir.file("salt.bin"));
    ASSERT_TRUE(realSalt);

    auto restart = [this](const engine::io::Bytes& saltBytes) {
        // The manager is dropped first so that getInstance() opens the folder again and picks up
        // the salt just written, as a new start of the game would.
        LocalIOManager::resetForTests();
        ASSERT_TRUE(engine::io::WriteAllBytes(dir.file("salt.bin"), saltBytes));
        io = LocalIOManager::getInstance(dir.str());
    };
    restart(engine::io::Bytes(14, 0x5a)); // damaged salt
    LocalUserData standIn = LocalUserManager(io).load();
    ASSERT_EQ(standIn.user->level, 0);
    // Enciphered with the damaged salt, which is why this file cannot be read once the real salt
    // returns.
    ASSERT_TRUE(LocalUserManager(io).save(&standIn));

    restart(*realSalt);
    EXPECT_EQ(LocalUserManager(io).load().user->level, 0); // the stand-in is unreadable now
    ASSERT_TRUE(engine::io::FileExists(dir.file("usr.bin.bad.1")));
    ASSERT_TRUE(engine::io::CopyFile(dir.file("usr.bin.bad"), dir.file("usr.bin")));
    EXPECT_EQ(LocalUserManager(io).load().user->level, 30);
}

TEST_F(LocalUserManagerTest, ASaveLargerThanTheCapIsKeptAsideUnread) {
    engine::log::Capture log;
    {
        // A sparse file: 3 GB long, almost nothing on disk.
        std::ofstream(dir.file("usr.bin")) << "x";
        // The stream above is a temporary and closes at the end of its statement, before the
        // resize. The ull suffix matters because 3 shifted by 30 is 3221225472, too large for a
        // 32-bit int.
        fs::resize_file(dir.file("usr.bin"), 3ull << 30);
    }
    const auto data = LocalUserManager(io).load();
    ASSERT_TRUE(data.user);
    expectNewPlayer(*data.user);
    EXPECT_EQ(engine::io::FileLength(dir.file("usr.bin.bad")), std::int64_t{3} << 30);
    // The limit in the message is 16 MiB, and the file is turned away by its length, so its 3 GB
    // are not read into memory.
    EXPECT_TRUE(log.contains("more than the 16777216 allowed")) << dir.file("usr.bin");
}

TEST_F(LocalUserManagerTest, AFileWrittenWithAnotherSaltLoadsAsANewPlayer) {
    writeUserFile(R"({"user":{"level":30}})");
    LocalIOManager::resetForTests();
    // With salt.bin gone, reopening the folder makes other salt bytes. The intact file then no
    // longer deciphers and is treated like a damaged one.
    ASSERT_TRUE(engine::io::DeleteFile(dir.file("salt.bin")));
    auto* fresh = LocalIOManager::getInstance(dir.str()); // makes a new salt
    const auto data = LocalUserManager(fresh).load();
    ASSERT_TRUE(data.user);
    EXPECT_EQ(data.user->level, 0);
    EXPECT_TRUE(engine::io::FileExists(dir.file("usr.bin.bad")));
}

TEST(LocalUserCmpTest, CheapCopyTakesItsFieldsAndNewArrays) {
    LocalUser a;
    a.hand = Hand::RightHand;
    a.mute = 1;
    a.level = 4;
    a.gold = 50;
    a.cur_bow = 120;
    a.owned_bow = std::vector<int32_t>{100, 120};
    a.cur_arm = 2;
    a.owned_arm = std::vector<int32_t>{1, 2};
    a.cur_cross_hair = 101;
    a.owned_cross_hair = std::vector<int32_t>{101};
    a.cur_arrow = 100;
    a.owned_Arrow = std::vector<int32_t>{100};
    a.heartUtcTicks = 99;
    a.RewardBowId = 7;
    a.RewardCodeCount = 3;
    a.cur_box_level = 9;
    a.owned_bow_pieces = std::map<int32_t, int32_t>{{1, 1}};
    a.levelMedal = std::vector<MedalData>{{1, 2}};
    a.hasRate = true;
    a.luckOutLevel = 3;

    const LocalUser c = LocalUserCmp::CheapCopy(a);
    // Changing the source after the copy shows that the copy has its own array: 999 must not
    // appear in it.
    a.owned_bow->push_back(999);
    EXPECT_EQ(c.owned_bow, (std::vector<int32_t>{100, 120}));
    EXPECT_EQ(c.hand, Hand::RightHand);
    EXPECT_EQ(c.mute, 1);
    EXPECT_EQ(c.level, 4);
    EXPECT_EQ(c.gold.toInt32(), 50);
    EXPECT_EQ(c.cur_bow, 120);
    EXPECT_EQ(c.owned_arm, a.owned_arm);
    EXPECT_EQ(c.cur_cross_hair, 101);
    EXPECT_EQ(c.heartUtcTicks, 99);
    EXPECT_EQ(c.RewardBowId, 7);
    EXPECT_EQ(c.RewardCodeCount, 3);
    // From here on come the fields the cheap copy leaves out. They were all set in the source, and
    // the copy holds the bare record's 0, false or absent, not a new player's values such as box
    // level 5.
    EXPECT_EQ(c.cur_box_level, 0);
    EXPECT_FALSE(c.owned_bow_pieces);
    EXPECT_FALSE(c.levelMedal);
    EXPECT_FALSE(c.hasRate);
    EXPECT_EQ(c.luckOutLevel, 0);
}
