/*
 * Execute hands this command to the device-state machine as a receiver; from then on OnPaused and
 * OnQuit both go through savePlayer, which passes the player model to the save hook held in
 * DataCore's plugs.
 */
#include "src/data/DeviceStateCommand.h"

#include <memory>

#include "engine/base/Log.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/DeviceFSM.h"
#include "src/data/DataCore.h"

namespace Tarvo::Data {

using TarvoCore::Core;

void DeviceStateCommand::Execute(const engine::mvc::Notification&) {
    if (!Core::DevFSM) {
        engine::log::error("startup: no device-state machine; the player's data will not be saved on pause");
        return;
    }
    // The cast moves sideways from the command base to the IDeviceState base, and shared_from_this
    // needs this command to be owned by a shared_ptr already.
    Core::DevFSM->registerStateReceiver(std::dynamic_pointer_cast<FSM::IDeviceState>(shared_from_this()));
}

void DeviceStateCommand::OnPaused(const FSM::StateParam<FSM::DeviceState>&) {
    if (Core::DCore)
        savePlayer(nullptr);
}

void DeviceStateCommand::OnQuit(const FSM::StateParam<FSM::DeviceState>&) {
    // The worker is stopped from the completion callback, since stopping it right after this call
    // could overtake the asynchronous save.
    if (Core::DCore)
        savePlayer([] {
            if (Core::ThreadTask)
                Core::ThreadTask->Quit();
        });
}

void DeviceStateCommand::savePlayer(std::function<void()> jobDone) {
    IModelNetwork* player = Core::DCore->getNetworkModel(DataCore::kPlayerProxy);
    const auto& save = DataCore::plugs().playerSave;
    if (!player || !save) {
        engine::log::warning("device state: no player data to save");
        return;
    }
    save(*player, std::move(jobDone));
}

} // namespace Tarvo::Data
