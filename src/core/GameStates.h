#pragma once
// The states, state parameters and receiver interfaces of the device and
// game-play state machines.

#include <any>
#include <cstdint>
#include <string>

namespace Tarvo::FSM {

enum class DeviceState : int32_t { None = 1, GameLaunched = 2, GamePaused = 3, GameResume = 4, GameQuit = 5 };

enum class GameState : int32_t {
    None = 1,
    Logined = 2,
    Logout = 3,
    MuteChanged = 4,
    LevelChanged = 5,
    Init = 6,
    ReLogIn = 7
};

// A state change: the previous and the new state, and an optional payload
// (for LevelChanged a LevelChanged record; for MuteChanged the mute flags as
// an int16_t).
template <typename S>
struct StateParam {
    S prevGameState{S::None};
    S NowGameState{S::None};
    std::any obj;
};

// Payload of GameState::LevelChanged: the scene being left and the scene being entered.
struct LevelChanged {
    std::string curLevel;
    std::string targetLevel;
};

class IDeviceState {
public:
    virtual ~IDeviceState() = default;
    virtual void OnGameLaunched(const StateParam<DeviceState>& param) = 0;
    virtual void OnPaused(const StateParam<DeviceState>& param) = 0;
    virtual void OnResume(const StateParam<DeviceState>& param) = 0;
    virtual void OnQuit(const StateParam<DeviceState>& param) = 0;
};

class IGameState {
public:
    virtual ~IGameState() = default;
    virtual void OnLogin(StateParam<GameState>& param) = 0;
    virtual void OnLevelChanged(StateParam<GameState>& param) = 0;
    virtual void OnMuteChanged(StateParam<GameState>& param) = 0;
};

class IInit {
public:
    virtual ~IInit() = default;
    virtual void OnInitOk() = 0;
};

}  // namespace Tarvo::FSM
