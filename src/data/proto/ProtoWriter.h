#pragma once
// Writes protobuf wire-format primitives into a growing byte buffer.
// Length-delimited sub-messages are opened with beginSub and closed with
// endSub, which fills in the length once the content is known.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace Tarvo::Protobuf {

enum class WireType : std::uint32_t { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

class ProtoWriter {
public:
    ProtoWriter();

    void writeTag(std::uint32_t field, WireType type) {
        ensure(5);
        putVarint((field << 3) | static_cast<std::uint32_t>(type));
    }

    // int32 (and the 16-bit fields) as the varint of the sign-extended value:
    // a negative value takes ten bytes.
    void writeInt32(std::uint32_t field, std::int32_t value) {
        ensure(15);
        putVarint((field << 3) | static_cast<std::uint32_t>(WireType::Varint));
        putVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    }

    void writeUInt32(std::uint32_t field, std::uint32_t value) {
        ensure(10);
        putVarint((field << 3) | static_cast<std::uint32_t>(WireType::Varint));
        putVarint(value);
    }

    void writeFloat(std::uint32_t field, float value) {
        ensure(9);
        putVarint((field << 3) | static_cast<std::uint32_t>(WireType::Fixed32));
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) buf_[pos_++] = static_cast<std::uint8_t>(bits >> (8 * i));
    }

    void writeString(std::uint32_t field, std::string_view text);

    // Opens field `field` as a length-delimited sub-item; returns the mark to
    // hand to endSub.
    std::size_t beginSub(std::uint32_t field) {
        ensure(6);
        putVarint((field << 3) | static_cast<std::uint32_t>(WireType::LengthDelimited));
        buf_[pos_++] = 0;  // one byte for the length, widened in endSub if needed
        return pos_;
    }

    void endSub(std::size_t mark) {
        const std::size_t length = pos_ - mark;
        if (length < 0x80) {
            buf_[mark - 1] = static_cast<std::uint8_t>(length);
            return;
        }
        widenLength(mark, length);
    }

    std::size_t size() const { return pos_; }

    // The bytes written so far; the writer is empty afterwards.
    std::vector<std::uint8_t> finish();

private:
    void ensure(std::size_t extra) {
        if (pos_ + extra > buf_.size()) grow(extra);
    }
    void grow(std::size_t extra);
    void widenLength(std::size_t mark, std::size_t length);

    void putVarint(std::uint64_t value) {
        while (value >= 0x80) {
            buf_[pos_++] = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        buf_[pos_++] = static_cast<std::uint8_t>(value);
    }

    std::vector<std::uint8_t> buf_;
    std::size_t pos_ = 0;
};

}  // namespace Tarvo::Protobuf
