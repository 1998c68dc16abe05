/*
 * Lists the two startup steps; the first only queues its work, so the second does not wait for the
 * tables.
 */
#include "src/data/StartupCommand.h"

#include "src/data/DeviceStateCommand.h"
#include "src/data/ReadCfgCommand.h"

namespace Tarvo::Data {

void StartupCommand::InitializeMacroCommand() {
    AddSubCommand(engine::mvc::MakeCommandFactory<ReadCfgCommand>());
    AddSubCommand(engine::mvc::MakeCommandFactory<DeviceStateCommand>());
}

} // namespace Tarvo::Data
