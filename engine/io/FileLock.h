#pragma once
// An advisory lock on a file (flock), held while the object holds it. The
// kernel drops it when the file is closed or the process ends in any way, so
// a lock left behind by a dead process is never an obstacle: only a running
// holder is.

#include <filesystem>
#include <string>

namespace engine::io {

class FileLock {
public:
    enum class Result {
        Locked, // this object holds the lock now
        Busy,   // another open of the file holds it (another process, as a rule)
        Failed, // the file cannot be opened or locked; error() says why
    };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens the file (created empty when missing; a symlink is refused) and
    // takes the lock without waiting. A held lock is released first.
    Result TryLock(const std::filesystem::path& path);
    void Unlock();
    bool Held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

} // namespace engine::io
