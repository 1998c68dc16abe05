#pragma once
// The setting that caps how much data is taken out of untrusted compressed
// input (recordings, archives): decompression that would grow past it stops
// with an error.

#include <cstdint>

namespace Tarvo::Util {

struct ArchiveLimits {
    static constexpr std::uint64_t kDefaultMaxBytes = 64ull << 20; // 64 MiB
    std::uint64_t maxBytes = kDefaultMaxBytes;
};

} // namespace Tarvo::Util
