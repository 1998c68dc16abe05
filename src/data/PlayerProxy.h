#pragma once
// The game's model of the player: the saved record (gold, hearts, equipment,
// medals, gift-box and reward state, hand, mute flags, rating flag, luck-out
// counter), the parameters of the next match and the result of the last one.
// Used on the main thread; saves run on the worker thread on a copy of the
// record taken when the save is handed over, so the writer never sees the
// record change.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "src/core/Int32Fog.h"
#include "src/data/LocalIOManager.h"
#include "src/data/LocalUser.h"
#include "src/data/LocalUserManager.h"
#include "src/data/ModleAttribute.h"
#include "src/data/PlayerTypes.h"

namespace Tarvo::Data {

struct PlayerParameter {
    int32_t arm_id = 0;
    int32_t bow_id = 0;
    int32_t crossHair_id = 0;
    int32_t arrow_id = 0;
    int32_t choosenFieldID = 0;
    Hand hand = Hand::LeftHand;
    int32_t seed = 0;
    GameMode mode = GameMode::Watch;
};

struct PlayerShootParam {
    bool isNewLevel = false;
    int32_t level = 0;
    int32_t score = 0;
    int32_t arrowed = 0;
    WinOrLose winLose = WinOrLose::Win;
    ShootPhase phase = ShootPhase::None;
    int32_t CrownScore = 0;
    int32_t GoldScore = 0;
    int32_t SilverScore = 0;
    int32_t CopperScore = 0;
    int32_t currency = 0;
};

class PlayerProxy : public IModelNetwork {
public:
    static constexpr int32_t MaxHeart = 5;
    static constexpr int32_t SecPerHeart = 1800;
    static constexpr int64_t TicksPerSec = 10000000;
    static constexpr int32_t LuckOutMaxLevel = 3;
    static constexpr int32_t CodeCountPerBox = 5;
    static constexpr int32_t kArrowBowThreshold = 500; // bows from this id carry their own arrow
    static constexpr int32_t kDefaultArrow = 100;

    using Job = std::function<void()>;
    // Hands a job to the worker; false when it was not taken.
    using SaveRunner = std::function<bool(Job)>;

    // The record of the persistent root, saved through the game's worker (AsyncTask).
    PlayerProxy();
    PlayerProxy(LocalIOManager* io, SaveRunner runner);
    ~PlayerProxy() override = default;

    // Plugs the player data into the data core (DataCore::plugs): the data
    // core makes it at its place in the model order, the device-state
    // commands save through it, and the IO manager is the persistent root's.
    // A save with a completion callback is the quit road: it waits until the
    // record is written (on the calling thread when the worker no longer
    // takes jobs), so the save completes before the process ends.
    static void Install();
    PlayerProxy(const PlayerProxy&) = delete;
    PlayerProxy& operator=(const PlayerProxy&) = delete;

    const PlayerParameter& param() const { return _param; }
    Hand curHand() const { return user().hand; }
    void changeHand(Hand hand);

    Int32Fog curGold() const { return user().gold; }
    // A negative amount is ignored; the purse stops at the 32-bit limit.
    void addGold(int32_t gold);
    // Only when 0 < gold <= purse.
    void spendGold(int32_t gold);

    int32_t curBow() const { return user().cur_bow; }
    void curBow(int32_t id);
    int32_t curArm() const { return user().cur_arm; }
    void curArm(int32_t id);
    int32_t curArrow() const { return user().cur_arrow; }
    void curArrow(int32_t id);
    int32_t curCrossHair() const { return user().cur_cross_hair; }
    void curCrossHair(int32_t id);

    const LocalUser::Ids& curOwnedBow() const { return user().owned_bow; }
    void curOwnedBow(LocalUser::Ids ids) { user().owned_bow = std::move(ids); }
    const LocalUser::Ids& curOwnedArm() const { return user().owned_arm; }
    void curOwnedArm(LocalUser::Ids ids) { user().owned_arm = std::move(ids); }
    const LocalUser::Ids& curOwnedArrow() const { return user().owned_Arrow; }
    void curOwnedArrow(LocalUser::Ids ids) { user().owned_Arrow = std::move(ids); }
    const LocalUser::Ids& curOwnedCrossHair() const { return user().owned_cross_hair; }
    void curOwnedCrossHair(LocalUser::Ids ids) { user().owned_cross_hair = std::move(ids); }

    const std::optional<std::map<int32_t, int32_t>>& curOwnedBowPieces() const {
        return user().owned_bow_pieces;
    }
    void curOwnedBowPieces(std::optional<std::map<int32_t, int32_t>> pieces) {
        user().owned_bow_pieces = std::move(pieces);
    }
    int32_t getBowPiecesCount(int32_t id) const;
    // A count above 0 is stored; 0 or less removes the bow's entry.
    void setBowPiecesCount(int32_t id, int32_t count);

