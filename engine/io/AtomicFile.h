#pragma once
// Writes a file so that readers see either the old content or the new, never a
// mix: the data goes to a temporary file in the same folder, is flushed to disk
// (fsync), and only then renamed over the target. A writer destroyed before
// Commit removes its temporary file and leaves the old file as it was.
//
// The temporary file is named ".<target name>.tmp-XXXXXX" and its writer holds
// an advisory lock on it until the commit, so a file of that name that nobody
// holds was left by a writer that died: RemoveStale finds and removes those.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/Bytes.h"

namespace engine::io {

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False (and logged) when the temporary file cannot be created or written.
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view text) { return Write(text.data(), text.size()); }
    bool Write(const Bytes& bytes) { return Write(bytes.data(), bytes.size()); }

    // Flushes, syncs and renames over the target. False when anything failed;
    // the old file is then untouched.
    bool Commit();

    const std::filesystem::path& TempPath() const { return temp_; }

    // Whether a file name has the form of a temporary file of this class.
    static bool IsTempName(std::string_view name);
    // Removes the temporary files in folder and below it (symlinked folders
    // are not entered) that no live writer holds, each logged; answers how many.
    static std::size_t RemoveStale(const std::filesystem::path& folder);

private:
    bool Open();
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool failed_ = false;
    bool committed_ = false;
};

// One-shot forms of the above.
bool WriteFileAtomic(const std::filesystem::path& path, const void* data, std::size_t size);
inline bool WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteFileAtomic(path, text.data(), text.size());
}
inline bool WriteFileAtomic(const std::filesystem::path& path, const Bytes& bytes) {
    return WriteFileAtomic(path, bytes.data(), bytes.size());
}

} // namespace engine::io
