#pragma once
// Passes on what the device does to the application (launched, paused,
// resumed, quitting) to every registered receiver, in registration order.
// No transition checks. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "src/core/GameStates.h"
#include "src/core/Singleton.h"

namespace Tarvo::FSM {

class DeviceFSM {
public:
    // The engine's run-time platform value of the Android player; the desktop
    // build takes the Android road wherever the game branches on the platform.
    static constexpr int32_t kAndroidPlatform = 11;

    static DeviceFSM* Instance() { return Singleton<DeviceFSM>::Instance(); }

    // Appends the receiver (no duplicate check; an empty one is ignored). The
    // machine keeps it alive.
    void registerStateReceiver(std::shared_ptr<IDeviceState> Listener);
    // Non-owning form, for receivers that outlive the machine (components on
    // the persistent root).
    void registerStateReceiver(IDeviceState* Listener);

    void handleStateChg(DeviceState NowState);

    DeviceState PreState() const { return mPreState; }
    DeviceState NowState() const { return mNowState; }
    int32_t rtPlatform() const { return rtPlatform_; }
    void rtPlatform(int32_t value) { rtPlatform_ = value; }
    size_t receiverCount() const { return Owner.size(); }

private:
    friend class ::Singleton<DeviceFSM>;
    DeviceFSM() = default;

    DeviceState mPreState = DeviceState::None;
    DeviceState mNowState = DeviceState::None;
    std::vector<std::shared_ptr<IDeviceState>> Owner;
    int32_t rtPlatform_ = kAndroidPlatform;
};

}  // namespace Tarvo::FSM
