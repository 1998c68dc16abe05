#pragma once
// The cipher of saved files. The enciphered text is the base64 of
//   4 bytes  IV length, little-endian signed 32-bit (always 16)
//   16 bytes the IV
//   the AES-256-CBC / PKCS#7 ciphertext of the text's UTF-8 bytes,
// with the key taken from PBKDF2-HMAC-SHA1 (1000 iterations) over the pass
// phrase and the class-wide salt.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"
#include "src/core/MemoryStream.h"

namespace Tarvo::Data {

class Crypto {
public:
    static constexpr int kIterations = 1000;
    static constexpr std::size_t kKeyLength = 32;
    static constexpr int32_t kIvLength = 16;

    // The salt of the key derivation: the default salt setting until the
    // first SharedPrefs replaces it with the per-install salt. Set once, before
    // the first read or write, and only read afterwards.
    static engine::io::Bytes _salt;

    // Throws std::invalid_argument("plainText" / "sharedSecret") for an empty
    // argument; a fresh random IV every call.
    static std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret);
    // Throws std::invalid_argument("cipherText" / "sharedSecret") for an empty
    // argument, std::runtime_error for a text that is not base64, an IV length
    // other than 16, a short buffer, or a wrong key or padding.
    static std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret);

    // Reads the 4-byte length n and then n bytes from the stream's position.
    static engine::io::Bytes ReadByteArray(MemoryStream& stream);

private:
    static engine::io::Bytes deriveKey(std::string_view sharedSecret);
};

} // namespace Tarvo::Data
