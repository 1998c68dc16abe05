/*
 * Wraps the engine's MD5 functions for text and files, and compares a text's digest with a given
 * one.
 */
#include "src/data/MessageDigest_Algorithm.h"

#include <algorithm>
#include <cctype>

#include "engine/io/Crypto.h"

namespace Tarvo::Data {

std::string MessageDigest_Algorithm::getMd5Hash(std::string_view input) {
    return engine::io::Md5Hex(input);
}

bool MessageDigest_Algorithm::verifyMd5Hash(std::string_view input, std::string_view hash) {
    const std::string mine = getMd5Hash(input);
    // Hashes of different length compare unequal; the unsigned char casts keep tolower defined for
    // bytes above 127.
    return std::equal(mine.begin(), mine.end(), hash.begin(), hash.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string MessageDigest_Algorithm::getFileMd5Hash(const std::string& path) {
    auto digest = engine::io::Md5File(path);
    return digest ? engine::io::ToHex(*digest, true) : std::string();
}

} // namespace Tarvo::Data
