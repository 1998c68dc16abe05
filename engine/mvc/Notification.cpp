/*
 * Builds a notification and renders it as text for logs.
 */
#include "engine/mvc/Notification.h"

namespace engine::mvc {

Notification::Notification(std::string name, std::any body, std::string type)
    : name_(std::move(name)), body_(std::move(body)), type_(std::move(type)) {}

std::string Notification::ToString() const {
    std::string text = name_;
    if (!type_.empty())
        text += " [" + type_ + "]";
    // Only the body's type name is printed, in the compiler's own spelling, since std::any cannot
    // print its value.
    if (body_.has_value())
        text += std::string(" (body: ") + body_.type().name() + ")";
    return text;
}

} // namespace engine::mvc
