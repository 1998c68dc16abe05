#pragma once
// MD5 helpers for the device identity and the HTTP check value.

#include <string>
#include <string_view>

namespace Tarvo::Data {

class MessageDigest_Algorithm {
public:
    // MD5 of the UTF-8 bytes as 32 lower-case hex digits.
    static std::string getMd5Hash(std::string_view input);
    // True when getMd5Hash(input) equals hash, ignoring letter case.
    static bool verifyMd5Hash(std::string_view input, std::string_view hash);
    // MD5 of the file as 32 upper-case hex digits; empty on any failure.
    static std::string getFileMd5Hash(const std::string& path);
};

} // namespace Tarvo::Data
