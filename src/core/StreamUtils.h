#pragma once
// Copies one stream into another through a caller's buffer.

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

namespace Tarvo::Util {

class StreamUtils {
public:
    static constexpr std::size_t kMinBufferSize = 128;

    // Reads into the whole buffer and writes what each read gave, until a read
    // gives nothing; then flushes destination. Throws std::invalid_argument
    // naming "source", "destination" or "buffer" when one is missing, and
    // "Buffer is too small" (for "buffer") below 128 bytes; std::runtime_error
    // when writing fails.
    static void Copy(std::istream* source, std::ostream* destination, std::vector<std::uint8_t>* buffer);
};

} // namespace Tarvo::Util
