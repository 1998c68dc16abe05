/*
 * Checks the player model: hearts that refill with time, gold, equipment, medals and the saves
 * these changes trigger. The fixture replaces two outside forces, the clock by the field now and
 * the save thread by a list of held jobs. A test can thus move time at will, count the saves asked
 * for, and decide whether and when they reach usr.bin. Results on disk are read back through a
 * separate LocalUserManager, not through the proxy. The last tests use a real worker thread and
 * the data core's plugs instead.
 */
#include "src/data/PlayerProxy.h"

#include <atomic>
#include <limits>

#include <gtest/gtest.h>

#include "PersistTempFolder.h"
#include "engine/device/Clock.h"
#include "engine/device/Paths.h"
#include "engine/io/Base64.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "src/core/QueuePool.h"
#include "src/data/Crypto.h"
#include "src/data/DataCore.h"

using namespace Tarvo::Data;

namespace {

constexpr int64_t kSec = PlayerProxy::TicksPerSec;
constexpr int64_t kNow = 638400000000000000; // a moment in 2024

class PlayerProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSalt_ = Crypto::_salt;
        // The source reads the field on each call, so adding to now moves the time a living proxy
        // sees. It captures the fixture, so TearDown() must remove it before the fixture goes
        // away.
        engine::device::Clock::SetUtcNowSource([this] { return now; });
        io = LocalIOManager::getInstance(dir.str());
    }
    void TearDown() override {
        engine::device::Clock::SetUtcNowSource({});
        LocalIOManager::resetForTests();
        Crypto::_salt = savedSalt_;
    }

    // A proxy whose saves are held until runJobs().
    std::unique_ptr<PlayerProxy> make() {
        return std::make_unique<PlayerProxy>(io, [this](PlayerProxy::Job job) {
            jobs.push_back(std::move(job));
            // True tells the proxy that the job was accepted, although it has only been stored.
            // Dropping the list therefore acts like a save that was lost on the way.
            return true;
        });
    }
    void runJobs() {
        // The list is taken over before running, so a job that asks for another save adds to a
        // fresh list and does not disturb this loop. The clear() makes the moved-from vector
        // certainly empty.
        auto taken = std::move(jobs);
        jobs.clear();
        for (auto& job : taken)
            job();
    }
    LocalUser saved() {
        // With no file on disk this yields a new player, not an error, so a save that never
        // happened shows as default values.
        auto data = LocalUserManager(io).load();
        return *data.user;
    }

    PersistTempFolder dir;
    LocalIOManager* io = nullptr;
    int64_t now = kNow;
    std::vector<PlayerProxy::Job> jobs;
    engine::io::Bytes savedSalt_;
};

} // namespace

