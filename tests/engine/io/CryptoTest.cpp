/*
 * Compares AES-256-CBC, PBKDF2, MD5 and Base64 with values from the openssl command line and RFC
 * 6070, so that an error shared by an encoder and its decoder cannot hide. It also checks that
 * wrong sizes, bad padding and malformed text give an empty optional. Hex strings are turned into
 * bytes by FromHex and compared again through ToHex.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"

using namespace engine::io;

namespace {

// Reads two digits per byte, so "0f0e" gives 15 and 14. Testing i + 1 against the size, not i
// against size - 1, keeps an empty string from wrapping the unsigned length.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

const Bytes kKey = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const Bytes kIv = FromHex("0f0e0d0c0b0a09080706050403020100");

} // namespace

TEST(Crypto, AesMatchesTheOpensslCommandLine) {
    // printf '<plain>' | openssl enc -aes-256-cbc -K 000102...1e1f -iv 0f0e...0100 | xxd -p
    struct Case {
        const char* plain;
        const char* cipherHex;
    } cases[] = {
        {"", "daf015b15d25544a9510b84fb6d94efd"},
        {"The quick brown fox", "925c81ee81fae7d66040fade89896324d5e56344eb8bc837ba31a773eeb145d4"},
        {"0123456789abcdef", "7862a071da19f3286dcd4ca7ca9c6e3eefc10d3fa3d646e6872b69bda7350a19"},
    };
    for (const Case& c : cases) {
        auto cipher = Aes256CbcEncrypt(kKey, kIv, ToBytes(c.plain));
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(ToHex(*cipher), c.cipherHex) << c.plain;
        auto plain = Aes256CbcDecrypt(kKey, kIv, FromHex(c.cipherHex));
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(ToString(*plain), c.plain);
    }
}

TEST(Crypto, AesRefusesWrongKeysSizesAndPadding) {
    const Bytes cipher = FromHex("925c81ee81fae7d66040fade89896324d5e56344eb8bc837ba31a773eeb145d4");
    Bytes otherKey = kKey;
    otherKey[0] ^= 1;
    // A wrong key almost always breaks the padding; this one does.
    EXPECT_FALSE(Aes256CbcDecrypt(otherKey, kIv, cipher).has_value());
    // 31 bytes are not a whole number of 16-byte blocks. Empty input is refused too, since
    // encryption yields at least one block.
    EXPECT_FALSE(Aes256CbcDecrypt(kKey, kIv, Bytes(cipher.begin(), cipher.end() - 1)).has_value());
    EXPECT_FALSE(Aes256CbcDecrypt(kKey, kIv, {}).has_value());
    engine::log::Capture cap;
    // The key must have 32 bytes and the IV 16; other lengths are refused rather than cut or
    // filled up.
    EXPECT_FALSE(Aes256CbcEncrypt(Bytes(16), kIv, ToBytes("x")).has_value());
    EXPECT_FALSE(Aes256CbcEncrypt(kKey, Bytes(8), ToBytes("x")).has_value());
}

TEST(Crypto, Pbkdf2MatchesTheOpensslCommandLineAndRfc6070) {
    // openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:QUARTZFERN
    //   -kdfopt salt:t3q9wz51hpR2x8 -kdfopt iter:1000 PBKDF2
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1("QUARTZFERN", ToBytes("t3q9wz51hpR2x8"), 1000, 32), true),
              "F8E263C0C715449209EB4F5D8811C1DA596D8D9802952BD7F5FE43D71B457A8C");
    // RFC 6070, two iterations.
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", ToBytes("salt"), 2, 20)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
}

TEST(Crypto, Md5OfTextBytesAndFiles) {
    // printf 'héllo wörld' | openssl md5
    EXPECT_EQ(Md5Hex("héllo wörld"), "ed0c22cc110ede12327851863c078138");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    TempDir dir;
    WriteAllText(dir / "f", "héllo wörld");
    // The same digest as for the string shows that WriteAllText adds no byte order mark or line
    // end; the true asks for capitals.
    EXPECT_EQ(ToHex(*Md5File(dir / "f"), true), "ED0C22CC110EDE12327851863C078138");
    EXPECT_FALSE(Md5File(dir / "missing").has_value());
    EXPECT_FALSE(Md5File(dir.path()).has_value());
}

TEST(Crypto, RandomBytesDiffer) {
    // A set drops duplicates, so a repeated value would leave fewer than eight entries.
    std::set<Bytes> seen;
    for (int i = 0; i < 8; ++i)
        seen.insert(RandomBytes(16));
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_TRUE(RandomBytes(0).empty());
}

TEST(Base64, EncodesLikeOpensslAndDecodesStrictly) {
    // printf '<text>' | openssl base64 -A
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"a", "YQ=="},
        {"ab", "YWI="},
        {"The quick brown fox", "VGhlIHF1aWNrIGJyb3duIGZveA=="},
    };
    for (const Case& c : cases) {
        // The cast picks the text overload; the Bytes overload is used further down with all 256
        // byte values.
        EXPECT_EQ(Base64Encode(std::string_view(c.plain)), c.encoded);
        EXPECT_EQ(ToString(*Base64Decode(c.encoded)), c.plain);
    }
    const Bytes all = [] {
        Bytes b;
        for (int i = 0; i < 256; ++i)
            b.push_back(static_cast<std::uint8_t>(i));
        return b;
    }();
    EXPECT_EQ(*Base64Decode(Base64Encode(all)), all);
    EXPECT_EQ(ToString(*Base64Decode("YW\r\nI=")), "ab"); // line breaks are ignored
    // In turn: too little padding, too much, data after the padding, a character outside the
    // alphabet, padding in front, and padding left out.
    for (const char* bad : {"YQ=", "Y===", "YQ==YQ==", "Y!==", "=YQ=", "YWI"})
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
}
