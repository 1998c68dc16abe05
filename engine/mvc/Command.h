#pragma once
// Commands: created by a factory each time their notification is sent, executed
// once, then dropped unless something else keeps a reference (shared_from_this).

#include <functional>
#include <memory>
#include <vector>

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine::mvc {

class ICommand : public Notifier, public std::enable_shared_from_this<ICommand> {
public:
    virtual void Execute(const Notification& notification) = 0;
};

using CommandFactory = std::function<std::shared_ptr<ICommand>()>;

// Makes a factory that creates a new T (default-constructed) per call.
template <typename T> CommandFactory MakeCommandFactory() {
    return [] { return std::make_shared<T>(); };
}

class SimpleCommand : public ICommand {
public:
    void Execute(const Notification&) override {}
};

// A command made of sub-commands. InitializeMacroCommand adds their factories
// (once, before the first execution); Execute creates and executes each one in
// the order added, with the same notification, in the same call.
class MacroCommand : public ICommand {
public:
    void Execute(const Notification& notification) final;

protected:
    virtual void InitializeMacroCommand() = 0;
    void AddSubCommand(CommandFactory factory);

private:
    std::vector<CommandFactory> subCommands_;
    bool initialized_ = false;
};

} // namespace engine::mvc
