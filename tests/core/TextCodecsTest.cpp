/*
 * Sends text through the gzip, deflate and bzip2 codecs, whose compressed form is base64 text, and
 * pins how each one reports trouble. The three styles differ, and callers must handle them
 * separately: GZip returns a string without throwing, the two deflate classes throw, and BZip2
 * gives a result that tests false. Exceeding the size cap is reported the same way as broken
 * input. The last tests cover the stream copy and its argument checks.
 */
#include "src/core/TextCodecs.h"

#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Compression.h"
#include "src/core/StreamUtils.h"

using namespace Tarvo::Util;

namespace {

// The "tail" after 10000 equal characters exposes a result cut short at the end of the long run.
const std::string kTexts[] = {
    "",
    "a",
    "{\"seed\":42,\"shots\":[1,2,3]}",
    std::string(10000, 'x') + "tail",
    "caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x8e\xaf", // non-ASCII, up to 4-byte sequences
};

} // namespace

TEST(TextCodecsTest, EveryCodecGivesTheTextBack) {
    for (const auto& t : kTexts) {
        // Twenty characters are enough to tell the texts apart without printing the long one on
        // failure.
        SCOPED_TRACE(t.substr(0, 20));
        auto gz = GZip::Compress(t);
        ASSERT_TRUE(gz);
        EXPECT_EQ(GZip::Decompress(*gz), t);

        auto deflated = DeflateEx::Compress(t);
        ASSERT_TRUE(deflated);
        EXPECT_EQ(DeflateEx::Decompress(*deflated), t);
        // Both deflate classes read the same data, so their formats have to stay interchangeable.
        EXPECT_EQ(Deflate::Decompress(*deflated), t);

        auto bz = BZip2::Compress(t);
        ASSERT_TRUE(bz);
        EXPECT_EQ(BZip2::Decompress(*bz), t);
    }
}

TEST(TextCodecsTest, OutputIsBase64OfTheStandardFormats) {
    const std::string t = "hello hello hello";
    const auto gz = engine::io::Base64Decode(*GZip::Compress(t));
    // The size check guards the two index reads below.
    ASSERT_TRUE(gz && gz->size() > 2);
    // 0x1f 0x8b is the gzip signature; "BZh" further down is the one for bzip2.
    EXPECT_EQ((*gz)[0], 0x1f);
    EXPECT_EQ((*gz)[1], 0x8b);
    const auto bz = engine::io::Base64Decode(*BZip2::Compress(t));
    ASSERT_TRUE(bz);
    EXPECT_EQ(engine::io::ToString(*bz).substr(0, 3), "BZh");
    // Raw deflate decodes with the engine's raw inflater (no zlib header).
    const auto raw = engine::io::Base64Decode(*DeflateEx::Compress(t));
    ASSERT_TRUE(raw);
    EXPECT_EQ(engine::io::ToString(*engine::io::DeflateDecompress(*raw)), t);
}

TEST(TextCodecsTest, BadInputFailsTheWayEachCodecReportsIt) {
    engine::log::Capture log;
    // Valid base64 around bytes that are no archive: it gets past the decoding and fails in the
    // decompressor, while "%%%" already fails as base64.
    const auto notGzip = engine::io::Base64Encode(std::string_view("plain bytes"));
    // c_str() gives both list elements the same type, which the braced list needs; each is then
    // turned into a string.
    for (const std::string bad : {"%%%", notGzip.c_str()}) {
        EXPECT_EQ(GZip::Decompress(bad), "");
        EXPECT_THROW(DeflateEx::Decompress(bad), std::runtime_error);
        EXPECT_THROW(Deflate::Decompress(bad), std::runtime_error);
        EXPECT_FALSE(BZip2::Decompress(bad));
    }
}

TEST(TextCodecsTest, DecompressionStopsAtTheSizeCap) {
    engine::log::Capture log;
    // One repeated character shrinks to far below 1000 bytes, so the cap is hit by the output and
    // not by the size of the input.
    const std::string big(100000, 'z');
    const ArchiveLimits cap{1000};
    EXPECT_EQ(GZip::Decompress(*GZip::Compress(big), cap), "");
    // GZip does not throw, so the error log is what tells this case from a normal result.
    EXPECT_GT(log.count(engine::log::Level::Error), 0);
    EXPECT_THROW(DeflateEx::Decompress(*DeflateEx::Compress(big), cap), std::runtime_error);
    EXPECT_FALSE(BZip2::Decompress(*BZip2::Compress(big), cap));
    EXPECT_EQ(GZip::Decompress(*GZip::Compress(big)), big); // within the default 64 MiB
}

TEST(StreamUtilsTest, CopiesEverythingThroughTheBuffer) {
    const std::string data(5000, 'q');
    std::istringstream in(data);
    std::ostringstream out;
    // 5000 bytes take 39 full rounds of 128 and a last one of 8, where only the bytes actually
    // read may be written.
    std::vector<std::uint8_t> buffer(128);
    StreamUtils::Copy(&in, &out, &buffer);
    EXPECT_EQ(out.str(), data);
}

TEST(StreamUtilsTest, MissingArgumentsAndSmallBuffersAreRefused) {
    std::istringstream in("x");
    std::ostringstream out;
    std::vector<std::uint8_t> buffer(128);
    // One byte below the size accepted in the copy test above, so the limit lies exactly at 128.
    std::vector<std::uint8_t> small(127);
    // Returns the text of an invalid_argument. Another exception type escapes and fails the test,
    // and "no error" marks a call that was let through.
    auto message = [](auto&& f) -> std::string {
        try {
            f();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "no error";
    };
    // The other two arguments are valid each time, so the message can only name the missing one.
    EXPECT_EQ(message([&] { StreamUtils::Copy(nullptr, &out, &buffer); }), "source");
    EXPECT_EQ(message([&] { StreamUtils::Copy(&in, nullptr, &buffer); }), "destination");
    EXPECT_EQ(message([&] { StreamUtils::Copy(&in, &out, nullptr); }), "buffer");
    EXPECT_NE(message([&] { StreamUtils::Copy(&in, &out, &small); }).find("Buffer is too small"),
              std::string::npos);
}
