/*
 * Copies bytes into and out of a vector at one position that Write and Read share, so reading back
 * what was just written needs the position moved back first. The Append helpers go through Write
 * and therefore start at the position, not necessarily at the end.
 */
#include "src/core/MemoryStream.h"

#include <algorithm>
#include <cstring>

void MemoryStream::Write(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return;
    // With 10 bytes held and position 8, writing 5 grows the vector to 13.
    if (position_ + bytes.size() > data_.size())
        data_.resize(position_ + bytes.size());
    std::memcpy(data_.data() + position_, bytes.data(), bytes.size());
    position_ += bytes.size();
}

size_t MemoryStream::Read(std::span<uint8_t> out) {
    // Nothing to copy: an empty span may carry a null pointer, which memcpy must never see.
    if (out.empty() || position_ >= data_.size())
        return 0;
    const size_t n = std::min(out.size(), data_.size() - position_);
    std::memcpy(out.data(), data_.data() + position_, n);
    position_ += n;
    return n;
}

void MemoryStreamExtensions::Append(MemoryStream& stream, std::span<const uint8_t> values, size_t count) {
    Append(stream, values, 0, count);
}

void MemoryStreamExtensions::Append(MemoryStream& stream, std::span<const uint8_t> values, size_t offset,
                                    size_t count) {
    if (offset >= values.size())
        return;
    stream.Write(values.subspan(offset, std::min(count, values.size() - offset)));
}

void MemoryStreamExtensions::Append(MemoryStream&, uint8_t) {}

void MemoryStreamExtensions::Clear(MemoryStream& stream) {
    stream.SetLength(0);
    // SetLength keeps the position; left as it was, the next Write would zero-fill up to it.
    stream.Position(0);
}
