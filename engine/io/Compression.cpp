/*
 * Packs and unpacks whole buffers in memory with zlib and libbz2. The gzip and raw deflate
 * functions share one pair of helpers and differ in the window bits they pass; bzip2 has its own
 * loops over the same pattern. Decompression first checks the input size, then inflates block by
 * block and tests the output limit before each block is kept. Each call sets up and ends its own
 * library stream, so nothing is shared between calls.
 */
#include "engine/io/Compression.h"

#include <bzlib.h>
#include <zlib.h>

#include <array>
#include <climits>

#include "engine/base/Log.h"

namespace engine::io {

namespace {

constexpr int kGzipWindow = 15 + 16; // zlib's "gzip wrapper" window bits
// The minus sign asks zlib for a bare deflate stream; 15 is still the largest window, 32 KiB.
constexpr int kRawWindow = -15;
constexpr std::size_t kBlock = 16 * 1024;

// Both libraries count input in an unsigned int, so the UINT_MAX test holds even when a caller
// raises maxInput. An input of exactly maxInput bytes passes.
bool InputTooLarge(const Bytes& data, const DecompressLimits& limits, const char* format) {
    if (data.size() <= limits.maxInput && data.size() <= UINT_MAX)
        return false;
    log::error(std::string("io: ") + format + " input of " + std::to_string(data.size()) +
               " bytes is larger than the limit");
    return true;
}

// Compresses in a single deflate call, which works because the output buffer is sized for the
// worst case beforehand.
std::optional<Bytes> ZlibCompress(const Bytes& data, int windowBits) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound must come after deflateInit2, since the bound depends on the wrapper and
    // settings chosen there.
    Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    // With a gzip wrapper and no header given, zlib writes mtime 0 and no name.
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    // With Z_FINISH, anything but Z_STREAM_END means the stream is incomplete, so the bytes
    // written so far are dropped.
    if (rc != Z_STREAM_END) {
        log::error("io: compression failed");
        return std::nullopt;
    }
    return out;
}

// Inflates into a fixed block and appends it to the result, because the unpacked size is not known
// beforehand.
std::optional<Bytes> ZlibDecompress(const Bytes& data, int windowBits, const DecompressLimits& limits,
                                    const char* format) {
    if (InputTooLarge(data, limits, format))
        return std::nullopt;
    z_stream zs{};
    if (inflateInit2(&zs, windowBits) != Z_OK)
        return std::nullopt;
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    Bytes out;
    std::array<std::uint8_t, kBlock> block;
    int rc = Z_OK;
    // Z_OK means there is more to do. Truncated or empty input cannot make progress, so inflate
    // returns an error code and the loop ends instead of spinning.
    while (rc == Z_OK) {
        zs.next_out = block.data();
        zs.avail_out = static_cast<uInt>(block.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t produced = block.size() - zs.avail_out;
        // Tested before the insert, so the result stays within maxOutput and a small input that
        // expands hugely costs at most one extra block. With a limit of 20000, the first 16384
        // bytes are kept and a second full block, making 32768, fails.
        if (out.size() + produced > limits.maxOutput) {
            inflateEnd(&zs);
            log::error(std::string("io: ") + format + " data expands beyond the limit");
            return std::nullopt;
        }
        out.insert(out.end(), block.data(), block.data() + produced);
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        log::error(std::string("io: ") + format + " data is corrupt or truncated");
        return std::nullopt;
    }
    return out;
}

} // namespace

std::optional<Bytes> GzipCompress(const Bytes& data) {
    return ZlibCompress(data, kGzipWindow);
}

std::optional<Bytes> GzipDecompress(const Bytes& data, const DecompressLimits& limits) {
    return ZlibDecompress(data, kGzipWindow, limits, "gzip");
}

std::optional<Bytes> DeflateCompress(const Bytes& data) {
    return ZlibCompress(data, kRawWindow);
}

std::optional<Bytes> DeflateDecompress(const Bytes& data, const DecompressLimits& limits) {
    return ZlibDecompress(data, kRawWindow, limits, "deflate");
}

std::optional<Bytes> Bzip2Compress(const Bytes& data) {
    // Half of UINT_MAX leaves room for the worst-case size below to be computed without
    // overflowing an unsigned int.
    if (data.size() > UINT_MAX / 2)
        return std::nullopt;
    // bzip2's documented worst case: 1% larger plus 600 bytes.
    unsigned int size = static_cast<unsigned int>(data.size() + data.size() / 100 + 601);
    // For 1000 input bytes this is 1000 + 10 + 601 = 1611. The call below takes size as the
    // capacity and overwrites it with the length really written.
    Bytes out(size);
    char none = 0; // libbz2 refuses a null source, even for no bytes
    char* source = data.empty() ? &none : const_cast<char*>(reinterpret_cast<const char*>(data.data()));
    const int rc = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &size, source,
                                            static_cast<unsigned int>(data.size()), 9, 0, 0);
    if (rc != BZ_OK) {
        log::error("io: bzip2 compression failed");
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

std::optional<Bytes> Bzip2Decompress(const Bytes& data, const DecompressLimits& limits) {
    if (InputTooLarge(data, limits, "bzip2"))
        return std::nullopt;
    bz_stream bs{};
    if (BZ2_bzDecompressInit(&bs, 0, 0) != BZ_OK)
        return std::nullopt;
    bs.next_in = const_cast<char*>(reinterpret_cast<const char*>(data.data()));
    bs.avail_in = static_cast<unsigned int>(data.size());
    Bytes out;
    std::array<char, kBlock> block;
    int rc = BZ_OK;
    // Same scheme as ZlibDecompress, but libbz2 keeps answering BZ_OK when input runs out, so the
    // loop needs its own stop.
    while (rc == BZ_OK) {
        bs.next_out = block.data();
        bs.avail_out = static_cast<unsigned int>(block.size());
        rc = BZ2_bzDecompress(&bs);
        const std::size_t produced = block.size() - bs.avail_out;
        if (out.size() + produced > limits.maxOutput) {
            BZ2_bzDecompressEnd(&bs);
            log::error("io: bzip2 data expands beyond the limit");
            return std::nullopt;
        }
        out.insert(out.end(), block.data(), block.data() + produced);
        // An empty input with output still arriving is normal, hence the test on produced. Leaving
        // with rc at BZ_OK makes the check after the loop report failure.
        if (rc == BZ_OK && bs.avail_in == 0 && produced == 0)
            break; // truncated input
    }
    BZ2_bzDecompressEnd(&bs);
    if (rc != BZ_STREAM_END) {
        log::error("io: bzip2 data is corrupt or truncated");
        return std::nullopt;
    }
    return out;
}

} // namespace engine::io
