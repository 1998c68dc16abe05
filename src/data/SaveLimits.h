#pragma once
// The setting that caps how large a saved file may be before it is read: a
// real save is a few KB, so anything far beyond is damage and is refused
// (and kept aside) without being read into memory.

#include <cstdint>

namespace Tarvo::Data {

struct SaveLimits {
    static constexpr std::uint64_t kDefaultMaxBytes = 16ull << 20; // 16 MiB
    std::uint64_t maxBytes = kDefaultMaxBytes;
};

} // namespace Tarvo::Data
