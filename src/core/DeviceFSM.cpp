/*
 * Stores the current and previous device state and turns a change into a call on the receivers,
 * picked by the new state.
 */
#include "src/core/DeviceFSM.h"

namespace Tarvo::FSM {

void DeviceFSM::registerStateReceiver(std::shared_ptr<IDeviceState> Listener) {
    if (Listener) Owner.push_back(std::move(Listener));
}

void DeviceFSM::registerStateReceiver(IDeviceState* Listener) {
    // Aliasing constructor with an empty owner: the pointer is usable, but the receiver is never
    // deleted through it.
    if (Listener) Owner.push_back(std::shared_ptr<IDeviceState>(std::shared_ptr<void>(), Listener));
}

void DeviceFSM::handleStateChg(DeviceState NowState) {
    // Both states are stored before the calls, so a receiver that asks the machine sees the new
    // ones.
    mPreState = mNowState;
    mNowState = NowState;
    const StateParam<DeviceState> param{mPreState, NowState, {}};
    // A receiver's failure propagates; the ones after it are not called.
    const auto receivers = Owner;  // a receiver may register another meanwhile
    for (const auto& r : receivers) {
        switch (NowState) {
            case DeviceState::GameLaunched: r->OnGameLaunched(param); break;
            case DeviceState::GamePaused: r->OnPaused(param); break;
            case DeviceState::GameResume: r->OnResume(param); break;
            case DeviceState::GameQuit: r->OnQuit(param); break;
            // The state is recorded above, but no receiver is called.
            case DeviceState::None: break;
        }
    }
}

}  // namespace Tarvo::FSM
