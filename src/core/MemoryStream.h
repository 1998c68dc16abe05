#pragma once
// An in-memory byte stream with a length and a position, plus the helpers the
// game uses on it (MemoryStreamExtensions).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class MemoryStream {
public:
    size_t Length() const { return data_.size(); }
    size_t Position() const { return position_; }
    void Position(size_t p) { position_ = p; }
    // Truncates or zero-extends; the position is kept.
    void SetLength(size_t n) { data_.resize(n); }

    // Writes at the position (extending the stream) and advances it.
    void Write(std::span<const uint8_t> bytes);
    // Reads up to out.size() bytes from the position; returns how many.
    size_t Read(std::span<uint8_t> out);

    const std::vector<uint8_t>& ToArray() const { return data_; }

private:
    std::vector<uint8_t> data_;
    size_t position_ = 0;
};

class MemoryStreamExtensions {
public:
    // Writes the first `count` bytes of `values` (no more than it holds).
    static void Append(MemoryStream& stream, std::span<const uint8_t> values, size_t count);
    // Writes `count` bytes of `values` from `offset` (clipped to what it holds).
    static void Append(MemoryStream& stream, std::span<const uint8_t> values, size_t offset, size_t count);
    // A single byte: does nothing, as nothing uses it.
    static void Append(MemoryStream& stream, uint8_t value);
    // Length and position back to 0.
    static void Clear(MemoryStream& stream);
};
