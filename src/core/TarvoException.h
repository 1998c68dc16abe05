#pragma once
// The game's own exception type.

#include <array>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

class TarvoException : public std::runtime_error {
public:
    static constexpr int16_t INVALIDATE_ARGUMENT = 0;
    static const std::array<const char*, 1> Exception_Message;

    TarvoException();
    explicit TarvoException(const std::string& message);
    TarvoException(const std::string& message, std::exception_ptr inner);

    // The exception this one wraps, if any.
    std::exception_ptr InnerException() const { return inner_; }

    // Reporting hook; does nothing.
    void report() const {}

private:
    std::exception_ptr inner_;
};
