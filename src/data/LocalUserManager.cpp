/*
 * Reads the saved record, or builds a new player when none can be used, and writes it back through
 * the IO manager. Both roads of load pass through makeDefaultValue, so the returned object holds a
 * user with its equipment and box level filled in. A file that exists but yields no user is
 * renamed before the new player is returned, because a later save writes under the same name.
 */
#include "src/data/LocalUserManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Tarvo::Data {

namespace {

// Renames from to to unless to exists; 0, or the errno (EEXIST when to is there).
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only these two errors lead to the link fallback; others, EEXIST among them, go back to the
    // caller, which tells a taken name from a real failure.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the no-replace rename: a hard link fails as well
    // when the name is taken, and the old name goes once the new one is there.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    // When the unlink fails, the file stays reachable under both names and the error is reported.
    return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

} // namespace

LocalUserData LocalUserManager::load() {
    LocalUserData prototype;
    auto obj = ioMgr->ReadFromLocalFileSystem(prototype, DataObject::AES_ENCRYPT);
    // An object that was read but holds no user counts as unreadable too.
    if (auto* data = dynamic_cast<LocalUserData*>(obj.get()); data != nullptr && data->user) {
        makeDefaultValue(*data->user);
        return std::move(*data);
    }
    const std::string path = ioMgr->generatePath(prototype.localFileName(), prototype.KindOfRelevant());
    if (!path.empty() && engine::io::FileExists(path))
        moveAside(path);

    LocalUserData fresh;
    LocalUser user;
    user.heartUtcTicks = -1;
    user.mute = 0;
    user.level = 0;
    user.hand = Hand::RightHand;
    user.gold = 0;
    makeDefaultValue(user);
    fresh.user = std::move(user);
    return fresh;
}

std::string LocalUserManager::keptAsideName(const std::string& path, int rank) {
    std::string name = path + kBadFileSuffix;
    if (rank > 0)
        name += "." + std::to_string(rank);
    return name;
}

void LocalUserManager::moveAside(const std::string& path) {
    // With "usr.bin.bad" taken, rank 0 gives EEXIST and rank 1 tries "usr.bin.bad.1". Any other
    // error ends the search, leaving the file in place.
    for (int rank = 0; rank < kMaxKeptAside; ++rank) {
        const std::string bad = keptAsideName(path, rank);
        const int err = renameNoReplace(path, bad);
        if (err == EEXIST)
            continue;
        if (err != 0) {
            engine::log::error("LocalUserManager: " + path +
                               " is unreadable and could not be moved aside: " + std::strerror(err));
            return;
        }
        engine::log::warning("LocalUserManager: " + path + " is unreadable; kept as " + bad +
                             ", starting a new player");
        return;
    }
    engine::log::error(
        "LocalUserManager: " + path + " is unreadable and " + std::to_string(kMaxKeptAside) +
        " unreadable saves are kept already; this one is not kept and the next save replaces it");
}

bool LocalUserManager::save(LocalUserData* data) {
    if (data == nullptr)
        return false;
    return ioMgr->WriteToLocalFileSystem(*data, DataObject::AES_ENCRYPT);
}

void LocalUserManager::makeDefaultValue(LocalUser& user) {
    if (user.cur_bow == 0)
        user.cur_bow = 100;
    if (!user.owned_bow)
        user.owned_bow = std::vector<int32_t>{100};
    if (user.cur_arm == 0)
        user.cur_arm = 1;
    if (!user.owned_arm)
        user.owned_arm = std::vector<int32_t>{1};
    if (user.cur_arrow == 0)
        user.cur_arrow = 100;
    if (!user.owned_Arrow)
        user.owned_Arrow = std::vector<int32_t>{100};
    if (user.cur_cross_hair == 0)
        user.cur_cross_hair = 100;
    if (!user.owned_cross_hair)
        user.owned_cross_hair = std::vector<int32_t>{100};
    // Level 2 gives 5, level 7 gives 8. The sum is made in 64 bits so that the highest level
    // cannot overflow before the cap.
    if (user.cur_box_level == 0)
        user.cur_box_level =
            static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(int64_t{user.level} + 1, 5), INT32_MAX));
    if (!user.owned_bow_pieces)
        user.owned_bow_pieces = std::map<int32_t, int32_t>{};
}

} // namespace Tarvo::Data
