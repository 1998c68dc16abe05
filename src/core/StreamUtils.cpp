/*
 * Copies a stream in buffer-sized pieces after checking its arguments.
 */
#include "src/core/StreamUtils.h"

#include <stdexcept>

namespace Tarvo::Util {

void StreamUtils::Copy(std::istream* source, std::ostream* destination, std::vector<std::uint8_t>* buffer) {
    if (source == nullptr)
        throw std::invalid_argument("source");
    if (destination == nullptr)
        throw std::invalid_argument("destination");
    if (buffer == nullptr)
        throw std::invalid_argument("buffer");
    if (buffer->size() < kMinBufferSize)
        throw std::invalid_argument("Buffer is too small (buffer)");

    auto* data = reinterpret_cast<char*>(buffer->data());
    const auto size = static_cast<std::streamsize>(buffer->size());
    while (true) {
        // A short read sets the stream's fail state although it delivered data, so gcount decides
        // instead. With 300 bytes and a 128-byte buffer the reads give 128, 128 and 44, and the
        // next gives 0 and ends the loop.
        source->read(data, size);
        const std::streamsize got = source->gcount();
        if (got <= 0)
            break;
        destination->write(data, got);
        if (!*destination)
            throw std::runtime_error("StreamUtils: writing the destination failed");
    }
    destination->flush();
    if (!*destination)
        throw std::runtime_error("StreamUtils: flushing the destination failed");
}

} // namespace Tarvo::Util
