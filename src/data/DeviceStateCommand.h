#pragma once
// Registers itself with the device-state machine and saves the player's data
// on the worker thread when the application is paused or quits (on quit the
// worker is stopped after the save).

#include <functional>

#include "engine/mvc/Command.h"
#include "src/core/GameStates.h"

namespace Tarvo::Data {

class DeviceStateCommand : public engine::mvc::SimpleCommand, public FSM::IDeviceState {
public:
    void Execute(const engine::mvc::Notification& notification) override;

    void OnGameLaunched(const FSM::StateParam<FSM::DeviceState>&) override {}
    void OnPaused(const FSM::StateParam<FSM::DeviceState>& param) override;
    void OnResume(const FSM::StateParam<FSM::DeviceState>&) override {}
    void OnQuit(const FSM::StateParam<FSM::DeviceState>& param) override;

private:
    // Asks the player data for an asynchronous save; logged when there is none.
    static void savePlayer(std::function<void()> jobDone);
};

} // namespace Tarvo::Data
