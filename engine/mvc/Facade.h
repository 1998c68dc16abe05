#pragma once
// The facade of the MVC framework: registries of commands (by notification name),
// mediators and proxies (by their names), and synchronous delivery of notifications.
//
// Delivery happens on the calling thread, before SendNotification returns: first
// the command registered under the name (a new instance per sending), then every
// mediator subscribed to the name, in subscription order. Nested sends are
// delivered at once (depth-first). The subscriber list is copied before
// delivery, so a mediator registered meanwhile does not get the notification in
// flight and one removed meanwhile is skipped. Exceptions thrown by handlers
// propagate to the sender. Main thread only.

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/mvc/Command.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Proxy.h"

namespace engine::mvc {

class Facade {
public:
    Facade() = default;
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // Commands. A second registration under a name replaces the first.
    void RegisterCommand(const std::string& notificationName, CommandFactory factory);
    template <typename T> void RegisterCommand(const std::string& notificationName) {
        RegisterCommand(notificationName, MakeCommandFactory<T>());
    }
    void RemoveCommand(const std::string& notificationName);
    bool HasCommand(const std::string& notificationName) const;

    // Mediators. Registering stores the mediator under its name, asks its
    // interests once and subscribes it to each, then calls OnRegister. A name
    // already registered is ignored with a warning (answer false).
    bool RegisterMediator(std::shared_ptr<Mediator> mediator);
    // Unsubscribes and forgets the mediator, then calls OnRemove; returns it, or
    // nullptr when no mediator has that name.
    std::shared_ptr<Mediator> RemoveMediator(const std::string& name);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
    bool HasMediator(const std::string& name) const;
    template <typename T> std::shared_ptr<T> RetrieveMediatorAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(RetrieveMediator(name));
    }

    // Proxies, same rules as mediators (no interests).
    bool RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RemoveProxy(const std::string& name);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
    bool HasProxy(const std::string& name) const;
    template <typename T> std::shared_ptr<T> RetrieveProxyAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(RetrieveProxy(name));
    }

    // Builds the notification and delivers it. An empty name is refused with an
    // error; a name nobody listens to is not an error.
    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});
    void NotifyObservers(const Notification& notification);

private:
    friend class MacroCommand;
    static void RunCommand(Facade* facade, ICommand& command, const Notification& notification);

    struct MediatorEntry {
        std::shared_ptr<Mediator> mediator;
        std::vector<std::string> interests;
    };
    void Subscribe(const std::string& name, const std::shared_ptr<Mediator>& mediator);
    void Unsubscribe(const std::string& name, const Mediator* mediator);
    bool IsRegistered(const std::shared_ptr<Mediator>& mediator) const;

    std::unordered_map<std::string, CommandFactory> commands_;
    std::unordered_map<std::string, MediatorEntry> mediators_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Mediator>>> observers_;
    std::unordered_map<std::string, std::shared_ptr<Proxy>> proxies_;
};

} // namespace engine::mvc
