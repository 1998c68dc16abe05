/*
 * Supplies the cipher's salt, reading the saved file when it exists and otherwise creating and
 * saving random bytes.
 */
#include "src/data/Salt.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/device/Paths.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"

namespace Tarvo::Data {

salt::salt(const std::string& folder) : saltPath(engine::device::Paths::Combine(folder, SALT_NAME)) {}

engine::io::Bytes salt::getSalt() {
    // Existence alone decides: a short or unreadable file is still read, not replaced.
    return isSaltExist() ? readSalt() : generateSalt();
}

bool salt::isSaltExist() const {
    return engine::io::FileExists(saltPath);
}

engine::io::Bytes salt::generateSalt() {
    auto bytes = engine::io::RandomBytes(SALT_LENGTH);
    // The atomic write keeps an interrupted run from leaving half a salt that later starts would
    // accept.
    if (!engine::io::WriteFileAtomic(saltPath, bytes))
        engine::log::error("salt: cannot write " + saltPath +
                           "; saved files of this run will not read next time");
    return bytes;
}

engine::io::Bytes salt::readSalt() const {
    // Filled with zeros first, so a file of 10 bytes gives those 10 followed by four zeros.
    engine::io::Bytes out(SALT_LENGTH, 0);
    std::ifstream in(saltPath, std::ios::binary);
    if (!in) {
        engine::log::error("salt: cannot read " + saltPath);
        return out;
    }
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A short file sets the stream's eof and fail flags but not bad, so it passes without a log
    // line.
    if (in.bad())
        engine::log::error("salt: cannot read " + saltPath);
    return out;
}

} // namespace Tarvo::Data
