/*
 * Decodes one field at a time from a libprotobuf stream. A caller reads a header, which is kept in
 * tag_, and then makes exactly one read or skip for it; the read compares its wire type with that
 * tag before it takes bytes. Sub-messages narrow the stream's limit while their body runs, so the
 * end of a message is simply the point where no bytes are left before the limit. Failures leave by
 * ProtoError, with the stream wherever it stopped.
 */
#include "src/data/proto/ProtoReader.h"

#include <climits>
#include <cstring>
#include <limits>

namespace Tarvo::Protobuf {

namespace {
// The stream counts in int; without this check a larger size would turn into a wrong or negative
// one in the cast.
int checkedSize(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX))
        throw ProtoError(ProtoError::Kind::Malformed, "input larger than 2147483647 bytes");
    return static_cast<int>(size);
}

// An empty span may have a null data pointer. The stream then gets the address of a real byte,
// with size 0.
const std::uint8_t* nonNull(const std::uint8_t* data) {
    static const std::uint8_t kNothing = 0;
    return data ? data : &kNothing;
}
} // namespace

ProtoReader::ProtoReader(std::span<const std::uint8_t> bytes)
    : in_(nonNull(bytes.data()), checkedSize(bytes.size())) {
    // A limit on the whole input marks the end of the top-level message, so
    // a field header of 0 is never taken for it.
    in_.PushLimit(static_cast<int>(bytes.size()));
}

void ProtoReader::refuseHeader(std::uint32_t tag) {
    const std::uint32_t type = tag & 7;
    // Tested first, so a tag of 3 is reported as field number 0 and not as a group. A tag of 11 is
    // field 1 with type 3, a group.
    if ((tag >> 3) == 0)
        fail("field number 0");
    if (type == 3 || type == 4)
        fail("group wire type " + std::to_string(type) + " in field " + std::to_string(tag >> 3));
    fail("unknown wire type " + std::to_string(type) + " in field " + std::to_string(tag >> 3));
}

void ProtoReader::wrongWireType() {
    fail("wire type " + std::to_string(tag_ & 7) + " does not fit field " + std::to_string(tag_ >> 3));
}

void ProtoReader::fail(const std::string& what) {
    throw ProtoError(ProtoError::Kind::Malformed, what);
}

std::int16_t ProtoReader::readInt16() {
    const std::int32_t value = readInt32();
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        fail("value " + std::to_string(value) + " outside the 16-bit field " + std::to_string(fieldNumber()));
    return static_cast<std::int16_t>(value);
}

std::uint16_t ProtoReader::readUInt16() {
    const std::uint64_t value = readVarint();
    // Compared before narrowing, so 65536 is refused instead of becoming 0.
    if (value > std::numeric_limits<std::uint16_t>::max())
        fail("value " + std::to_string(value) + " outside the unsigned 16-bit field " +
             std::to_string(fieldNumber()));
    return static_cast<std::uint16_t>(value);
}

float ProtoReader::readFloat() {
    expect(WireType::Fixed32);
    std::uint32_t bits = 0;
    if (!in_.ReadLittleEndian32(&bits))
        fail("truncated fixed32");
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

int ProtoReader::readLength() {
    expect(WireType::LengthDelimited);
    std::uint64_t length = 0;
    if (!in_.ReadVarint64(&length))
        fail("truncated length");
    // Never -1, the stream's answer when it has no limit, because the constructor set one. As an
    // unsigned number, -1 would let any length pass.
    const int remaining = in_.BytesUntilLimit();
    if (length > static_cast<std::uint64_t>(remaining))
        fail("length " + std::to_string(length) + " of field " + std::to_string(fieldNumber()) +
             " exceeds the " + std::to_string(remaining) + " remaining bytes");
    return static_cast<int>(length);
}

std::string ProtoReader::readString() {
    const int length = readLength();
    std::string text;
    // The length was checked against the bytes present, so this cannot fail.
    if (!in_.ReadString(&text, length))
        fail("truncated string");
    return text;
}

// Takes exactly the value's bytes, so the next header is read from the right place. A skipped
// sub-message is passed over whole and doesn't count towards the nesting depth.
void ProtoReader::skipField() {
    switch (tag_ & 7) {
    case 0:
        readVarint();
        return;
    case 1:
        if (!in_.Skip(8))
            fail("truncated fixed64");
        return;
    case 2:
        if (!in_.Skip(readLength()))
            fail("truncated field");
        return;
    case 5:
        if (!in_.Skip(4))
            fail("truncated fixed32");
        return;
    default:
        wrongWireType();
    }
}

google::protobuf::io::CodedInputStream::Limit ProtoReader::openSub() {
    const int length = readLength();
    // With a cap of 32, the 32nd open level is accepted and the 33rd throws.
    if (++depth_ > kMaxDepth)
        fail("messages nested deeper than " + std::to_string(kMaxDepth));
    return in_.PushLimit(length);
}

void ProtoReader::closeSub(google::protobuf::io::CodedInputStream::Limit limit) {
    // The body reads up to the sub-item's end; anything left means it stopped early.
    if (in_.BytesUntilLimit() != 0)
        fail("sub-message not read to its end");
    // Brings back the enclosing message's limit; otherwise its next header read would find no
    // bytes left and end it early.
    in_.PopLimit(limit);
    --depth_;
}

} // namespace Tarvo::Protobuf
