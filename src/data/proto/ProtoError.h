#pragma once
// The errors of the protobuf runtime: every failure of writing or reading a
// message is one of these kinds.

#include <stdexcept>
#include <string>

namespace Tarvo::Protobuf {

class ProtoError : public std::runtime_error {
public:
    enum class Kind {
        TypeNotExpected,   // the class has no key in the type model
        UnexpectedSubtype, // a class derived from the expected message class
        Enumeration,       // a value that is not a member of its enumeration
        Cast,              // a message of another class than the one asked for
        Malformed,         // bytes that are not a valid message of the schema
    };

    ProtoError(Kind kind, const std::string& message);

    Kind kind() const { return kind_; }

    static const char* kindName(Kind kind);

private:
    Kind kind_;
};

} // namespace Tarvo::Protobuf
