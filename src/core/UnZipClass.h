#pragma once
// Unpacks a zip archive into a folder (the configuration and resource
// archives on install). Every entry is checked, and a refused one is skipped,
// logged and makes the answer false: one whose name would land outside the
// target folder (an absolute path, a ".." that climbs out, a symlinked folder
// that leads elsewhere), one whose target exists and is not a regular file,
// one the caller protects, and one larger than the cap.

#include <filesystem>
#include <functional>
#include <string>

#include "src/core/ArchiveLimits.h"

namespace Tarvo::Util {

class UnZipClass {
public:
    static constexpr std::size_t kBlockSize = 2048;
    // Answers true for a path below the target folder (relative to it) that
    // no entry may write.
    using Protect = std::function<bool(const std::filesystem::path&)>;

    // Writes every file entry of ZippedFile below TargetFile, in archive order,
    // creating folders and replacing files. When exclude is not empty, every
    // "<exclude>/" in an entry's name is removed first (this flattens an
    // archive whose entries lie under one top folder). True when every entry
    // was written. Throws std::runtime_error when the archive cannot be opened.
    static bool UnZip(const std::string& ZippedFile, const std::string& TargetFile,
                      const std::string& exclude, const ArchiveLimits& limits = {},
                      const Protect& protect = {});

    // The entry name with every "<exclude>/" removed (unchanged for an empty exclude).
    static std::string StripExclude(std::string name, const std::string& exclude);
};

} // namespace Tarvo::Util
