#pragma once
// Cryptographic primitives over OpenSSL 3 (EVP): AES-256-CBC with PKCS#7
// padding, PBKDF2-HMAC-SHA1, MD5 and random bytes from the system CSPRNG.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"
#include "engine/io/Files.h"

namespace engine::io {

using Md5Digest = std::array<std::uint8_t, 16>;

// key: 32 bytes, iv: 16 bytes; nullopt (logged) on a wrong key or IV size.
std::optional<Bytes> Aes256CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
// nullopt on a wrong key or IV size, a length that is not whole blocks, or bad
// padding (what a wrong key usually gives). Not logged: callers decide.
std::optional<Bytes> Aes256CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

// RFC 2898 PBKDF2 with HMAC-SHA1.
Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations, std::size_t length);

Md5Digest Md5(const void* data, std::size_t size);
inline Md5Digest Md5(const Bytes& data) {
    return Md5(data.data(), data.size());
}
// MD5 of the text's bytes (UTF-8) as 32 lower-case hex digits.
std::string Md5Hex(std::string_view text);
// MD5 of a file read in blocks; nullopt when it cannot be read.
std::optional<Md5Digest> Md5File(const Path& path);

std::string ToHex(const std::uint8_t* data, std::size_t size, bool upperCase = false);
template <std::size_t N> std::string ToHex(const std::array<std::uint8_t, N>& data, bool upperCase = false) {
    return ToHex(data.data(), N, upperCase);
}
inline std::string ToHex(const Bytes& data, bool upperCase = false) {
    return ToHex(data.data(), data.size(), upperCase);
}

// Bytes from the operating system's CSPRNG. Throws std::runtime_error when the
// generator fails: there is no safe fallback.
Bytes RandomBytes(std::size_t count);

} // namespace engine::io
