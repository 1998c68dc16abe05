#pragma once
// The per-install salt of the cipher: 14 raw bytes in "salt.bin", made once
// from the system's cryptographic random source and read on every later start.

#include <cstdint>
#include <string>

#include "engine/io/Bytes.h"

namespace Tarvo::Data {

class salt {
public:
    static constexpr const char* SALT_NAME = "salt.bin";
    static constexpr int32_t SALT_LENGTH = 14;

    // folder: the persistent root, where "salt.bin" lies.
    explicit salt(const std::string& folder);

    // The saved salt, or a new one (written to "salt.bin") when there is none.
    engine::io::Bytes getSalt();
    bool isSaltExist() const;
    // 14 new random bytes, written as the whole file. The bytes are answered
    // even when the write fails (logged): this run still works, the next one
    // makes a new salt.
    engine::io::Bytes generateSalt();
    // The first 14 bytes of the file; missing bytes (a short file) are 0.
    // Nothing past them is read, however large the file.
    engine::io::Bytes readSalt() const;

    const std::string& path() const { return saltPath; }

private:
    std::string saltPath;
};

} // namespace Tarvo::Data
