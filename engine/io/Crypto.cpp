/*
 * Wraps OpenSSL's EVP calls for encryption, key derivation, hashing and random bytes. Both AES
 * directions run through one helper that checks sizes and lets OpenSSL handle the padding.
 * Failures take two forms: the AES functions and the file hash return nullopt, while key
 * derivation, in-memory MD5 and random bytes throw. OpenSSL contexts sit in smart pointers, so
 * early returns release them.
 */
#include "engine/io/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"

namespace engine::io {

namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// The size limit keeps the input length, and the output with its padding, within the int that
// OpenSSL counts in.
std::optional<Bytes> AesCbc(const Bytes& key, const Bytes& iv, const Bytes& in, bool encrypt) {
    if (key.size() != 32 || iv.size() != 16 || in.size() > INT_MAX - 32) {
        log::error("io: AES-256-CBC needs a 32-byte key and a 16-byte IV");
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough: 20 bytes become
    // 32, and 16 bytes also become 32.
    Bytes out(in.size() + 16);
    int len = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len, in.data(), static_cast<int>(in.size())) != 1)
        return std::nullopt;
    // Final writes the last block after the len bytes already there. When decrypting it also
    // checks the padding, so this is where a wrong key usually shows.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail) != 1)
        return std::nullopt;
    // Decrypting those 32 bytes gives len 16 and tail 4, so the buffer shrinks to the 20 bytes of
    // plain text.
    out.resize(static_cast<std::size_t>(len + tail));
    return out;
}

} // namespace

std::optional<Bytes> Aes256CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    return AesCbc(key, iv, plain, true);
}

std::optional<Bytes> Aes256CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    // Padded output is at least one whole block, so an empty or uneven length cannot be a complete
    // cipher text.
    if (cipher.empty() || cipher.size() % 16 != 0)
        return std::nullopt;
    return AesCbc(key, iv, cipher, false);
}

// Throws on failure, so a caller cannot mistake an unfilled buffer for a derived key. A length of
// zero returns early, before the iteration count is checked.
Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length) {
    Bytes out(length);
    if (length == 0)
        return out;
    if (iterations < 1 || length > INT_MAX ||
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          out.data()) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

Md5Digest Md5(const void* data, std::size_t size) {
    Md5Digest digest{};
    unsigned int len = 0;
    if (EVP_Digest(data, size, digest.data(), &len, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 failed");
    return digest;
}

std::string Md5Hex(std::string_view text) {
    return ToHex(Md5(text.data(), text.size()));
}

std::optional<Md5Digest> Md5File(const Path& path) {
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
        return std::nullopt;
    std::vector<char> block(64 * 1024);
    // The last read usually comes up short and sets the fail state, yet gcount still tells how
    // many bytes arrived. A file of 100000 bytes is hashed as 65536 and then 34464.
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const std::streamsize n = in.gcount();
        if (n > 0 && EVP_DigestUpdate(ctx.get(), block.data(), static_cast<std::size_t>(n)) != 1)
            return std::nullopt;
    }
    // Separates a real read error from the normal end of file; without it, part of a file could
    // pass for the whole.
    if (in.bad())
        return std::nullopt;
    Md5Digest digest{};
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest.data(), &len) != 1)
        return std::nullopt;
    return digest;
}

std::string ToHex(const std::uint8_t* data, std::size_t size, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first: 0xAF gives index 10, then 15, so "af".
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

Bytes RandomBytes(std::size_t count) {
    Bytes out(count);
    // RAND_bytes takes its count as an int, so larger requests throw before the cast.
    if (count > 0 && (count > INT_MAX || RAND_bytes(out.data(), static_cast<int>(count)) != 1))
        throw std::runtime_error("the system's random generator failed");
    return out;
}

} // namespace engine::io
