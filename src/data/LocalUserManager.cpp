#include "src/data/LocalUserManager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Tarvo::Data {

LocalUserData LocalUserManager::load() {
    LocalUserData prototype;
    auto obj = ioMgr->ReadFromLocalFileSystem(prototype, DataObject::AES_ENCRYPT);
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

void LocalUserManager::moveAside(const std::string& path) {
    const std::string bad = path + kBadFileSuffix;
    std::error_code ec;
    std::filesystem::rename(path, bad, ec);
    if (ec)
        engine::log::error("LocalUserManager: " + path +
                           " is unreadable and could not be moved aside: " + ec.message());
    else
        engine::log::warning("LocalUserManager: " + path + " is unreadable; kept as " + bad +
                             ", starting a new player");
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
    if (user.cur_box_level == 0)
        user.cur_box_level =
            static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(int64_t{user.level} + 1, 5), INT32_MAX));
    if (!user.owned_bow_pieces)
        user.owned_bow_pieces = std::map<int32_t, int32_t>{};
}

} // namespace Tarvo::Data
