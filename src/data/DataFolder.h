#pragma once
// The persistent root as one run of the game owns it. It holds the lock that
// keeps a second running game off the folder (taken before anything there is
// read), removes the temporary files that killed saves left behind, knows the
// game's own files at the root (which no archive entry may replace), and reads
// the game's small files with a size cap, so that a damaged or hostile file
// costs neither the memory nor the player's progress.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/FileLock.h"

namespace Tarvo::Data {

class DataFolder {
public:
    // The lock file; it stays in the folder, and only a running holder counts.
    static constexpr const char* kLockName = "instance.lock";

    enum class Opening { Opened, InUse, Failed };

    explicit DataFolder(std::string root) : root_(std::move(root)) {}

    // Takes the folder's lock, then removes the stale temporary files of
    // atomic writes. InUse when another running game holds the lock (nothing
    // is touched then); Failed, with error(), when the lock cannot be taken.
    Opening open();
    const std::string& error() const { return error_; }
    const std::string& root() const { return root_; }

    // Whether a path relative to the root names, or lies inside, one of the
    // game's own files there: the player's save and its kept-aside copies,
    // the salt, the install tag, the device id, the archive copies, the lock
    // and the temporary files of atomic writes.
    static bool IsOwnFile(const std::filesystem::path& relative);

    // The whole file as text when it holds at most maxBytes; nothing when it
    // is missing, unreadable or larger (the last two logged with the file's
    // name and the reason). The size is checked before anything is read.
    static std::optional<std::string> ReadCappedText(const std::string& path, std::uint64_t maxBytes);

private:
    std::string root_;
    std::string error_;
    engine::io::FileLock lock_;
};

} // namespace Tarvo::Data
