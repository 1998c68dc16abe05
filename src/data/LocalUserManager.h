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
    // How many unreadable saves are kept at most: "usr.bin.bad", then
    // "usr.bin.bad.1" ... "usr.bin.bad.7".
    static constexpr int kMaxKeptAside = 8;

    explicit LocalUserManager(LocalIOManager* io) : ioMgr(io) {}

    // The saved record with defaults filled in, or a new player. A file that
    // exists but cannot be read, deciphered or parsed (or is larger than the
    // size cap) is first moved aside under the first free kept-aside name, so
    // the next save does not destroy it. A kept-aside file is never replaced:
    // the oldest ones stay, and once all are taken the unreadable file is left
    // where it is (logged) for the next save to replace.
    LocalUserData load();
    // Writes the record enciphered; false when data is missing or the write failed.
    bool save(LocalUserData* data);

    static void makeDefaultValue(LocalUser& user);

private:
    void moveAside(const std::string& path);
    // The kept-aside name of the given rank (0: "<path>.bad", n: "<path>.bad.<n>").
    static std::string keptAsideName(const std::string& path, int rank);

    LocalIOManager* ioMgr;
};

} // namespace Tarvo::Data
