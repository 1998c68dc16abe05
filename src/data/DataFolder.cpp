/*
 * Guards the persistent root for one running game. open takes the folder lock before it cleans up,
 * IsOwnFile tells which relative paths belong to the game, and ReadCappedText reads small files
 * under a size limit. The last two are static and do not check the lock.
 */
#include "src/data/DataFolder.h"

#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "src/data/CopyOnInstall.h"
#include "src/data/LocalUser.h"
#include "src/data/LocalUserManager.h"
#include "src/data/Salt.h"

namespace Tarvo::Data {

namespace {

constexpr const char* kDeviceIdName = "id.bin";

// "usr.bin.bad" and its numbered followers "usr.bin.bad.<n>".
bool isKeptAside(std::string_view name) {
    // The dot matters: "usr.bin.bad.2" is a kept copy, while "usr.bin.badge" is not.
    const std::string kept = std::string(LocalUserData::kFileName) + LocalUserManager::kBadFileSuffix;
    return name == kept || name.starts_with(kept + ".");
}

} // namespace

DataFolder::Opening DataFolder::open() {
    error_.clear();
    const auto lockPath = std::filesystem::path(root_) / kLockName;
    switch (lock_.TryLock(lockPath)) {
    case engine::io::FileLock::Result::Busy:
        return Opening::InUse;
    case engine::io::FileLock::Result::Failed:
        error_ = lock_.error();
        return Opening::Failed;
    case engine::io::FileLock::Result::Locked:
        break;
    }
    // Runs only with the lock held, since another running game's temporary files could belong to a
    // save still being written.
    engine::io::AtomicFile::RemoveStale(root_);
    return Opening::Opened;
}

bool DataFolder::IsOwnFile(const std::filesystem::path& relative) {
    if (relative.empty())
        return false;
    // Only the first path component counts: "tag.bin/x" is the game's own, "sub/tag.bin" is not.
    const std::string first = relative.begin()->string();
    for (const char* name : {LocalUserData::kFileName, salt::SALT_NAME, CopyOnInstall::CfgTag, kDeviceIdName,
                             CopyOnInstall::kCfgZip, CopyOnInstall::kResZip, kLockName})
        if (first == name)
            return true;
    return isKeptAside(first) || engine::io::AtomicFile::IsTempName(first);
}

std::optional<std::string> DataFolder::ReadCappedText(const std::string& path, std::uint64_t maxBytes) {
    if (!engine::io::FileExists(path))
        return std::nullopt;
    const auto length = engine::io::FileLength(path);
    if (!length) {
        engine::log::error("data: cannot read " + path + ": its size is unknown");
        return std::nullopt;
    }
    // The limit itself is allowed: with maxBytes 64, a file of 64 bytes is read and one of 65 is
    // refused.
    if (static_cast<std::uint64_t>(*length) > maxBytes) {
        engine::log::error("data: " + path + " holds " + std::to_string(*length) + " bytes, more than the " +
                           std::to_string(maxBytes) + " allowed; not read");
        return std::nullopt;
    }
    auto text = engine::io::ReadAllText(path);
    if (!text)
        engine::log::error("data: cannot read " + path);
    return text;
}

} // namespace Tarvo::Data
