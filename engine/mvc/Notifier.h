#pragma once
// Base of everything the facade registers or runs (mediators, proxies, commands):
// gives access to the facade it belongs to and a shortcut for sending.

#include <any>
#include <string>

namespace engine::mvc {

class Facade;

class Notifier {
public:
    virtual ~Notifier() = default;

    // The facade this object is registered with (or runs under); nullptr before.
    Facade* GetFacade() const { return facade_; }

    // Sends through the owning facade; logs an error and does nothing when there is none.
    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});

protected:
    Notifier() = default;
    Notifier(const Notifier&) = default;
    Notifier& operator=(const Notifier&) = default;

private:
    friend class Facade;
    Facade* facade_ = nullptr;
};

} // namespace engine::mvc
