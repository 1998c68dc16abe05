#pragma once
// Files and folders. Every routine reports failure by its answer (false, nullopt
// or an empty list) and a log line; none throws.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"

namespace engine::io {

using Path = std::filesystem::path;

bool FileExists(const Path& path);
bool DirectoryExists(const Path& path);
// True when the folder holds at least one regular file directly.
bool DirectoryHasFiles(const Path& path);
std::optional<std::int64_t> FileLength(const Path& path);

// Whole file in one read; nullopt when missing or unreadable.
std::optional<Bytes> ReadAllBytes(const Path& path);
// Whole file as UTF-8 text, a leading byte-order mark removed.
std::optional<std::string> ReadAllText(const Path& path);
// The file's text split into lines (see SplitLines).
std::optional<std::vector<std::string>> ReadLines(const Path& path);
// LF, CR or CRLF ends a line; a final line end adds no empty line. A BOM at
// the start is removed.
std::vector<std::string> SplitLines(std::string_view text);

// Create or replace, through a temporary file renamed over the old one.
bool WriteAllBytes(const Path& path, const Bytes& bytes);
bool WriteAllText(const Path& path, std::string_view text);
// Adds at the end, creating the file when missing (no BOM, no separator).
bool AppendAllText(const Path& path, std::string_view text);

// Creates the folder and its parents; true when it exists afterwards.
bool CreateDirectories(const Path& path);
// Deletes a folder with everything in it; true when it is gone (or was not there).
bool DeleteTree(const Path& path);
bool DeleteFile(const Path& path);
// Copies a file, replacing the target when overwrite is set.
bool CopyFile(const Path& from, const Path& to, bool overwrite = true);

// File-name wildcards: '*' any run of characters, '?' one character; ordinal
// and case-sensitive, matched against the whole name.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// Listings give full paths (folder joined with the name). "Sorted" listings are
// ordered by name, the others in the order the file system gives.
std::vector<Path> ListDirectories(const Path& folder);
std::vector<Path> ListFiles(const Path& folder, std::string_view wildcard = "*");
std::vector<Path> ListFilesSorted(const Path& folder, std::string_view wildcard = "*");
std::vector<Path> ListFilesRecursive(const Path& folder, std::string_view wildcard = "*");
// Names that contain a match of the regular expression (ECMAScript). An invalid
// expression is logged and gives an empty list.
std::vector<Path> ListFilesMatching(const Path& folder, const std::string& regex);
std::vector<Path> ListDirectoriesMatching(const Path& folder, const std::string& regex);

// Joins a relative name below root so that it cannot leave it: the name is
// normalised, and an absolute name, a drive prefix or a ".." that climbs above
// root gives nullopt. Backslashes count as separators.
std::optional<Path> SafeJoin(const Path& root, std::string_view relative);

} // namespace engine::io
