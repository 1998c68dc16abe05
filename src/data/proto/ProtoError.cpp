/*
 * Puts the kind's fixed phrase in front of the message, so Malformed with "truncated varint" reads
 * "malformed message: truncated varint".
 */
#include "src/data/proto/ProtoError.h"

namespace Tarvo::Protobuf {

ProtoError::ProtoError(Kind kind, const std::string& message)
    : std::runtime_error(std::string(kindName(kind)) + ": " + message), kind_(kind) {}

const char* ProtoError::kindName(Kind kind) {
    switch (kind) {
    case Kind::TypeNotExpected:
        return "type not expected";
    case Kind::UnexpectedSubtype:
        return "unexpected sub-type";
    case Kind::Enumeration:
        return "enumeration value out of range";
    case Kind::Cast:
        return "invalid cast";
    case Kind::Malformed:
        return "malformed message";
    }
    // Reached only by a Kind value that has no case above.
    return "protobuf error";
}

} // namespace Tarvo::Protobuf
