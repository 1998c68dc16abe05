/*
 * Runs gzip, raw deflate and bzip2 through the same checks by way of a table of function pointers.
 * Round trips show that each pair fits together, while fixed data from other tools shows that the
 * formats are the standard ones. Failures must come back as an empty optional, not as partial
 * output.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"

using namespace engine::io;

namespace {

struct Codec {
    const char* name;
    std::optional<Bytes> (*compress)(const Bytes&);
    std::optional<Bytes> (*decompress)(const Bytes&, const DecompressLimits&);
};

const Codec kCodecs[] = {
    {"gzip", GzipCompress, GzipDecompress},
    {"deflate", DeflateCompress, DeflateDecompress},
    {"bzip2", Bzip2Compress, Bzip2Decompress},
};

} // namespace

TEST(Compression, RoundTripsAndRefusesBadInput) {
    // Four kinds of input: empty, multi-byte text, a long run that packs very small, and random
    // bytes that hardly pack at all.
    const Bytes texts[] = {ToBytes(""), ToBytes("héllo wörld — ✓"), ToBytes(std::string(200000, 'r')),
                           RandomBytes(5000)};
    for (const Codec& c : kCodecs) {
        for (const Bytes& t : texts) {
            auto packed = c.compress(t);
            ASSERT_TRUE(packed.has_value()) << c.name;
            auto back = c.decompress(*packed, {});
            ASSERT_TRUE(back.has_value()) << c.name;
            EXPECT_EQ(*back, t) << c.name;
        }
        engine::log::Capture cap;
        auto packed = *c.compress(ToBytes(std::string(5000, 'z') + "tail"));
        // Half of a valid stream starts correctly and then breaks off, so the decoder must notice
        // the missing end instead of returning what it has so far.
        Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
        EXPECT_FALSE(c.decompress(truncated, {}).has_value()) << c.name << " truncated";
        EXPECT_FALSE(c.decompress(ToBytes("not compressed data at all"), {}).has_value()) << c.name;
        EXPECT_FALSE(c.decompress({}, {}).has_value()) << c.name << " empty";
    }
}

TEST(Compression, OutputAndInputCapsFailWithNothing) {
    const Bytes bomb(1 << 20, 0); // 1 MiB of zeros packs to a few KiB
    for (const Codec& c : kCodecs) {
        auto packed = *c.compress(bomb);
        // Created anew for each codec, so the count of 2 covers just the two refused calls below.
        // The last call allows exactly 1 MiB, the size of the data, which shows that the output
        // limit is inclusive.
        engine::log::Capture cap;
        EXPECT_FALSE(c.decompress(packed, {.maxInput = 1u << 20, .maxOutput = 1000}).has_value()) << c.name;
        EXPECT_FALSE(c.decompress(packed, {.maxInput = 10, .maxOutput = 1u << 30}).has_value()) << c.name;
        EXPECT_EQ(cap.count(engine::log::Level::Error), 2) << c.name;
        EXPECT_TRUE(c.decompress(packed, {.maxInput = 1u << 20, .maxOutput = 1u << 20}).has_value())
            << c.name;
    }
}

TEST(Compression, GzipHeaderIsOneMemberWithZeroTime) {
    auto packed = *GzipCompress(ToBytes("abc"));
    // A gzip member has a 10-byte header and an 8-byte trailer, 18 bytes before any data; checking
    // this first also keeps the indexes below in range.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(packed[3], 0); // no name or extra fields
    // The four bytes hold the modification time, and their OR is zero only if each is zero. Equal
    // input therefore does not give different headers at different times.
    EXPECT_EQ(packed[4] | packed[5] | packed[6] | packed[7], 0);
}

TEST(Compression, DecodesDataFromTheCommandLineTools) {
    // printf 'archery' | gzip -n | base64 -w0
    EXPECT_EQ(ToString(*GzipDecompress(*Base64Decode("H4sIAAAAAAAAA0ssSs5ILaoEALM9i6wHAAAA"))), "archery");
    // printf 'archery' | bzip2 | base64 -w0
    EXPECT_EQ(ToString(*Bzip2Decompress(
                  *Base64Decode("QlpoOTFBWSZTWRHB5i8AAAABgCpAECAgADDACDTyKglF3JFOFCQEcHmLwA=="))),
              "archery");
    // python3: zlib.compressobj(6, zlib.DEFLATED, -15), base64
    EXPECT_EQ(ToString(*DeflateDecompress(*Base64Decode("SyxKzkgtqgQA"))), "archery");
}