TEST_F(PlayerProxyTest, HeartsRefillFromTheSavedMomentAndNeverLeaveTheRange) {
    struct Case {
        const char* what;
        // Hearts are not stored as a number but follow from the time since this moment, one per
        // 1800 s up to 5. The value -1 stands for full.
        int64_t ticks;   // heartUtcTicks before
        int action;      // 0 none, -1 UseHeart, +1 AddOrUseHeart(true)
        int32_t heart;   // after
        int32_t seconds; // after
        size_t saves;
    };
    // In the second case 4800 s have passed: 2 hearts, and 1200 s into the third. Using one moves
    // the moment 1800 s forward, which leaves 1 heart and the same 600 s to go. From 9000 s on the
    // set is full, so 9001 s gives 5 and no countdown. A moment ahead of the clock counts as no
    // time passed. Calls that change nothing, such as adding to a full set, ask for no save.
    const Case cases[] = {
        {"full, use one", -1, -1, 4, 1800, 1},
        {"2 with 600 s to go, use one", kNow - (2 * 1800 + 1200) * kSec, -1, 1, 600, 1},
        {"none left, use one", kNow, -1, 0, 1800, 0},
        {"4 with 300 s to go, add one", kNow - (4 * 1800 + 1500) * kSec, +1, 5, 0, 1},
        {"full, add one", -1, +1, 5, 0, 0},
        {"9001 s ago", kNow - 9001 * kSec, 0, 5, 0, 0},
        {"clock behind the saved moment", kNow + 100 * kSec, 0, 0, 1800, 0},
        {"far past (year 1)", 0, 0, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto player = make();
        // Drops the previous case's held jobs unrun, so the count covers this case alone and no
        // file is written that would alter the next player.
        jobs.clear();
        player->HeartUtcTicks(c.ticks);
        if (c.action < 0)
            player->UseHeart();
        if (c.action > 0)
            player->AddOrUseHeart(true);
        // The -9 is outside any valid result and shows up if GetHeart() leaves one of the two
        // outputs unwritten.
        int32_t heart = -9;
        int32_t seconds = -9;
        player->GetHeart(heart, seconds);
        EXPECT_EQ(heart, c.heart);
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_EQ(jobs.size(), c.saves);
        EXPECT_EQ(player->HasHeart(), c.heart > 0);
        EXPECT_EQ(player->IsHeartFull(), c.heart == 5);
    }
}

TEST_F(PlayerProxyTest, UsingAHeartKeepsTheRunningCountdown) {
    auto player = make();
    player->UseHeart();
    now += 1000 * kSec;
    // The first use left 4 hearts and a full 1800 s wait. After 1000 s the second takes a heart
    // but must not restart the wait, so 800 s remain.
    player->UseHeart(); // 3 hearts, 800 s to the next
    int32_t heart = 0;
    int32_t seconds = 0;
    player->GetHeart(heart, seconds);
    EXPECT_EQ(heart, 3);
    EXPECT_EQ(seconds, 800);
    now += 800 * kSec;
    EXPECT_EQ(player->GetHeart(), 4);
}

TEST_F(PlayerProxyTest, AddHeartFillsAllAtOnce) {
    auto player = make();
    player->HeartUtcTicks(kNow - 1800 * kSec);
    ASSERT_EQ(player->GetHeart(), 1);
    player->AddHeart();
    // Storing the marker for full, instead of moving the moment by 1800 s, is what tells this call
    // from AddOrUseHeart(true), which adds a single heart.
    EXPECT_EQ(player->HeartUtcTicks(), -1);
    EXPECT_EQ(jobs.size(), 1u);
}

TEST_F(PlayerProxyTest, GoldIsOnlySpentWhenThePurseHoldsItAndStopsAtTheLimit) {
    auto player = make();
    player->addGold(30);
    // A price above the purse takes nothing at all; there is no partial payment and no negative
    // balance.
    player->spendGold(50);
    EXPECT_EQ(player->curGold().toInt32(), 30);
    player->spendGold(0);
    // Amounts of zero or less are ignored both ways, otherwise a negative price would add gold and
    // a negative gift would take it.
    player->addGold(-5);
    player->spendGold(-5);
    EXPECT_EQ(player->curGold().toInt32(), 30);
    player->spendGold(30);
    EXPECT_EQ(player->curGold().toInt32(), 0);
    player->addGold(std::numeric_limits<int32_t>::max() - 1);
    // The sum would pass the 32-bit limit by 9 and wrap to a negative number, so it stops at the
    // largest value.
    player->addGold(10);
    EXPECT_EQ(player->curGold().toInt32(), std::numeric_limits<int32_t>::max());
    // Gold changes do not ask for a save themselves; they reach the disk with the next save made
    // for another reason.
    EXPECT_TRUE(jobs.empty());
}

TEST_F(PlayerProxyTest, EquipmentIsAddedOnceAndOnlyOwnedItemsAreSwitchedTo) {
    auto player = make();
    EXPECT_TRUE(player->addNewEquip(105, EquipType::Bow));
    EXPECT_FALSE(player->addNewEquip(105, EquipType::Bow));
    EXPECT_EQ(player->curOwnedBow(), (std::vector<int32_t>{100, 105}));
    EXPECT_EQ(jobs.size(), 1u);

    player->addNewEquip(520, EquipType::Bow);
    player->addNewEquip(120, EquipType::Bow);
    jobs.clear();
    EXPECT_TRUE(player->switchCurrentEquip(520, EquipType::Bow));
    EXPECT_EQ(player->curBow(), 520);
    // Bow 520 brings its own arrow 520 although that arrow was never added. Switching to bow 120
    // puts the arrow back to 100. param() must follow both changes.
    EXPECT_EQ(player->curArrow(), 520);
    EXPECT_EQ(player->param().bow_id, 520);
    EXPECT_EQ(player->param().arrow_id, 520);
    EXPECT_TRUE(player->switchCurrentEquip(120, EquipType::Bow));
    EXPECT_EQ(player->curBow(), 120);
    EXPECT_EQ(player->curArrow(), 100);
    EXPECT_FALSE(player->switchCurrentEquip(130, EquipType::Bow));
    EXPECT_EQ(player->curBow(), 120);
    EXPECT_EQ(jobs.size(), 3u); // saved even when not owned

    EXPECT_TRUE(player->addNewEquip(2, EquipType::Arm));
    EXPECT_TRUE(player->switchCurrentEquip(2, EquipType::Arm));
    EXPECT_EQ(player->curArm(), 2);
    EXPECT_TRUE(player->addNewEquip(101, EquipType::Crosshair));
    EXPECT_TRUE(player->switchCurrentEquip(101, EquipType::Crosshair));
    EXPECT_EQ(player->param().crossHair_id, 101);

    // A kind outside the four names no equipment: nothing is added, switched or saved.
    jobs.clear();
    // The ids are chosen to expose a fallback to the crosshair kind: 102 is not owned yet and
    // would be added, while 101 is owned and could be switched to.
    for (const auto bad : {static_cast<EquipType>(4), static_cast<EquipType>(-1)}) {
        EXPECT_FALSE(player->addNewEquip(102, bad));
        EXPECT_FALSE(player->switchCurrentEquip(101, bad));
    }
    EXPECT_EQ(player->curOwnedCrossHair(), (std::vector<int32_t>{100, 101}));
    EXPECT_EQ(player->curCrossHair(), 101);
    EXPECT_TRUE(jobs.empty());
}

TEST_F(PlayerProxyTest, LuckOutCounterStaysWithinZeroToThree) {
    const struct {
        int32_t from;
        bool luckOut;
        // A true result counts up and stops at 3. A false one takes 3 down to 1, and takes 1 to 0,
        // not below.
        int32_t to;
    } cases[] = {{0, true, 1}, {3, true, 3}, {1, false, 0}, {3, false, 1}};
    auto player = make();
    for (const auto& c : cases) {
        player->LuckOutLevel(c.from);
        player->EnterLevelWithLuckOut(c.luckOut);
        EXPECT_EQ(player->LuckOutLevel(), c.to) << c.from << " " << c.luckOut;
    }
    EXPECT_EQ(jobs.size(), 4u);
}

TEST_F(PlayerProxyTest, MatchResultRaisesLevelAndMedalOnceAndSavesOnlyOnChange) {
    auto player = make();
    // The fifth argument, 3, is the level being played, under which the medal and the highest
    // level are recorded.
    player->create(1, 100, 100, 100, 3, Hand::RightHand, 42, GameMode::Play);
    PlayerShootParam result;
    result.winLose = WinOrLose::Win;
    result.phase = ShootPhase::Silver;
    player->shootParam(result);
    player->changeParam();
    EXPECT_EQ(player->maxlevel(), 3);
    EXPECT_EQ(player->getMedal(3), ShootPhase::Silver);
    // Applying the result also clears it, so a second changeParam() cannot count the same match
    // twice.
    EXPECT_EQ(player->shootParam().phase, ShootPhase::None);
    EXPECT_EQ(jobs.size(), 1u);
    runJobs();
    EXPECT_EQ(saved().levelMedal, (std::vector<MedalData>{{3, 3}}));

    // Copper ranks below the Silver already held, so the medal stays and nothing is saved. Crown,
    // further down, ranks higher and replaces it.
    result.phase = ShootPhase::Copper;
    player->shootParam(result);
    player->changeParam();
    EXPECT_EQ(player->getMedal(3), ShootPhase::Silver);
    EXPECT_TRUE(jobs.empty());

    result.phase = ShootPhase::Crown;
    player->shootParam(result);
    player->changeParam();
    EXPECT_EQ(player->getMedal(3), ShootPhase::Crown);
    EXPECT_EQ(jobs.size(), 1u);
    runJobs();

    result.winLose = WinOrLose::Lose;
    result.phase = ShootPhase::Gold;
    player->shootParam(result);
    // Level 9 is new, so a medal or a raised maximum could only come from the lost match. Neither
    // may appear, yet the result is still cleared.
    player->create(1, 100, 100, 100, 9, Hand::RightHand, 42, GameMode::Play);
    player->changeParam();
    EXPECT_EQ(player->maxlevel(), 3);
    EXPECT_EQ(player->getMedal(9), ShootPhase::None);
    EXPECT_EQ(player->shootParam().phase, ShootPhase::None);
    EXPECT_TRUE(jobs.empty());
}

TEST_F(PlayerProxyTest, EverySaveWritesTheCurrentMedals) {
    {
        auto player = make();
        player->create(1, 100, 100, 100, 2, Hand::RightHand, 1, GameMode::Play);
        PlayerShootParam result;
        result.phase = ShootPhase::Gold;
        player->shootParam(result);
        player->changeParam();
        // The later equipment save must carry the medal too, since a save writes the whole record
        // and not only what has just changed.
        jobs.clear(); // the medal's own save is lost
        player->addNewEquip(105, EquipType::Bow);
        runJobs();
    }
    EXPECT_EQ(saved().levelMedal, (std::vector<MedalData>{{2, 4}}));

    auto reloaded = make();
    EXPECT_EQ(reloaded->getMedal(2), ShootPhase::Gold);
    EXPECT_EQ(reloaded->curOwnedBow(), (std::vector<int32_t>{100, 105}));
}

TEST_F(PlayerProxyTest, ASaveWritesTheRecordAsItWasWhenHandedOver) {
    auto player = make();
    player->addGold(10);
    player->asyncSave();
    // Added after the hand-over but before the job runs: the file must hold 10, not 100, because
    // the record was copied when asyncSave() was called.
    player->addGold(90);
    runJobs();
    EXPECT_EQ(saved().gold.toInt32(), 10);
    EXPECT_EQ(player->backup().gold.toInt32(), 10);
    EXPECT_EQ(player->curGold().toInt32(), 100);
}

TEST_F(PlayerProxyTest, PlainPropertiesAndTheRewardBox) {
    auto player = make();
    EXPECT_EQ(player->curHand(), Hand::RightHand);
    EXPECT_EQ(player->param().hand, Hand::RightHand);
    player->changeHand(Hand::LeftHand);
    EXPECT_EQ(player->curHand(), Hand::LeftHand);
    EXPECT_EQ(player->param().hand, Hand::LeftHand);

    player->MuteType(0x10003);
    // The bit above the low 16 is dropped on the way in, so 0x10003 comes back as 3.
    EXPECT_EQ(player->MuteType(), 3);

    player->setBowPiecesCount(130, 4);
    EXPECT_EQ(player->getBowPiecesCount(130), 4);
    player->setBowPiecesCount(130, 0);
    EXPECT_EQ(player->getBowPiecesCount(130), 0);
    // A count of 0 removes the entry, so the map does not keep bows without pieces.
    EXPECT_FALSE(player->curOwnedBowPieces()->contains(130));

    // A box level of -1 means no box to get. Otherwise the box is due once the highest level
    // reaches it: 5 against 5 is enough, 4 is not.
    player->curBoxLevel(-1);
    EXPECT_FALSE(player->isGetRewordBox());
    player->curBoxLevel(5);
    player->maxlevel(5);
    EXPECT_TRUE(player->isGetRewordBox());
    player->maxlevel(4);
    EXPECT_FALSE(player->isGetRewordBox());
    EXPECT_TRUE(jobs.empty());
}

TEST_F(PlayerProxyTest, ARefusedSaveIsReportedAndLeavesNothingPending) {
    PlayerProxy player(io, [](PlayerProxy::Job) { return false; });
    EXPECT_FALSE(player.asyncSave());
    // A refused job will never report back, so it must not be counted as pending; with a zero
    // timeout even one would make this wait fail.
    EXPECT_TRUE(player.waitForSaves(std::chrono::milliseconds(0)));
    // Writes on the calling thread without using the runner, which is why it works although the
    // runner refuses jobs.
    EXPECT_TRUE(player.saveNow());
    EXPECT_TRUE(engine::io::FileExists(dir.file("usr.bin")));
}

namespace {

// A worker thread of the game's kind (the queue AsyncTask runs on), owned by
// the test so that its thread ends with it.
struct Worker {
    Tarvo::Util::QueuePool<PlayerProxy::Job> pool{[](PlayerProxy::Job& job) {
        if (job)
            job();
    }};
    PlayerProxy::SaveRunner runner() {
        // The runner keeps a pointer to this Worker, so the Worker must outlive the player using
        // it and must not be moved. Enqueue's result tells the proxy whether the job was taken.
        return [this](PlayerProxy::Job job) { return pool.Enqueue(std::move(job)); };
    }
};

} // namespace

// The quit road on a worker thread: the save with the stopping callback runs
// to completion, and the file it leaves decrypts, with the install's salt and
// the default pass phrase, to the player's JSON.
TEST_F(PlayerProxyTest, QuitSaveOnTheWorkerLeavesAReadableFile) {
    // Set on the worker thread and read on the test's thread, hence atomic.
    std::atomic<bool> stopped{false};
    Worker worker;
    {
        PlayerProxy player(io, worker.runner());
        player.addGold(5);
        for (int i = 0; i < 20; ++i) {
            player.asyncSave();
            player.addGold(1); // the main thread keeps changing the record
        }
        ASSERT_TRUE(player.asyncSave([&stopped] { stopped = true; }));
        // Waits for the queued saves while the player still exists; only then does the scope end
        // and destroy it.
        ASSERT_TRUE(player.waitForSaves());
    }
    EXPECT_TRUE(stopped);

    const auto saltBytes = engine::io::ReadAllBytes(dir.file("salt.bin"));
    ASSERT_TRUE(saltBytes);
    ASSERT_EQ(saltBytes->size(), 14u);
    const auto buffer = engine::io::Base64Decode(*engine::io::ReadAllText(dir.file("usr.bin")));
    ASSERT_TRUE(buffer && buffer->size() > 20);
    const auto key = engine::io::Pbkdf2HmacSha1("QUARTZFERN", *saltBytes, 1000, 32);
    // After Base64 decoding, the first 4 bytes are passed over, the next 16 are the AES
    // initialisation vector and the rest is ciphertext. The size check above makes sure these
    // ranges exist.
    const auto plain =
        engine::io::Aes256CbcDecrypt(key, engine::io::Bytes(buffer->begin() + 4, buffer->begin() + 20),
                                     engine::io::Bytes(buffer->begin() + 20, buffer->end()));
    ASSERT_TRUE(plain);
    const auto j = nlohmann::json::parse(engine::io::ToString(*plain));
    EXPECT_EQ(j["user"]["cur_bow"], 100);
    EXPECT_EQ(j["user"]["hand"], "RightHand");
    // 5 to begin with plus 1 in each of 20 rounds gives 25, so the last save won over the earlier
    // ones.
    EXPECT_EQ(Int32Fog::fromStored(j["user"]["gold"]["Value"], j["user"]["gold"]["Byte5"],
                                   j["user"]["gold"]["Byte6"])
                  .toInt32(),
              25);
}

// The data core makes the player through its plug, and the device-state
// commands save through another; the quit save is written before it returns.
TEST_F(PlayerProxyTest, PluggedIntoTheDataCoreTheQuitSaveCompletesBeforeReturning) {
    // Plugs and paths are process-wide and TearDown() does not restore them, so the test keeps the
    // old values and puts them back at its end.
    const DataCore::Plugs savedPlugs = DataCore::plugs();
    const std::string savedRoot = engine::device::Paths::PersistentDataPath();
    const std::string savedStreaming = engine::device::Paths::StreamingAssetsPath();
    // The fixture has already opened a manager. It must go before the plug asks for one, so that
    // the plug's manager is opened on the newly configured path.
    LocalIOManager::resetForTests();
    ASSERT_TRUE(engine::device::Paths::Configure(dir.path(), savedStreaming));

    PlayerProxy::Install();
    ASSERT_TRUE(DataCore::plugs().playerProxy && DataCore::plugs().playerSave && DataCore::plugs().ioManager);
    LocalIOManager* plugged = DataCore::plugs().ioManager();
    EXPECT_EQ(plugged, LocalIOManager::getInstance(""));
    auto model = DataCore::plugs().playerProxy();
    ASSERT_NE(dynamic_cast<PlayerProxy*>(model.get()), nullptr);

    // Saved through the plug, as the device-state commands do on quit.
    io = plugged;
    Worker worker;
    PlayerProxy player(plugged, worker.runner());
    player.addGold(3);
    bool stopped = false;
    DataCore::plugs().playerSave(player, [&stopped] { stopped = true; });
    // No wait is needed here: the plug returns only after the save has been written and the
    // callback has run.
    EXPECT_TRUE(stopped);
    EXPECT_EQ(saved().gold.toInt32(), 3);

    // A worker that no longer takes jobs: the save is written on the caller's thread.
    PlayerProxy refused(plugged, [](PlayerProxy::Job) { return false; });
    refused.addGold(4);
    stopped = false;
    DataCore::plugs().playerSave(refused, [&stopped] { stopped = true; });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(saved().gold.toInt32(), 7);

    model.reset();
    DataCore::plugs() = savedPlugs;
    LocalIOManager::resetForTests();
    engine::device::Paths::Configure(savedRoot, savedStreaming);
}
