/*
 * Enciphers and deciphers text with a pass phrase. Both directions derive the key from the phrase
 * and the shared _salt, so text written under one salt cannot be read under another. Enciphering
 * packs the IV length, the IV and the ciphertext into one buffer and encodes it as base64;
 * deciphering undoes those steps in reverse order. Failures come back as exceptions, not as empty
 * text.
 */
#include "src/data/Crypto.h"

#include <array>
#include <span>
#include <stdexcept>

#include "engine/io/Base64.h"
#include "engine/io/Crypto.h"
#include "src/data/CipherSettings.h"

namespace Tarvo::Data {

engine::io::Bytes Crypto::_salt = engine::io::ToBytes(CipherSettings{}.defaultSalt);

engine::io::Bytes Crypto::deriveKey(std::string_view sharedSecret) {
    return engine::io::Pbkdf2HmacSha1(sharedSecret, _salt, kIterations, kKeyLength);
}

std::string Crypto::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) {
    if (plainText.empty())
        throw std::invalid_argument("plainText");
    if (sharedSecret.empty())
        throw std::invalid_argument("sharedSecret");

    const auto key = deriveKey(sharedSecret);
    const auto iv = engine::io::RandomBytes(kIvLength);
    auto cipher = engine::io::Aes256CbcEncrypt(key, iv, engine::io::ToBytes(plainText));
    if (!cipher)
        throw std::runtime_error("Crypto: enciphering failed");

    engine::io::Bytes buffer;
    buffer.reserve(4 + iv.size() + cipher->size());
    // The length goes out low byte first, so 16 becomes 10 00 00 00 in hex, the order
    // ReadByteArray puts together again.
    const auto length = static_cast<uint32_t>(kIvLength);
    for (int shift = 0; shift < 32; shift += 8)
        buffer.push_back(static_cast<uint8_t>(length >> shift));
    buffer.insert(buffer.end(), iv.begin(), iv.end());
    buffer.insert(buffer.end(), cipher->begin(), cipher->end());
    // A five-character ASCII text pads to one 16-byte block, so the buffer holds 4 + 16 + 16 = 36
    // bytes and the result 48 characters.
    return engine::io::Base64Encode(buffer);
}

engine::io::Bytes Crypto::ReadByteArray(MemoryStream& stream) {
    std::array<uint8_t, 4> raw{};
    if (stream.Read(raw) != raw.size())
        throw std::runtime_error("Stream did not contain properly formatted byte array");
    const auto length =
        static_cast<int32_t>(static_cast<uint32_t>(raw[0]) | static_cast<uint32_t>(raw[1]) << 8 |
                             static_cast<uint32_t>(raw[2]) << 16 | static_cast<uint32_t>(raw[3]) << 24);
    // The sign is tested before the cast, which would turn -1 into a huge size, and the remaining
    // bytes are compared before anything of that length is allocated.
    if (length < 0 || static_cast<size_t>(length) > stream.Length() - stream.Position())
        throw std::runtime_error("Did not read byte array properly");
    engine::io::Bytes out(static_cast<size_t>(length));
    stream.Read(out);
    return out;
}

std::string Crypto::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) {
    if (cipherText.empty())
        throw std::invalid_argument("cipherText");
    if (sharedSecret.empty())
        throw std::invalid_argument("sharedSecret");

    const auto key = deriveKey(sharedSecret);
    auto bytes = engine::io::Base64Decode(cipherText);
    if (!bytes)
        throw std::runtime_error("Crypto: the text is not base64");

    MemoryStream stream;
    stream.Write(*bytes);
    stream.Position(0);
    const auto iv = ReadByteArray(stream);
    // Every file of this format carries a 16-byte IV; any other length is a broken file.
    if (iv.size() != static_cast<size_t>(kIvLength))
        throw std::runtime_error("Crypto: the IV length is not 16");

    // ReadByteArray has moved the position past the length and the IV, to 4 + 16 = 20, so all
    // bytes from there on are ciphertext.
    const engine::io::Bytes cipher(bytes->begin() + static_cast<std::ptrdiff_t>(stream.Position()),
                                   bytes->end());
    auto plain = engine::io::Aes256CbcDecrypt(key, iv, cipher);
    if (!plain)
        throw std::runtime_error("Crypto: deciphering failed (wrong key or broken data)");
    return std::string(engine::io::StripBom(engine::io::ToString(*plain)));
}

} // namespace Tarvo::Data
