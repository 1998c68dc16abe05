#pragma once
// A named message of the MVC framework: a name (matched exactly, case-sensitive),
// an optional body of any type and an optional type text.

#include <any>
#include <string>

namespace engine::mvc {

class Notification {
public:
    explicit Notification(std::string name, std::any body = {}, std::string type = {});

    const std::string& Name() const { return name_; }
    const std::any& Body() const { return body_; }
    const std::string& Type() const { return type_; }

    bool HasBody() const { return body_.has_value(); }

    // The body as a T, or nullptr when there is none or it holds another type.
    // Handlers use it to check the body before reading it.
    template <typename T> const T* BodyAs() const { return std::any_cast<T>(&body_); }

    // "name", "name [type]" or "name (body)" for log lines.
    std::string ToString() const;

private:
    std::string name_;
    std::any body_;
    std::string type_;
};

} // namespace engine::mvc
