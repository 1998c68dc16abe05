#pragma once
// gzip (one RFC 1952 member), raw deflate (RFC 1951) and bzip2 streams.
// Decompression is capped: input larger than maxInput, or output growing past
// maxOutput, fails (logged) and gives nothing, never a partial result.

#include <cstdint>
#include <optional>

#include "engine/io/Bytes.h"

namespace engine::io {

struct DecompressLimits {
    std::uint64_t maxInput = 16ull << 20;  // 16 MiB compressed
    std::uint64_t maxOutput = 64ull << 20; // 64 MiB decompressed
};

// gzip with a zero modification time and no file name, default level.
std::optional<Bytes> GzipCompress(const Bytes& data);
std::optional<Bytes> GzipDecompress(const Bytes& data, const DecompressLimits& limits = {});

// Raw deflate, no zlib header or trailer, default level.
std::optional<Bytes> DeflateCompress(const Bytes& data);
std::optional<Bytes> DeflateDecompress(const Bytes& data, const DecompressLimits& limits = {});

std::optional<Bytes> Bzip2Compress(const Bytes& data);
std::optional<Bytes> Bzip2Decompress(const Bytes& data, const DecompressLimits& limits = {});

} // namespace engine::io
