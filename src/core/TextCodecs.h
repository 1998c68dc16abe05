#pragma once
// Text codecs: a text is turned into UTF-8 bytes, compressed with a standard
// format and handed back as base64 (standard alphabet, '=' padding), so that
// it can travel inside JSON or a text field; decompression reverses the steps.
// Decompression of untrusted data stops at a size cap (ArchiveLimits).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/core/ArchiveLimits.h"

namespace Tarvo::Util {

// One gzip member (RFC 1952). Carries the match recording between screens.
class GZip {
public:
    // Nothing when compression fails.
    static std::optional<std::string> Compress(std::string_view sBuffer);
    // The UTF-8 text; the empty text when the input is not base64, not gzip
    // data, or decompresses past the cap (logged).
    static std::string Decompress(std::string_view text, const ArchiveLimits& limits = {});
};

// Raw deflate (RFC 1951, no zlib header or trailer) at the default level.
class DeflateEx {
public:
    static std::optional<std::string> Compress(std::string_view sBuffer);
    // Throws std::runtime_error when the input is not base64, not deflate data
    // or larger than the cap.
    static std::string Decompress(std::string_view text, const ArchiveLimits& limits = {});
};

// Decompression only; the same stream format as DeflateEx.
class Deflate {
public:
    static std::string Decompress(std::string_view text, const ArchiveLimits& limits = {});
};

// A bzip2 stream.
class BZip2 {
public:
    static std::optional<std::string> Compress(std::string_view sBuffer);
    // Nothing when anything fails.
    static std::optional<std::string> Decompress(std::string_view text, const ArchiveLimits& limits = {});
};

} // namespace Tarvo::Util
