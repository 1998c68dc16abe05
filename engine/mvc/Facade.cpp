/*
 * Routes named notifications to commands made on demand and to registered mediators, and keeps
 * proxies retrievable by name. SendNotification wraps its arguments in a Notification and hands it
 * to NotifyObservers, which consults commands_ first and observers_ second. Mediators live in two
 * maps: mediators_ decides who is registered, observers_ lists the subscribers of a notification
 * name, and registration and removal must change both together. A registered object gets a back
 * pointer to the facade before its OnRegister, and loses it after OnRemove unless it was
 * registered again.
 */
#include "engine/mvc/Facade.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::mvc {

Facade::~Facade() {
    // Mediators and proxies are shared, so others may still hold them once the facade is gone.
    // With the pointer cleared, their SendNotification logs an error instead of calling into a
    // destroyed facade. OnRemove is not called here.
    for (auto& [name, entry] : mediators_)
        entry.mediator->facade_ = nullptr;
    for (auto& [name, proxy] : proxies_)
        proxy->facade_ = nullptr;
}

void Facade::RegisterCommand(const std::string& notificationName, CommandFactory factory) {
    if (notificationName.empty() || !factory) {
        log::error("mvc: a command needs a notification name and a factory");
        return;
    }
    commands_[notificationName] = std::move(factory);
}

void Facade::RemoveCommand(const std::string& notificationName) {
    commands_.erase(notificationName);
}

bool Facade::HasCommand(const std::string& notificationName) const {
    return commands_.contains(notificationName);
}

bool Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    if (!mediator || mediator->MediatorName().empty()) {
        log::error("mvc: a mediator without a name cannot be registered");
        return false;
    }
    const std::string name = mediator->MediatorName();
    if (mediators_.contains(name)) {
        log::warning("mvc: a mediator named \"" + name + "\" is already registered; the new one is ignored");
        return false;
    }
    // A mediator has room for one facade pointer, so it must be removed from its first facade
    // before another accepts it.
    if (mediator->facade_ != nullptr && mediator->facade_ != this) {
        log::warning("mvc: mediator \"" + name + "\" already belongs to another facade");
        return false;
    }
    std::vector<std::string> interests = mediator->ListNotificationInterests();
    // Subscribe appends without looking for duplicates, so they are dropped here: {"b", "a", "b"}
    // becomes {"a", "b"}. Otherwise the mediator would handle each "b" twice.
    std::sort(interests.begin(), interests.end());
    interests.erase(std::unique(interests.begin(), interests.end()), interests.end());

    // Pointer, entry and subscriptions are all in place before OnRegister runs, so the hook can
    // already send, receive or even remove the mediator.
    mediator->facade_ = this;
    // The interests are stored with the entry so that removal undoes exactly these subscriptions,
    // whatever ListNotificationInterests would answer later.
    mediators_[name] = MediatorEntry{mediator, interests};
    for (const std::string& interest : interests)
        Subscribe(interest, mediator);
    mediator->OnRegister();
    return true;
}

std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& name) {
    auto it = mediators_.find(name);
    if (it == mediators_.end())
        return nullptr;
    // Moving the entry out before the erase keeps the mediator alive and its interests readable
    // until the end of the function.
    MediatorEntry entry = std::move(it->second);
    mediators_.erase(it);
    for (const std::string& interest : entry.interests)
        Unsubscribe(interest, entry.mediator.get());
    entry.mediator->OnRemove();
    // OnRemove may have registered it again.
    if (!IsRegistered(entry.mediator))
        entry.mediator->facade_ = nullptr;
    return entry.mediator;
}

std::shared_ptr<Mediator> Facade::RetrieveMediator(const std::string& name) const {
    auto it = mediators_.find(name);
    return it == mediators_.end() ? nullptr : it->second.mediator;
}

bool Facade::HasMediator(const std::string& name) const {
    return mediators_.contains(name);
}

bool Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy || proxy->ProxyName().empty()) {
        log::error("mvc: a proxy without a name cannot be registered");
        return false;
    }
    const std::string name = proxy->ProxyName();
    if (proxies_.contains(name)) {
        log::warning("mvc: a proxy named \"" + name + "\" is already registered; the new one is ignored");
        return false;
    }
    proxy->facade_ = this;
    proxies_[name] = proxy;
    proxy->OnRegister();
    return true;
}

std::shared_ptr<Proxy> Facade::RemoveProxy(const std::string& name) {
    auto it = proxies_.find(name);
    if (it == proxies_.end())
        return nullptr;
    std::shared_ptr<Proxy> proxy = std::move(it->second);
    proxies_.erase(it);
    proxy->OnRemove();
    // A proxy that registered itself again from OnRemove keeps its facade pointer.
    if (RetrieveProxy(name) != proxy)
        proxy->facade_ = nullptr;
    return proxy;
}

std::shared_ptr<Proxy> Facade::RetrieveProxy(const std::string& name) const {
    auto it = proxies_.find(name);
    return it == proxies_.end() ? nullptr : it->second;
}

bool Facade::HasProxy(const std::string& name) const {
    return proxies_.contains(name);
}

void Facade::SendNotification(const std::string& name, std::any body, const std::string& type) {
    if (name.empty()) {
        log::error("mvc: a notification needs a name");
        return;
    }
    NotifyObservers(Notification(name, std::move(body), type));
}

void Facade::NotifyObservers(const Notification& notification) {
    // The factory is copied: the command may replace its own registration.
    if (auto it = commands_.find(notification.Name()); it != commands_.end()) {
        CommandFactory make = it->second;
        std::shared_ptr<ICommand> command = make();
        if (command)
            RunCommand(this, *command, notification);
        else
            log::error("mvc: the command factory of \"" + notification.Name() + "\" made nothing");
    }
    // Looked up after the command has run, so mediators the command registered are included and
    // those it removed are not.
    auto it = observers_.find(notification.Name());
    if (it == observers_.end())
        return;
    // Handlers may change or erase the list behind the iterator, so a copy is walked; its shared
    // pointers also keep each receiver alive during delivery.
    const std::vector<std::shared_ptr<Mediator>> receivers = it->second;
    for (const std::shared_ptr<Mediator>& mediator : receivers)
        if (IsRegistered(mediator))
            mediator->HandleNotification(notification);
}

// Sets the facade pointer before Execute, so the command can send and retrieve. MacroCommand needs
// this route because Notifier opens facade_ to Facade alone.
void Facade::RunCommand(Facade* facade, ICommand& command, const Notification& notification) {
    command.facade_ = facade;
    command.Execute(notification);
}

void Facade::Subscribe(const std::string& name, const std::shared_ptr<Mediator>& mediator) {
    observers_[name].push_back(mediator);
}

void Facade::Unsubscribe(const std::string& name, const Mediator* mediator) {
    auto it = observers_.find(name);
    if (it == observers_.end())
        return;
    std::erase_if(it->second, [mediator](const auto& m) { return m.get() == mediator; });
    if (it->second.empty())
        observers_.erase(it);
}

// Compares the object as well as the name: once another mediator has taken over the name of a
// removed one, the removed one does not count. The pointer passed in must not be null.
bool Facade::IsRegistered(const std::shared_ptr<Mediator>& mediator) const {
    auto it = mediators_.find(mediator->MediatorName());
    return it != mediators_.end() && it->second.mediator == mediator;
}

} // namespace engine::mvc
