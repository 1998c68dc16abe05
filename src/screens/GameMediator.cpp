/*
 * Turns the "ready" notification and the callbacks of the view into match starts. There are two
 * ways in, enterLevel after a result and onPick from the map; both test hearts, the entry guard
 * and the challenge table before they meet in startMatch. That method writes the match parameters
 * into the player proxy and then hands over to the preload. The static flags carry a choice made
 * in an earlier scene into showWinOrLose, which uses them up.
 */
#include "src/screens/GameMediator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/PrventMultipleCall.h"
#include "src/core/SeedSource.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/GameView.h"
#include "src/screens/HeartAddView.h"
#include "src/services/AdPlacements.h"
#include "src/services/SoundManager.h"
#include "src/services/ZephRecorder.h"
#include "src/shooting/PlayerInfo.h"
#include "src/targets/StaticObjectManager.h"

using Tarvo::Data::ShootPhase;
using Tarvo::Data::WinOrLose;

// Hands out a reference to one shared function, so a caller can put another one in its place;
// startMatch skips an empty one.
GameMediator::FieldPreload& GameMediator::fieldPreload() {
    // The field preload on the persistent routine host: it outlives this
    // scene and enters "Shoot" once the field and the equipment are there.
    static FieldPreload preload = [](int32_t challenge, Tarvo::Data::PlayerProxy& player) {
        Tarvo::Util::CoroutineProvider::Instance()->startRoutine(
            Tarvo::Fields::StaticObjectManager::LoadFieldBeforeJumpScene(challenge, player));
    };
    return preload;
}

GameMediator::GameMediator(std::string name, engine::Ref<engine::GameObject> viewObject)
    : engine::mvc::Mediator(std::move(name), viewObject) {
    view_ = viewObject ? viewObject->get<GameView>() : nullptr;
    pProxy = Screens::Player();
    proxy = Screens::Challenges();
    // Comes last because the view keeps this pointer and binds the sound switches of the settings
    // panel to it.
    if (view_)
        view_->registerMediator(this);
}

std::vector<std::string> GameMediator::ListNotificationInterests() const {
    return {kReady};
}

void GameMediator::HandleNotification(const engine::mvc::Notification& note) {
    if (note.Name() != kReady)
        return;
    // Any phase but None stands for a result still to be shown; None, like a missing player, leads
    // to the map.
    if (pProxy && pProxy->shootParam().phase != ShootPhase::None)
        showWinOrLose();
    else
        showLevels();
}

void GameMediator::showLevels() {
    std::vector<Row> list;
    if (proxy)
        for (int32_t key : proxy->getKey())
            list.push_back(proxy->get(key));
    if (!view_)
        return;
    // Set before showLevels, which passes the worker on to the map.
    view_->worker = [this](const Row& row) { onPick(row); };
    view_->showLevels(list);
}

void GameMediator::showWinOrLose() {
    if (IsReplay)
        enterLevel();
    else if (IsBackToMap)
        showLevels();
    else if (view_)
        view_->showWinOrlose(pProxy->shootParam(), [this] { enterLevel(); });
    // The flags are static and outlive the scene, so one left set would also decide the next
    // result.
    IsReplay = false;
    IsBackToMap = false;
    // By now the view holds its own copy of the result, so the panel, which loads later, is not
    // affected by this call.
    pProxy->changeParam();
}

void GameMediator::enterLevel() {
    if (!pProxy || !pProxy->HasHeart() || pProxy->isGetRewordBox()) {
        showLevels();
        return;
    }
    if (PrventMultipleCall::status() == RunningStatus::Running)
        return;
    const Tarvo::Data::PlayerShootParam& result = pProxy->shootParam();
    const bool lost = result.winLose == WinOrLose::Lose;
    // A loss on field 12 gives 12 again and a win gives 13. If the table holds 12 challenges, the
    // limit below brings 13 back to 12, so the last one is played again.
    int32_t challenge = pProxy->param().choosenFieldID + (lost ? 0 : 1);
    if (lost)
        AdPlacements::ShowRetry();
    if (proxy)
        challenge = std::min(challenge, proxy->totalChallengeCount());
    if (!proxy || !proxy->ContainsKey(challenge)) {
        engine::log::error("GameMediator: no challenge " + std::to_string(challenge) + " in the table");
        showLevels();
        return;
    }
    // A retry or replay starts without the last match's gift and continue arrows.
    PlayerInfo::rewardArrowCnt = 0;
    startMatch(challenge, lost ? kStatusRetry : kStatusStart);
}

// Unlike enterLevel, a pick without a heart opens the dialog for more hearts, as the map is
// already on screen.
void GameMediator::onPick(const Row& row) {
    if (!pProxy || !pProxy->HasHeart()) {
        HeartAddView::Show();
        return;
    }
    if (PrventMultipleCall::status() == RunningStatus::Running)
        return;
    if (!row || !proxy || !proxy->ContainsKey(row->ID)) {
        engine::log::error("GameMediator: the picked challenge is not in the table");
        showLevels();
        return;
    }
    startMatch(row->ID, kStatusStart);
}

// Needs a player: pProxy is used here without a test because both callers have made it.
void GameMediator::startMatch(int32_t challenge, int32_t status) {
    // Taken before any other step, so a second tap during the preload is turned away by the
    // callers' status test.
    PrventMultipleCall::entry();
    const int32_t seed = SeedSource::NewSeed(this);
    // The equipment in use is carried over; the challenge, the seed and the mode are what the new
    // match sets.
    pProxy->create(pProxy->curArm(), pProxy->curBow(), pProxy->curCrossHair(), pProxy->curArrow(), challenge,
                   pProxy->curHand(), seed, Tarvo::Data::GameMode::Play);
    if (TarvoCore::Core::Sound)
        TarvoCore::Core::Sound->FadeOutSound(0, 1);
    ZephRecorder::LevelInfoEvent(challenge, status, 0, 0, 0, 0, "");
    AdPlacements::OnEnterLevel();
    if (auto& preload = fieldPreload())
        preload(challenge, *pProxy);
}

MuteType GameMediator::SwitchBgm() {
    return checkMuteFlag(MuteType::BG);
}

MuteType GameMediator::SwitchSound() {
    return checkMuteFlag(MuteType::SoundEff);
}

// Flips one flag and leaves the other as stored: with BG and SoundEff both set, a BG switch leaves
// SoundEff alone. The result is stored at once and returned for the settings panel to show.
MuteType GameMediator::checkMuteFlag(MuteType flag) {
    if (!pProxy)
        return MuteType::None;
    const MuteType old = MuteTypeCls::fromStored(pProxy->MuteType());
    const MuteType now = MuteTypeCls::check(old, flag) ? MuteTypeCls::clear(old, flag) : MuteTypeCls::set(old, flag);
    pProxy->MuteType(static_cast<int32_t>(now));
    // Only a music change is announced to the state machine, and it carries the whole new flag
    // set, not just the flipped bit.
    if (flag == MuteType::BG && TarvoCore::Core::GameFSM) {
        Tarvo::FSM::StateParam<Tarvo::FSM::GameState> param;
        param.NowGameState = Tarvo::FSM::GameState::MuteChanged;
        param.obj = static_cast<int16_t>(now);
        TarvoCore::Core::GameFSM->handleStateChg(param, Tarvo::FSM::GameState::MuteChanged);
    }
    return now;
}
