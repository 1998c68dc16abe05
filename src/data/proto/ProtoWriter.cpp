#include "src/data/proto/ProtoWriter.h"

#include <algorithm>

namespace Tarvo::Protobuf {

namespace {
constexpr std::size_t kInitialCapacity = 256;

std::size_t varintSize(std::uint64_t value) {
    std::size_t n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}
}  // namespace

ProtoWriter::ProtoWriter() : buf_(kInitialCapacity) {}

void ProtoWriter::grow(std::size_t extra) {
    buf_.resize(std::max(buf_.size() * 2, pos_ + extra));
}

void ProtoWriter::writeString(std::uint32_t field, std::string_view text) {
    ensure(15 + text.size());
    putVarint((field << 3) | static_cast<std::uint32_t>(WireType::LengthDelimited));
    putVarint(text.size());
    if (!text.empty()) std::memcpy(buf_.data() + pos_, text.data(), text.size());
    pos_ += text.size();
}

void ProtoWriter::widenLength(std::size_t mark, std::size_t length) {
    // The content starts at `mark`, one byte after the placeholder; move it
    // up by the bytes the length needs beyond that one.
    const std::size_t extra = varintSize(length) - 1;
    ensure(extra);
    std::memmove(buf_.data() + mark + extra, buf_.data() + mark, length);
    std::size_t at = mark - 1;
    std::uint64_t value = length;
    while (value >= 0x80) {
        buf_[at++] = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    buf_[at] = static_cast<std::uint8_t>(value);
    pos_ += extra;
}

std::vector<std::uint8_t> ProtoWriter::finish() {
    buf_.resize(pos_);
    pos_ = 0;
    std::vector<std::uint8_t> out;
    out.swap(buf_);
    return out;
}

}  // namespace Tarvo::Protobuf
