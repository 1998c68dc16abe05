#pragma once
// The command of "startup": reads the configuration on the worker thread
// (ReadCfgCommand), then installs the receiver that saves the player's data on
// pause and quit (DeviceStateCommand), both in the same call.

#include "engine/mvc/Command.h"

namespace Tarvo::Data {

class StartupCommand : public engine::mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Tarvo::Data
