#pragma once
// The settings of the saved-file cipher: the pass phrase handed to the key
// derivation and the salt used until the per-install salt replaces it. The
// defaults are the values every existing enciphered file was written with, so
// they must not change. Neither value is ever logged.

#include <string>

namespace Tarvo::Data {

struct CipherSettings {
    std::string sharedSecret = "QUARTZFERN";
    std::string defaultSalt = "t3q9wz51hpR2x8";
};

} // namespace Tarvo::Data
