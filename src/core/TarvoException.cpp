/*
 * Defines the exception's message table and constructors.
 */
#include "src/core/TarvoException.h"

#include <utility>

// Indexed by the code constants, so INVALIDATE_ARGUMENT (0) must stay matched to the first entry.
const std::array<const char*, 1> TarvoException::Exception_Message = {"invalidate argument"};

TarvoException::TarvoException() : std::runtime_error("TarvoException") {}

TarvoException::TarvoException(const std::string& message) : std::runtime_error(message) {}

TarvoException::TarvoException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), inner_(std::move(inner)) {}
