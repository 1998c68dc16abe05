#pragma once
// Passes on game-level events (login, mute switch changed, scene changed) to
// every registered receiver, in registration order, and remembers the current
// and the previous scene. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "src/core/GameStates.h"
#include "src/core/Singleton.h"

namespace Tarvo::FSM {

class GamePlayFSM {
public:
    static GamePlayFSM* Instance() { return Singleton<GamePlayFSM>::Instance(); }

    void registerStateReceiver(std::shared_ptr<IGameState> Listener);
    // Non-owning form, for receivers that outlive the machine.
    void registerStateReceiver(IGameState* Listener);

    // Writes the states into `param` (its payload is left alone) and calls the
    // receivers. For LevelChanged the scene record is updated after each
    // receiver's call, so the first receiver still sees the old scene.
    void handleStateChg(StateParam<GameState>& param, GameState NowState);

    const std::string& CurScene() const { return curScene; }
    const std::string& LastScene() const { return lastScene; }
    bool InitOK() const { return initOK; }
    GameState PreState() const { return mPreState; }
    GameState NowState() const { return mNowState; }

private:
    friend class ::Singleton<GamePlayFSM>;
    GamePlayFSM() = default;

    void recordScene(const StateParam<GameState>& param);

    bool initOK = false;
    GameState mPreState = GameState::None;
    GameState mNowState = GameState::None;
    std::vector<std::shared_ptr<IGameState>> Owner;
    std::string lastScene;
    std::string curScene = "Splash";
};

}  // namespace Tarvo::FSM
