#pragma once
// Zip archives (libzip): read entries in archive order, write new archives, and
// extract into a folder with every entry name checked so that nothing lands
// outside the target folder.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/io/Files.h"

struct zip;

namespace engine::io {

struct ZipEntry {
    std::string name; // with folders, '/' separated, as stored
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
    bool isDirectory = false; // the name has no file part
};

class ZipReader {
public:
    // Opens an archive file; nullptr (logged) when missing or not a zip.
    static std::unique_ptr<ZipReader> Open(const Path& path);
    // Opens an archive held in memory (the bytes are copied).
    static std::unique_ptr<ZipReader> OpenBytes(Bytes bytes);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::vector<ZipEntry>& Entries() const { return entries_; }
    // Index of an entry by exact name, or nullopt.
    std::optional<std::size_t> Find(const std::string& name) const;

    // The entry's bytes; nullopt (logged) when it cannot be read or is larger
    // than maxBytes.
    std::optional<Bytes> Read(std::size_t index, std::uint64_t maxBytes) const;
    // Streams the entry in blocks to sink; false when reading fails, the
    // sink answers false, or more than maxBytes come out.
    bool ReadChunks(std::size_t index, std::size_t blockSize, std::uint64_t maxBytes,
                    const std::function<bool(const std::uint8_t*, std::size_t)>& sink) const;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    ZipReader(Key, zip* archive, std::shared_ptr<Bytes> memory, std::string label);

private:
    bool LoadEntries();

    zip* archive_;
    std::shared_ptr<Bytes> memory_; // backs an archive opened from memory
    std::string label_;
    std::vector<ZipEntry> entries_;
};

class ZipWriter {
public:
    // Creates (or truncates) the archive; nullptr (logged) on failure. The file
    // is written by Close.
    static std::unique_ptr<ZipWriter> Create(const Path& path);
    ~ZipWriter(); // closes when not closed yet
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds a file entry (deflated, or stored when compress is false).
    bool AddFile(const std::string& name, Bytes data, bool compress = true);
    bool AddDirectory(const std::string& name);
    bool Close();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    ZipWriter(Key, zip* archive, std::string label);

private:
    zip* archive_;
    std::string label_;
    std::vector<std::unique_ptr<Bytes>> buffers_; // must outlive the close
};

struct ZipExtractOptions {
    // Maps an entry name to the relative output name (for example to drop a
    // leading folder); an empty answer skips the entry.
    std::function<std::string(const std::string&)> rename;
    std::uint64_t maxEntryBytes = 256ull << 20;
    std::size_t blockSize = 2048;
    // Answers true for a path (relative to target, after symlinks are
    // resolved) that no entry may write, e.g. files the caller keeps there.
    std::function<bool(const Path&)> protect;
};

// Unpacks every file entry below target, in archive order, creating folders
// as needed and replacing existing regular files. Folder entries are skipped.
// An entry is refused (logged, skipped, and the answer is false; the others
// are still written) when its name climbs out of target, when a symlinked
// folder on its way leads out of target, when its target exists and is not a
// regular file (a folder, a symlink, a FIFO...), when protect answers true for
// it, or when it fails to be written. nullopt when the archive cannot be opened.
std::optional<bool> ExtractZip(const Path& archive, const Path& target,
                               const ZipExtractOptions& options = {});

} // namespace engine::io
