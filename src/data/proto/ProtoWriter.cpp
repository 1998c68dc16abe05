/*
 * Holds the writer's less frequent paths: growing the buffer, writing text and fixing up long
 * lengths. Bytes stay in a provisional layout, with one byte per sub-message length, until
 * finish() widens the lengths that need it.
 */
#include "src/data/proto/ProtoWriter.h"

#include <algorithm>

namespace Tarvo::Protobuf {

namespace {
std::size_t varintSize(std::uint64_t value) {
    std::size_t n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}
} // namespace

ProtoWriter::ProtoWriter(std::size_t capacity) : buf_(std::max<std::size_t>(capacity, 64)) {}

void ProtoWriter::grow(std::size_t extra) {
    // Doubling keeps repeated growth cheap; the second figure covers a single write larger than
    // that.
    buf_.resize(std::max(buf_.size() * 2, pos_ + extra));
}

void ProtoWriter::writeString(std::uint32_t field, std::string_view text) {
    // At most 5 bytes of tag and 10 of length come before the text.
    std::uint8_t* p = room(15 + text.size());
    p = putVarint(p, (field << 3) | static_cast<std::uint32_t>(WireType::LengthDelimited));
    p = putVarint(p, text.size());
    if (!text.empty())
        std::memcpy(p, text.data(), text.size());
    done(p + text.size());
}

void ProtoWriter::noteLongLength(std::size_t at, std::size_t length) {
    longLengths_.emplace_back(at, length);
    extra_ += varintSize(length) - 1;
}

std::vector<std::uint8_t> ProtoWriter::finish() {
    if (!longLengths_.empty()) {
        // From the last placeholder back to the first: move the bytes after
        // it up by the room the lengths up to it need, and put its length
        // in front of them.
        std::sort(longLengths_.begin(), longLengths_.end());
        buf_.resize(pos_ + extra_);
        std::uint8_t* data = buf_.data();
        std::size_t end = pos_;
        std::size_t shift = extra_;
        for (auto it = longLengths_.rbegin(); it != longLengths_.rend(); ++it) {
            const auto [at, length] = *it;
            // For a 300-byte body with its placeholder at 1, the body moves from 2 to 3 and the
            // length fills bytes 1 and 2. The ranges overlap, hence memmove.
            std::memmove(data + at + 1 + shift, data + at + 1, end - (at + 1));
            shift -= varintSize(length) - 1;
            putVarint(data + at + shift, length);
            end = at;
        }
    } else {
        buf_.resize(pos_);
    }
    std::vector<std::uint8_t> out;
    out.swap(buf_);
    pos_ = 0;
    extra_ = 0;
    longLengths_.clear();
    return out;
}

} // namespace Tarvo::Protobuf
