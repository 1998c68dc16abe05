#pragma once
// A mediator: drives one view (its view object, usually the scene object of a
// screen, passed as std::any so the framework does not depend on scenes), lists
// the notifications it wants and handles them.

#include <any>
#include <string>
#include <vector>

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine::mvc {

class Mediator : public Notifier {
public:
    explicit Mediator(std::string name, std::any viewComponent = {});

    const std::string& MediatorName() const { return name_; }
    const std::any& ViewComponent() const { return view_; }
    void ViewComponent(std::any view) { view_ = std::move(view); }

    // The view object as a T, or nullptr when it holds another type.
    template <typename T> const T* ViewAs() const { return std::any_cast<T>(&view_); }

    // Asked once, at registration.
    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification&) {}
    // Called after the mediator is stored and subscribed.
    virtual void OnRegister() {}
    // Called after the mediator is unsubscribed and forgotten.
    virtual void OnRemove() {}

private:
    std::string name_;
    std::any view_;
};

} // namespace engine::mvc
