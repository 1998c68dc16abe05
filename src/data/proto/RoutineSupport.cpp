/*
 * Builds the error texts of the routines and throws them as ProtoError. Class names come from
 * run-time type information, and both className forms go through the same helper to become
 * readable.
 */
#include "src/data/proto/RoutineSupport.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Tarvo::Protobuf::routines {

namespace {
std::string readableName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its text with malloc, hence free as the deleter. The name is copied
    // into a string before the buffer goes.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    const std::string prefix = "Tarvo::Protobuf::";
    // Only a leading prefix is cut: Tarvo::Protobuf::ProMatch becomes ProMatch.
    if (name.rfind(prefix, 0) == 0)
        name.erase(0, prefix.size());
    return name;
}
} // namespace

std::string className(const std::type_info& type) {
    return readableName(type.name());
}
std::string className(std::type_index type) {
    return readableName(type.name());
}

void unexpectedSubtype(const std::type_info& expected, const std::type_info& actual) {
    throw ProtoError(ProtoError::Kind::UnexpectedSubtype,
                     "a " + className(actual) + " where exactly a " + className(expected) + " is expected");
}

void enumerationError(const char* enumName, std::int64_t value) {
    throw ProtoError(ProtoError::Kind::Enumeration,
                     std::to_string(value) + " is not a member of " + enumName);
}

} // namespace Tarvo::Protobuf::routines
