#include "engine/mvc/Command.h"

#include "engine/base/Log.h"
#include "engine/mvc/Facade.h"

namespace engine::mvc {

void MacroCommand::AddSubCommand(CommandFactory factory) {
    if (!factory) {
        log::warning("mvc: an empty sub-command factory is ignored");
        return;
    }
    subCommands_.push_back(std::move(factory));
}

void MacroCommand::Execute(const Notification& notification) {
    if (!initialized_) {
        initialized_ = true;
        InitializeMacroCommand();
    }
    // A copy: a sub-command may not change the list it belongs to mid-run.
    const std::vector<CommandFactory> factories = subCommands_;
    for (const CommandFactory& make : factories) {
        std::shared_ptr<ICommand> command = make();
        if (!command) {
            log::error("mvc: a sub-command factory of \"" + notification.Name() + "\" made nothing");
            continue;
        }
        Facade::RunCommand(GetFacade(), *command, notification);
    }
}

} // namespace engine::mvc
