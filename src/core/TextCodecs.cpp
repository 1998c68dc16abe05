/*
 * Turns text into compressed Base64 and back for three formats. The Compress methods share encode
 * and the Decompress methods share unpack, which takes the format's decompressor as a function
 * pointer. The formats differ in how they report bad input: GZip logs and returns an empty string,
 * Deflate throws, and BZip2 logs a warning and returns nullopt.
 */
#include "src/core/TextCodecs.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Compression.h"

namespace Tarvo::Util {
namespace {

using engine::io::Bytes;

engine::io::DecompressLimits toLimits(const ArchiveLimits& limits) {
    engine::io::DecompressLimits l;
    // The cap bounds what comes out; the input can never be larger than that
    // and still be sensible compressed data, so it bounds the input as well.
    l.maxInput = limits.maxBytes;
    // Both limits apply to bytes, not to the Base64 text. With a cap of 3000, up to 3000 packed
    // bytes are accepted, which is about 4000 characters of text.
    l.maxOutput = limits.maxBytes;
    return l;
}

// Passes a failed compression on as nullopt, so it cannot be mistaken for encoded empty data.
std::optional<std::string> encode(const std::optional<Bytes>& packed) {
    if (!packed)
        return std::nullopt;
    return engine::io::Base64Encode(*packed);
}

using Unpacker = std::optional<Bytes> (*)(const Bytes&, const engine::io::DecompressLimits&);

// Base64 decode then decompress; nullopt with a reason on failure.
std::optional<std::string> unpack(std::string_view text, const ArchiveLimits& limits, Unpacker unpacker,
                                  std::string& reason) {
    auto packed = engine::io::Base64Decode(text);
    if (!packed) {
        reason = "input is not base64";
        return std::nullopt;
    }
    auto plain = unpacker(*packed, toLimits(limits));
    if (!plain) {
        reason = "input is not valid compressed data or exceeds the size cap";
        return std::nullopt;
    }
    return engine::io::ToString(*plain);
}

} // namespace

std::optional<std::string> GZip::Compress(std::string_view sBuffer) {
    return encode(engine::io::GzipCompress(engine::io::ToBytes(sBuffer)));
}

// An empty result can mean either failure or text that was empty to begin with; only the log tells
// them apart.
std::string GZip::Decompress(std::string_view text, const ArchiveLimits& limits) {
    std::string reason;
    auto plain = unpack(text, limits, &engine::io::GzipDecompress, reason);
    if (!plain) {
        engine::log::error("GZip: " + reason);
        return {};
    }
    return *plain;
}

std::optional<std::string> DeflateEx::Compress(std::string_view sBuffer) {
    return encode(engine::io::DeflateCompress(engine::io::ToBytes(sBuffer)));
}

std::string DeflateEx::Decompress(std::string_view text, const ArchiveLimits& limits) {
    std::string reason;
    auto plain = unpack(text, limits, &engine::io::DeflateDecompress, reason);
    if (!plain)
        throw std::runtime_error("Deflate: " + reason);
    return *plain;
}

// Shares DeflateEx's behaviour, including the std::runtime_error on bad input.
std::string Deflate::Decompress(std::string_view text, const ArchiveLimits& limits) {
    return DeflateEx::Decompress(text, limits);
}

std::optional<std::string> BZip2::Compress(std::string_view sBuffer) {
    return encode(engine::io::Bzip2Compress(engine::io::ToBytes(sBuffer)));
}

std::optional<std::string> BZip2::Decompress(std::string_view text, const ArchiveLimits& limits) {
    std::string reason;
    auto plain = unpack(text, limits, &engine::io::Bzip2Decompress, reason);
    if (!plain)
        engine::log::warning("BZip2: " + reason);
    return plain;
}

} // namespace Tarvo::Util