    int32_t curBoxLevel() const { return user().cur_box_level; }
    void curBoxLevel(int32_t level) { user().cur_box_level = level; }
    bool isGetRewordBox() const;
    int32_t maxlevel() const { return user().level; }
    void maxlevel(int32_t level) { user().level = level; }
    LocalUser copied() const { return LocalUserCmp::CheapCopy(user()); }

    int32_t RewardBowId() const { return user().RewardBowId; }
    void RewardBowId(int32_t v) { user().RewardBowId = v; }
    int32_t RewardCodeCount() const { return user().RewardCodeCount; }
    void RewardCodeCount(int32_t v) { user().RewardCodeCount = v; }
    int32_t LuckOutLevel() const { return user().luckOutLevel; }
    void LuckOutLevel(int32_t v) { user().luckOutLevel = v; }
    int64_t HeartUtcTicks() const { return user().heartUtcTicks; }
    void HeartUtcTicks(int64_t v) { user().heartUtcTicks = v; }
    bool HasRate() const { return user().hasRate; }
    void HasRate(bool v) { user().hasRate = v; }
    int16_t MuteType() const { return user().mute; }
    void MuteType(int32_t v) { user().mute = static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

    const PlayerShootParam& shootParam() const { return _sParam; }
    void shootParam(const PlayerShootParam& p) { _sParam = p; }

    ShootPhase getMedal(int32_t levelID) const;
    void create(int32_t arm, int32_t bow, int32_t crossHair, int32_t arrow, int32_t field, Hand whichHand,
                int32_t rSeed, GameMode gMode);
    // Test aid: a seed that replaces the one every match start (Play mode)
    // of the run draws, so scripted runs play the same match; none: drawn.
    static void overrideMatchSeed(std::optional<uint32_t> seed) { matchSeed_ = seed; }

    // Hearts refill one per SecPerHeart seconds from heartUtcTicks, up to
    // MaxHeart; heartUtcTicks -1 means full. A clock behind the saved moment
    // counts as no time passed.
    void GetHeart(int32_t& heart, int32_t& seconds) const;
    int32_t GetHeart() const;
    bool HasHeart() const { return GetHeart() > 0; }
    bool IsHeartFull() const { return GetHeart() == MaxHeart; }
    void AddOrUseHeart(bool isAdd);
    void UseHeart() { AddOrUseHeart(false); }
    void AddHeart();

    bool addNewEquip(int32_t id, EquipType equip);
    bool switchCurrentEquip(int32_t id, EquipType equip);
    void EnterLevelWithLuckOut(bool isLuckOut);
    // Takes the last match's result once: on a win, raises maxlevel and the
    // level's medal and saves when either changed.
    void changeParam();

    // Hands the worker a job that writes a copy of the record (with the
    // current medals), takes a new backup, then calls jobDone on the worker
    // thread. False when the worker did not take it.
    bool asyncSave(Job jobDone = {});
    // Writes the record on the calling thread (for the quit road when the
    // worker no longer takes jobs); the write's answer.
    bool saveNow();
    // Blocks until every save the worker took has finished (or was dropped
    // by a worker that quit), at most timeout; false on the timeout.
    bool waitForSaves(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    ShootPhase forBGPhase = ShootPhase::None;

    // The last snapshot taken at load or after a save.
    LocalUser backup() const;
    const std::vector<MedalData>& medals() const { return levelMedalHelper; }

private:
    static inline std::optional<uint32_t> matchSeed_;
    // Shared with the worker's jobs, so that a job never reaches into the proxy.
    struct SaveState {
        std::mutex lock;
        std::condition_variable idle;
        int pending = 0;
        LocalUser backup; // _backup
    };

    LocalUser& user() { return *uData.user; }
    const LocalUser& user() const { return *uData.user; }
    LocalUser::Ids& owned(EquipType equip);
    MedalData* findMedal(int32_t levelID);
    const MedalData* findMedal(int32_t levelID) const;
    // A copy of the record with its medal list rebuilt from levelMedalHelper.
    LocalUserData snapshot();
    static bool writeAndBackup(LocalUserManager local, LocalUserData& data, SaveState& state);

    LocalUserManager local;
    LocalUserData uData;
    // Level medals in the order they were first added; saved as the record's medal list.
    std::vector<MedalData> levelMedalHelper;
    PlayerParameter _param;
    PlayerShootParam _sParam;

    SaveRunner runner_;
    std::shared_ptr<SaveState> state_;
};

} // namespace Tarvo::Data
