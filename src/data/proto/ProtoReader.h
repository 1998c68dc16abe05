#pragma once
// Reads protobuf wire-format primitives from a byte array with libprotobuf's
// coded input stream. The input is untrusted: every length is checked against
// the bytes that remain, nesting is capped, and anything that does not fit
// raises ProtoError(Malformed).

#include <cstdint>
#include <span>
#include <string>

#include <google/protobuf/io/coded_stream.h>

#include "src/data/proto/ProtoError.h"
#include "src/data/proto/ProtoWriter.h"

namespace Tarvo::Protobuf {

class ProtoReader {
public:
    static constexpr int kMaxDepth = 32;

    explicit ProtoReader(std::span<const std::uint8_t> bytes);
    ProtoReader(const ProtoReader&) = delete;
    ProtoReader& operator=(const ProtoReader&) = delete;

    // The next field header of the current message, or 0 at its end. A field
    // number of 0, a group or an unknown wire type is refused.
    std::uint32_t readFieldHeader() {
        if (in_.BytesUntilLimit() == 0)
            return tag_ = 0;
        const std::uint32_t tag = in_.ReadTagNoLastTag();
        if (tag == 0)
            fail("invalid field header (field number 0 or bad varint)");
        const std::uint32_t type = tag & 7;
        if ((tag >> 3) == 0 || type == 3 || type == 4 || type > 5)
            refuseHeader(tag);
        tag_ = tag;
        return tag;
    }

    std::uint32_t fieldNumber() const { return tag_ >> 3; }

    std::int32_t readInt32() { return static_cast<std::int32_t>(readVarint()); }
    std::int16_t readInt16();
    std::uint16_t readUInt16();
    bool readBool() { return readVarint() != 0; }
    float readFloat();
    std::string readString();

    // Skips the current field's value.
    void skipField();

    // Reads the current field as a length-delimited sub-item: `body` reads the
    // sub-message up to its end.
    template <class Body> void readSub(Body&& body) {
        const auto limit = openSub();
        body();
        closeSub(limit);
    }

private:
    std::uint64_t readVarint() {
        expect(WireType::Varint);
        std::uint64_t value = 0;
        if (!in_.ReadVarint64(&value))
            fail("truncated varint");
        return value;
    }
    void expect(WireType type) {
        if ((tag_ & 7) != static_cast<std::uint32_t>(type))
            wrongWireType();
    }
    [[noreturn]] void refuseHeader(std::uint32_t tag);
    [[noreturn]] void wrongWireType();
    [[noreturn]] void fail(const std::string& what);
    int readLength();
    google::protobuf::io::CodedInputStream::Limit openSub();
    void closeSub(google::protobuf::io::CodedInputStream::Limit limit);

    google::protobuf::io::CodedInputStream in_;
    std::uint32_t tag_ = 0;
    int depth_ = 0;
};

} // namespace Tarvo::Protobuf
