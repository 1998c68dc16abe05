/*
 * Forwards a send to the owning facade, or logs an error while facade_ is null, as it is before
 * registration.
 */
#include "engine/mvc/Notifier.h"

#include "engine/base/Log.h"
#include "engine/mvc/Facade.h"

namespace engine::mvc {

void Notifier::SendNotification(const std::string& name, std::any body, const std::string& type) {
    if (facade_ == nullptr) {
        log::error("mvc: \"" + name + "\" sent by an object that belongs to no facade");
        return;
    }
    facade_->SendNotification(name, std::move(body), type);
}

} // namespace engine::mvc
