/*
 * Holds the live player record and applies the game's rules for gold, hearts, equipment, medals
 * and match results to it. Setters change the record in memory, and some operations also request a
 * save. Each save first copies the medal list into the record, then works on a copy of the whole;
 * asyncSave gives that copy to the runner, while saveNow writes it at once. The pending count and
 * the backup live in a shared state under one lock, which is how the calling thread waits for jobs
 * or reads the last backup.
 */
#include "src/data/PlayerProxy.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Clock.h"
#include "engine/device/Paths.h"
#include "src/core/AsyncTask.h"
#include "src/data/DataCore.h"
#include "src/services/ZephRecorder.h"

namespace Tarvo::Data {

namespace {

bool contains(const LocalUser::Ids& ids, int32_t id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

} // namespace

void PlayerProxy::Install() {
    auto& plugs = DataCore::plugs();
    plugs.ioManager = [] { return LocalIOManager::getInstance(engine::device::Paths::PersistentDataPath()); };
    plugs.playerProxy = []() -> std::shared_ptr<IModelNetwork> { return std::make_shared<PlayerProxy>(); };
    plugs.playerSave = [](IModelNetwork& model, Job jobDone) {
        auto* player = dynamic_cast<PlayerProxy*>(&model);
        if (player == nullptr)
            return;
        if (!jobDone) {
            player->asyncSave();
            return;
        }
        // A refused job never runs its callback, so the record is written and jobDone called here
        // instead. The wait below still covers earlier saves that the worker did take.
        if (!player->asyncSave(jobDone)) {
            player->saveNow();
            jobDone();
        }
        if (!player->waitForSaves())
            engine::log::error("PlayerProxy: the quit save did not finish in time");
    };
}

PlayerProxy::PlayerProxy()
    : PlayerProxy(LocalIOManager::getInstance(engine::device::Paths::PersistentDataPath()),
                  [](Job job) { return Util::AsyncTask::Instance()->RunAsync(std::move(job)); }) {}

// The members are built in the order the class declares them, so local must stay declared ahead of
// uData, which loads through it. load always sets the user, which user() relies on when it
// dereferences without a check.
PlayerProxy::PlayerProxy(LocalIOManager* io, SaveRunner runner)
    : local(io), uData(local.load()), runner_(std::move(runner)), state_(std::make_shared<SaveState>()) {
    state_->backup = LocalUserCmp::CheapCopy(user());
    _param.hand = user().hand;
    if (user().levelMedal) {
        for (const MedalData& m : *user().levelMedal) {
            // When the saved list repeats a level, the later entry wins but keeps the first one's
            // place, leaving one medal per level.
            if (MedalData* known = findMedal(m.ID))
                *known = m;
            else
                levelMedalHelper.push_back(m);
        }
    }
}

void PlayerProxy::changeHand(Hand hand) {
    _param.hand = hand;
    user().hand = hand;
}

void PlayerProxy::addGold(int32_t gold) {
    if (gold < 0)
        return;
    // Added in 64 bits: 2147483000 plus 1000 would overflow 32 bits, and here stops at 2147483647.
    const int64_t sum = int64_t{user().gold.toInt32()} + gold;
    user().gold = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void PlayerProxy::spendGold(int32_t gold) {
    const int32_t purse = user().gold.toInt32();
    if (gold > 0 && purse >= gold)
        user().gold = purse - gold;
}

void PlayerProxy::curBow(int32_t id) {
    user().cur_bow = id;
    _param.bow_id = id;
}

void PlayerProxy::curArm(int32_t id) {
    user().cur_arm = id;
    _param.arm_id = id;
}

void PlayerProxy::curArrow(int32_t id) {
    user().cur_arrow = id;
    _param.arrow_id = id;
}

void PlayerProxy::curCrossHair(int32_t id) {
    user().cur_cross_hair = id;
    _param.crossHair_id = id;
}

int32_t PlayerProxy::getBowPiecesCount(int32_t id) const {
    const auto& pieces = user().owned_bow_pieces;
    if (!pieces)
        return 0;
    auto it = pieces->find(id);
    return it == pieces->end() ? 0 : it->second;
}

void PlayerProxy::setBowPiecesCount(int32_t id, int32_t count) {
    auto& pieces = user().owned_bow_pieces;
    if (!pieces)
        pieces.emplace();
    if (count > 0)
        (*pieces)[id] = count;
    else
        pieces->erase(id);
}

bool PlayerProxy::isGetRewordBox() const {
    return curBoxLevel() > 0 && maxlevel() >= curBoxLevel();
}

MedalData* PlayerProxy::findMedal(int32_t levelID) {
    auto it = std::find_if(levelMedalHelper.begin(), levelMedalHelper.end(),
                           [levelID](const MedalData& m) { return m.ID == levelID; });
    return it == levelMedalHelper.end() ? nullptr : &*it;
}

const MedalData* PlayerProxy::findMedal(int32_t levelID) const {
    return const_cast<PlayerProxy*>(this)->findMedal(levelID);
}

ShootPhase PlayerProxy::getMedal(int32_t levelID) const {
    const MedalData* m = findMedal(levelID);
    // Only the low byte of the stored number selects the phase, so 0x0102 reads as 2.
    return m ? static_cast<ShootPhase>(static_cast<uint16_t>(m->Medal) & 0xFF) : ShootPhase::None;
}

void PlayerProxy::create(int32_t arm, int32_t bow, int32_t crossHair, int32_t arrow, int32_t field,
                         Hand whichHand, int32_t rSeed, GameMode gMode) {
    // The override applies to Play mode only; other modes keep the seed they were passed.
    if (matchSeed_ && gMode == GameMode::Play)
        rSeed = static_cast<int32_t>(*matchSeed_);
    _param = PlayerParameter{arm, bow, crossHair, arrow, field, whichHand, rSeed, gMode};
}

void PlayerProxy::GetHeart(int32_t& heart, int32_t& seconds) const {
    const int64_t since = user().heartUtcTicks;
    heart = MaxHeart;
    seconds = 0;
    if (since < 0)
        return;
    const int64_t now = engine::device::Clock::UtcNowTicks();
    // A clock set back before the saved moment counts as no time passed.
    const int64_t elapsed = now > since ? (now - since) / TicksPerSec : 0;
    const int64_t full = elapsed / SecPerHeart;
    if (full >= MaxHeart)
        return;
    // With 5000 seconds elapsed, full is 2 and 1400 seconds count towards the third heart, so
    // seconds is 400. Below the maximum, seconds runs from 1 to 1800; it is 0 only when the hearts
    // are full.
    heart = static_cast<int32_t>(full);
    seconds = static_cast<int32_t>(SecPerHeart - (elapsed - full * SecPerHeart));
}

int32_t PlayerProxy::GetHeart() const {
    int32_t heart = 0;
    int32_t seconds = 0;
    GetHeart(heart, seconds);
    return heart;
}

void PlayerProxy::AddOrUseHeart(bool isAdd) {
    int32_t heart = 0;
    int32_t seconds = 0;
    GetHeart(heart, seconds);
    heart += isAdd ? 1 : -1;
    // Using a heart at 0 or adding one at the maximum changes nothing and saves nothing.
    if (heart < 0 || heart > MaxHeart)
        return;
    // Moves the saved moment so that the new count keeps the progress of the current refill. With
    // 2 hearts and 400 seconds left, spent is 1400; using one puts the moment 1 * 1800 + 1400 =
    // 3200 seconds back, which reads as 1 heart and again 400 seconds. From full hearts spent is
    // 0, so the next refill starts at its full length.
    const int64_t spent = seconds == 0 ? 0 : SecPerHeart - seconds;
    user().heartUtcTicks =
        engine::device::Clock::UtcNowTicks() - (int64_t{heart} * SecPerHeart + spent) * TicksPerSec;
    asyncSave();
}

void PlayerProxy::AddHeart() {
    user().heartUtcTicks = -1;
    asyncSave();
}

// Any kind other than arm, bow or arrow ends at the crosshair list, so callers check knownKind
// first.
LocalUser::Ids& PlayerProxy::owned(EquipType equip) {
    switch (equip) {
    case EquipType::Arm:
        return user().owned_arm;
    case EquipType::Bow:
        return user().owned_bow;
    case EquipType::Arrow:
        return user().owned_Arrow;
    case EquipType::Crosshair:
        break;
    }
    return user().owned_cross_hair;
}

namespace {

// A kind outside Arm..Crosshair names no equipment: it changes nothing.
bool knownKind(EquipType equip, const char* what) {
    if (equip >= EquipType::Arm && equip <= EquipType::Crosshair)
        return true;
    engine::log::warning(std::string("PlayerProxy: ") + what + " refused: no equipment kind " +
                         std::to_string(static_cast<int32_t>(equip)));
    return false;
}

} // namespace

bool PlayerProxy::addNewEquip(int32_t id, EquipType equip) {
    if (!knownKind(equip, "addNewEquip"))
        return false;
    auto& ids = owned(equip);
    if (contains(ids, id))
        return false;
    // An absent list is treated as empty, so the first item creates it.
    std::vector<int32_t> grown = ids.value_or(std::vector<int32_t>{});
    grown.push_back(id);
    ids = std::move(grown);
    asyncSave();
    return true;
}

bool PlayerProxy::switchCurrentEquip(int32_t id, EquipType equip) {
    if (!knownKind(equip, "switchCurrentEquip"))
        return false;
    const bool isOwned = contains(owned(equip), id);
    if (isOwned) {
        switch (equip) {
        case EquipType::Arm:
            curArm(id);
            break;
        case EquipType::Bow:
            curBow(id);
            // Changing the bow also changes the arrow: bow 500 selects arrow 500, bow 499 selects
            // arrow 100. The arrow is not looked up in the owned list.
            curArrow(id >= kArrowBowThreshold ? id : kDefaultArrow);
            ZephRecorder::RecordUserBehavior(ZephRecorder::UserBehavior::ChangeBow);
            break;
        case EquipType::Arrow:
            curArrow(id);
            break;
        case EquipType::Crosshair:
            curCrossHair(id);
            break;
        }
    }
    asyncSave();
    return isOwned;
}

void PlayerProxy::EnterLevelWithLuckOut(bool isLuckOut) {
    const int64_t next = int64_t{user().luckOutLevel} + (isLuckOut ? 1 : -2);
    // The counter stays within 0 to 3: true at 3 leaves 3, while false takes 3 to 1 and then 1 to
    // 0.
    user().luckOutLevel = static_cast<int32_t>(std::clamp<int64_t>(next, 0, LuckOutMaxLevel));
    asyncSave();
}

void PlayerProxy::changeParam() {
    const ShootPhase phase = _sParam.phase;
    // Cleared before the win check, so a lost match's phase is used up as well.
    _sParam.phase = ShootPhase::None;
    if (_sParam.winLose != WinOrLose::Win)
        return;

    const int32_t field = _param.choosenFieldID;
    const int32_t old = maxlevel();
    if (field > old)
        maxlevel(field);

    const auto medal = static_cast<int16_t>(phase);
    // A first win on a field always adds an entry and saves. A known entry is replaced only by a
    // larger medal number; otherwise a save is needed only if the level rose.
    if (MedalData* known = findMedal(field); known == nullptr) {
        levelMedalHelper.push_back(MedalData{field, medal});
        asyncSave();
    } else if (known->Medal < medal) {
        known->Medal = medal;
        asyncSave();
    } else if (field > old) {
        asyncSave();
    }
}

LocalUserData PlayerProxy::snapshot() {
    // Every save carries the current medals, so the live record's list is
    // brought up to date first.
    user().levelMedal = levelMedalHelper;
    return uData;
}

bool PlayerProxy::writeAndBackup(LocalUserManager store, LocalUserData& data, SaveState& state) {
    // The file is written before the lock is taken, so backup() does not wait for the disk. The
    // backup follows the written data even when the write fails.
    const bool ok = store.save(&data);
    std::lock_guard<std::mutex> guard(state.lock);
    state.backup = LocalUserCmp::CheapCopy(*data.user);
    return ok;
}

bool PlayerProxy::asyncSave(Job jobDone) {
    // Counts the job as pending for as long as it exists, so waitForSaves also
    // ends when a quitting worker drops the job without running it.
    struct Pending {
        std::shared_ptr<SaveState> state;
        explicit Pending(std::shared_ptr<SaveState> s) : state(std::move(s)) {
            std::lock_guard<std::mutex> guard(state->lock);
            ++state->pending;
        }
        ~Pending() {
            {
                std::lock_guard<std::mutex> guard(state->lock);
                --state->pending;
            }
            state->idle.notify_all();
        }
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
    };

    auto data = std::make_shared<LocalUserData>(snapshot());
    // Held by shared pointer because std::function may copy the job: all copies share one count,
    // which drops when the last one goes. As the job holds it, a wait also covers the done
    // callback.
    auto pending = std::make_shared<Pending>(state_);
    Job job = [store = local, data, pending, done = std::move(jobDone)]() {
        writeAndBackup(store, *data, *pending->state);
        if (done)
            done();
    };
    if (!runner_ || !runner_(std::move(job))) {
        engine::log::warning("PlayerProxy: the worker did not take the save");
        return false;
    }
    return true;
}

bool PlayerProxy::saveNow() {
    LocalUserData data = snapshot();
    return writeAndBackup(local, data, *state_);
}

bool PlayerProxy::waitForSaves(std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> guard(state_->lock);
    // The predicate is checked before waiting, so with no pending saves this returns true at once.
    return state_->idle.wait_for(guard, timeout, [this] { return state_->pending == 0; });
}

LocalUser PlayerProxy::backup() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->backup;
}

} // namespace Tarvo::Data
