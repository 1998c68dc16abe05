#pragma once
// Writes protobuf wire-format primitives into a growing byte buffer.
// Length-delimited sub-messages are opened with beginSub and closed with
// endSub. Each gets one byte for its length while it is written; a length
// that needs more bytes is noted and put in place by finish(), which moves
// every byte at most once, in place, however deep the nesting.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvo::Protobuf {

enum class WireType : std::uint32_t { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

class ProtoWriter {
public:
    struct SubMark {
        std::size_t start;       // first content byte
        std::size_t extraBefore; // widened-length bytes noted before it
    };

    // `capacity`: the bytes to make room for up front; more are added as needed.
    explicit ProtoWriter(std::size_t capacity = 4096);

    void writeTag(std::uint32_t field, WireType type) {
        std::uint8_t* p = room(5);
        p = putVarint(p, (field << 3) | static_cast<std::uint32_t>(type));
        done(p);
    }

    // int32 (and the 16-bit fields) as the varint of the sign-extended value:
    // a negative value takes ten bytes.
    void writeInt32(std::uint32_t field, std::int32_t value) {
        std::uint8_t* p = room(15);
        p = putVarint(p, (field << 3) | static_cast<std::uint32_t>(WireType::Varint));
        p = putVarint(p, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        done(p);
    }

    void writeUInt32(std::uint32_t field, std::uint32_t value) {
        std::uint8_t* p = room(10);
        p = putVarint(p, (field << 3) | static_cast<std::uint32_t>(WireType::Varint));
        p = putVarint(p, value);
        done(p);
    }

    void writeFloat(std::uint32_t field, float value) {
        std::uint8_t* p = room(9);
        p = putVarint(p, (field << 3) | static_cast<std::uint32_t>(WireType::Fixed32));
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        p[0] = static_cast<std::uint8_t>(bits);
        p[1] = static_cast<std::uint8_t>(bits >> 8);
        p[2] = static_cast<std::uint8_t>(bits >> 16);
        p[3] = static_cast<std::uint8_t>(bits >> 24);
        done(p + 4);
    }

    void writeString(std::uint32_t field, std::string_view text);

    // Opens field `field` as a length-delimited sub-item.
    SubMark beginSub(std::uint32_t field) {
        std::uint8_t* p = room(6);
        p = putVarint(p, (field << 3) | static_cast<std::uint32_t>(WireType::LengthDelimited));
        *p++ = 0; // the length, filled in by endSub
        done(p);
        return {pos_, extra_};
    }

    void endSub(const SubMark& mark) {
        const std::size_t length = (pos_ - mark.start) + (extra_ - mark.extraBefore);
        if (length < 0x80)
            buf_[mark.start - 1] = static_cast<std::uint8_t>(length);
        else
            noteLongLength(mark.start - 1, length);
    }

    // The number of bytes the message has so far.
    std::size_t size() const { return pos_ + extra_; }

    // The bytes written; the writer is empty afterwards.
    std::vector<std::uint8_t> finish();

private:
    std::uint8_t* room(std::size_t extra) {
        if (pos_ + extra > buf_.size())
            grow(extra);
        return buf_.data() + pos_;
    }
    void done(std::uint8_t* end) { pos_ = static_cast<std::size_t>(end - buf_.data()); }
    void grow(std::size_t extra);
    void noteLongLength(std::size_t at, std::size_t length);

    static std::uint8_t* putVarint(std::uint8_t* p, std::uint64_t value) {
        while (value >= 0x80) {
            *p++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(value);
        return p;
    }

    std::vector<std::uint8_t> buf_;
    std::size_t pos_ = 0;
    std::size_t extra_ = 0; // bytes the noted lengths need beyond their one byte
    std::vector<std::pair<std::size_t, std::size_t>> longLengths_; // placeholder position, length
};

} // namespace Tarvo::Protobuf
