/*
 * Writes through a locked temporary file that Commit renames over the target. The first Write
 * creates the file, or Commit does when nothing was written. A failure is remembered in failed_,
 * so later writes are refused and Commit discards; after a successful commit the object accepts no
 * more. RemoveStale uses the name pattern and the lock to tell leftovers from files still being
 * written.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace engine::io {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMarker = ".tmp-";
constexpr std::size_t kTempSuffixLength = 6; // the XXXXXX of mkostemp

// True when the file is a regular file that no one holds a lock on: its
// writer is gone.
bool Unheld(const fs::path& path) {
    // O_NOFOLLOW refuses a symlink, and O_NONBLOCK keeps the open from hanging on a pipe with no
    // writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    // LOCK_NB makes the attempt fail at once when a writer holds the file. A lock gained here ends
    // with the close.
    const bool unheld = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unheld;
}

// Flushes the folder entry so that the rename itself survives a crash. Errors are ignored, as the
// target has already been replaced.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFile::AtomicFile(fs::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    if (!committed_)
        Discard();
}

bool AtomicFile::Open() {
    // The same folder keeps the rename within one file system. "save/data.bin" gives
    // "save/.data.bin.tmp-XXXXXX".
    std::string pattern = (target_.has_parent_path() ? target_.parent_path() / "" : fs::path()).string() +
                          "." + target_.filename().string() + ".tmp-XXXXXX";
    // mkostemp writes the final name into its argument, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        log::error("io: cannot create a temporary file for " + target_.string() + ": " +
                   std::strerror(errno));
        failed_ = true;
        return false;
    }
    // mkostemp gives access to the owner only; the mode is widened here because the target
    // inherits it through the rename.
    temp_ = name.data();
    ::fchmod(fd_, 0644);
    // Marks the file as owned by a live writer until the commit (see RemoveStale).
    ::flock(fd_, LOCK_EX | LOCK_NB);
    return true;
}

bool AtomicFile::Write(const void* data, std::size_t size) {
    if (failed_ || committed_)
        return false;
    if (fd_ < 0 && !Open())
        return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // One call may take only part of the data, so the loop advances by what was written, and
        // an interrupted call is retried.
        ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            log::error("io: cannot write " + temp_.string() + ": " + std::strerror(errno));
            failed_ = true;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFile::Commit() {
    if (committed_)
        return false;
    if (fd_ < 0 && !failed_)
        Open(); // an empty file is a valid content
    if (failed_) {
        Discard();
        return false;
    }
    // Must come before the rename, or a crash could leave the target's name on data that never
    // reached the disk.
    if (::fsync(fd_) != 0) {
        log::error("io: cannot flush " + temp_.string() + ": " + std::strerror(errno));
        Discard();
        return false;
    }
    // Renamed while still open, so the temporary file is held (see RemoveStale)
    // until it is the target.
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        log::error("io: cannot replace " + target_.string() + ": " + std::strerror(errno));
        Discard();
        return false;
    }
    // Set as soon as the rename succeeds, so the destructor does not discard; a failing close is
    // then only a warning.
    committed_ = true;
    if (::close(fd_) != 0)
        log::warning("io: closing " + target_.string() + " after its rename: " + std::strerror(errno));
    fd_ = -1;
    SyncFolder(target_.parent_path());
    return true;
}

// Clears the descriptor and the name, so the destructor's call after a failed Commit finds nothing
// left to do.
void AtomicFile::Discard() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
    failed_ = true;
}

bool AtomicFile::IsTempName(std::string_view name) {
    // The last marker counts, as the target's own name may contain one. ".a.tmp-x1Y2z3" passes:
    // the marker is at 2, the least that leaves a dot and one character before it, and six
    // characters follow.
    const auto at = name.rfind(kTempMarker);
    return name.size() > 1 && name.front() == '.' && at != std::string_view::npos && at >= 2 &&
           name.size() - at - kTempMarker.size() == kTempSuffixLength;
}

std::size_t AtomicFile::RemoveStale(const fs::path& folder) {
    // Collected first and unlinked after the walk, so the folders do not change under the
    // iterator. A folder that cannot be opened gives 0.
    std::vector<fs::path> stale;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (IsTempName(it->path().filename().string()) && it->is_regular_file(typeError) &&
            !it->is_symlink(typeError) && Unheld(it->path()))
            stale.push_back(it->path());
    }
    std::size_t removed = 0;
    for (const auto& path : stale) {
        if (::unlink(path.c_str()) == 0) {
            ++removed;
            log::info("io: removed " + path.string() + ", left by a write that did not finish");
        } else {
            log::warning("io: cannot remove " + path.string() + ": " + std::strerror(errno));
        }
    }
    return removed;
}

bool WriteFileAtomic(const fs::path& path, const void* data, std::size_t size) {
    AtomicFile file(path);
    // When Write fails Commit is skipped, and the destructor removes the temporary file.
    return file.Write(data, size) && file.Commit();
}

} // namespace engine::io
