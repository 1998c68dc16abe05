#include "src/data/Crypto.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Base64.h"
#include "engine/io/Crypto.h"
#include "src/data/CipherSettings.h"

using Tarvo::Data::CipherSettings;
using Tarvo::Data::Crypto;

namespace {

const engine::io::Bytes kDefaultSalt = engine::io::ToBytes("t3q9wz51hpR2x8");
const engine::io::Bytes kOtherSalt{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Restores the class-wide salt after each test.
class CryptoTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Crypto::_salt; }
    void TearDown() override { Crypto::_salt = saved_; }
    engine::io::Bytes saved_;
};

engine::io::Bytes fromHex(const std::string& hex) {
    engine::io::Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Keys computed with the openssl command line:
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:QUARTZFERN
//     -kdfopt hexsalt:74337139777a3531687052327838 -kdfopt iter:1000 PBKDF2
const std::string kDefaultSaltKey = "F8E263C0C715449209EB4F5D8811C1DA596D8D9802952BD7F5FE43D71B457A8C";
//   ... -kdfopt hexsalt:0102030405060708090a0b0c0d0e ...
const std::string kOtherSaltKey = "F2D61A3E6BF856A943A837FCDD7470E2780B89E36D2E91F955A0C1C656228968";

} // namespace

TEST_F(CryptoTest, DefaultSettingsAreTheValuesExistingFilesWereWrittenWith) {
    const CipherSettings settings;
    EXPECT_EQ(settings.sharedSecret, "QUARTZFERN");
    EXPECT_EQ(settings.defaultSalt, "t3q9wz51hpR2x8");
}

TEST_F(CryptoTest, KeyDerivationMatchesOpenssl) {
    EXPECT_EQ(engine::io::ToHex(engine::io::Pbkdf2HmacSha1("QUARTZFERN", kDefaultSalt, 1000, 32), true),
              kDefaultSaltKey);
}

// Texts built with the openssl command line (IV length 16 as 4 little-endian
// bytes, the IV, the ciphertext, all base64):
//   printf '{"user":{"level":7}}' > pt.txt
//   IV=000102030405060708090a0b0c0d0e0f
//   (printf '\x10\x00\x00\x00'; printf $IV | xxd -r -p;
//    openssl enc -aes-256-cbc -K <kDefaultSaltKey> -iv $IV -in pt.txt) | base64 -w0
// and the same with 'h\xc3\xa9llo w\xc3\xb6rld, sixteen+ bytes',
// IV f0e1d2c3b4a5968778695a4b3c2d1e0f and kOtherSaltKey.
TEST_F(CryptoTest, DeciphersTextsMadeByOpenssl) {
    struct Case {
        engine::io::Bytes salt;
        std::string cipher;
        std::string plain;
    };
    const Case cases[] = {
        {kDefaultSalt, "EAAAAAABAgMEBQYHCAkKCwwNDg8in4KT1YHMWDnoLrywsaBVESRwVysl3T1lyi1zgVFqIw==",
         "{\"user\":{\"level\":7}}"},
        {kOtherSalt, "EAAAAPDh0sO0pZaHeGlaSzwtHg9DOS74fHVBdtLhCN2P4Ap9wi2eofmOmGeRszjTI24XXQ==",
         "h\xc3\xa9llo w\xc3\xb6rld, sixteen+ bytes"},
    };
    for (const auto& c : cases) {
        Crypto::_salt = c.salt;
        EXPECT_EQ(Crypto::DecryptStringAES(c.cipher, "QUARTZFERN"), c.plain);
    }
}

TEST_F(CryptoTest, EnciphersInTheFileFormatWithAFreshIvEachTime) {
    Crypto::_salt = kOtherSalt;
    const std::string plain = "h\xc3\xa9llo w\xc3\xb6rld, sixteen+ bytes"; // 29 bytes
    const std::string a = Crypto::EncryptStringAES(plain, "QUARTZFERN");
    const std::string b = Crypto::EncryptStringAES(plain, "QUARTZFERN");
    EXPECT_NE(a, b);

    for (const auto& text : {a, b}) {
        auto buffer = engine::io::Base64Decode(text);
        ASSERT_TRUE(buffer);
        ASSERT_EQ(buffer->size(), 20u + 16u * (plain.size() / 16 + 1));
        EXPECT_EQ((engine::io::Bytes(buffer->begin(), buffer->begin() + 4)),
                  (engine::io::Bytes{16, 0, 0, 0}));
        const engine::io::Bytes iv(buffer->begin() + 4, buffer->begin() + 20);
        const engine::io::Bytes cipher(buffer->begin() + 20, buffer->end());
        // Deciphered with the key openssl derived, independently of Crypto.
        auto out = engine::io::Aes256CbcDecrypt(fromHex(kOtherSaltKey), iv, cipher);
        ASSERT_TRUE(out);
        EXPECT_EQ(engine::io::ToString(*out), plain);
        EXPECT_EQ(Crypto::DecryptStringAES(text, "QUARTZFERN"), plain);
    }
}

TEST_F(CryptoTest, RefusesMissingArgumentsByName) {
    auto message = [](auto&& f) -> std::string {
        try {
            f();
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([] { Crypto::EncryptStringAES("", "s"); }), "plainText");
    EXPECT_EQ(message([] { Crypto::EncryptStringAES("p", ""); }), "sharedSecret");
    EXPECT_EQ(message([] { Crypto::DecryptStringAES("", "s"); }), "cipherText");
    EXPECT_EQ(message([] { Crypto::DecryptStringAES("EAAAAA==", ""); }), "sharedSecret");
}

TEST_F(CryptoTest, BrokenTextsFailInsteadOfGivingWrongText) {
    Crypto::_salt = kDefaultSalt;
    const std::string good = "EAAAAAABAgMEBQYHCAkKCwwNDg8in4KT1YHMWDnoLrywsaBVESRwVysl3T1lyi1zgVFqIw==";
    auto withLength = [&](uint8_t n) {
        auto bytes = *engine::io::Base64Decode(good);
        bytes[0] = n;
        return engine::io::Base64Encode(bytes);
    };
    // A wrong key cannot always be told from a right one here (the format has no
    // check value, and about one key in 256 gives valid padding); the readers of
    // saved files catch it when the text does not parse (SharedPrefsTest).
    struct Case {
        const char* what;
        std::string text;
        std::string secret;
        std::string message; // a fragment of the error, or empty for any
    };
    const Case cases[] = {
        {"not base64", "***", "QUARTZFERN", "base64"},
        {"under 4 bytes", engine::io::Base64Encode(engine::io::Bytes{16, 0}), "QUARTZFERN",
         "Stream did not contain properly formatted byte array"},
        {"IV cut short", engine::io::Base64Encode(engine::io::Bytes{16, 0, 0, 0, 1, 2, 3}), "QUARTZFERN",
         "Did not read byte array properly"},
        {"IV length 0", withLength(0), "QUARTZFERN", "IV length"},
        {"IV length 15", withLength(15), "QUARTZFERN", "IV length"},
        {"IV length 17", withLength(17), "QUARTZFERN", "IV length"},
        {"cut inside a block", good.substr(0, good.size() - 8), "QUARTZFERN", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const std::string out = Crypto::DecryptStringAES(c.text, c.secret);
            ADD_FAILURE() << "deciphered to " << out;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
