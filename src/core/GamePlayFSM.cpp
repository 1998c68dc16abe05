/*
 * Stores each state change, stamps it into the caller's parameter and passes that same object to
 * the receivers in turn, so one receiver's edits reach the next.
 */
#include "src/core/GamePlayFSM.h"

namespace Tarvo::FSM {

void GamePlayFSM::registerStateReceiver(std::shared_ptr<IGameState> Listener) {
    if (Listener) Owner.push_back(std::move(Listener));
}

void GamePlayFSM::registerStateReceiver(IGameState* Listener) {
    // The empty owner gives a pointer that never deletes the receiver.
    if (Listener) Owner.push_back(std::shared_ptr<IGameState>(std::shared_ptr<void>(), Listener));
}

void GamePlayFSM::recordScene(const StateParam<GameState>& param) {
    if (const auto* lc = std::any_cast<LevelChanged>(&param.obj)) {
        lastScene = lc->curLevel;
        curScene = lc->targetLevel;
    }
}

void GamePlayFSM::handleStateChg(StateParam<GameState>& param, GameState NowState) {
    mPreState = mNowState;
    mNowState = NowState;
    param.NowGameState = NowState;
    param.prevGameState = mPreState;
    // Iterates over a copy, so a receiver may register another during its call; the newcomer is
    // first called at the next change.
    const auto receivers = Owner;
    for (const auto& r : receivers) {
        switch (NowState) {
            case GameState::Logined: r->OnLogin(param); break;
            case GameState::MuteChanged: r->OnMuteChanged(param); break;
            case GameState::LevelChanged:
                r->OnLevelChanged(param);
                recordScene(param);
                break;
            default: break;
        }
    }
}

}  // namespace Tarvo::FSM
