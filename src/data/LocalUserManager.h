#pragma once
// Loads the player's record from "usr.bin" (or makes a new player) and writes
// it back enciphered.

#include <string>

#include "src/data/LocalIOManager.h"
#include "src/data/LocalUser.h"

namespace Tarvo::Data {

class LocalUserManager {
public:
    static constexpr const char* kBadFileSuffix = ".bad";

    explicit LocalUserManager(LocalIOManager* io) : ioMgr(io) {}

    // The saved record with defaults filled in, or a new player. A file that
    // exists but cannot be read, deciphered or parsed is first moved aside to
    // "usr.bin.bad", so the next save does not destroy it.
    LocalUserData load();
    // Writes the record enciphered; false when data is missing or the write failed.
    bool save(LocalUserData* data);

    static void makeDefaultValue(LocalUser& user);

private:
    void moveAside(const std::string& path);

    LocalIOManager* ioMgr;
};

} // namespace Tarvo::Data
