/*
 * Helpers for reading, writing, listing and deleting files, mostly built on the error_code forms
 * of std::filesystem so that failures come back as values. Reading is layered: lines come from
 * text, and text from the raw bytes. Whole-file writes are handed to WriteFileAtomic, while
 * appending goes straight to the file. The listings of a single folder share one loop and differ
 * in the filter they pass, and SafeJoin works on names without touching the disk.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/io/AtomicFile.h"

namespace engine::io {

namespace fs = std::filesystem;

namespace {

void LogFailure(std::string_view what, const Path& path, const std::error_code& ec) {
    log::error(std::string("io: cannot ") + std::string(what) + " " + path.string() + ": " + ec.message());
}

// Collects the direct entries that keep accepts. A folder that cannot be opened sets ec and yields
// an empty list, so to the caller it looks like an empty folder.
template <typename Keep> std::vector<Path> ListDirect(const Path& folder, Keep keep) {
    std::vector<Path> out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (keep(*it))
            out.push_back(it->path());
    return out;
}

// An entry that cannot be examined counts as no file. Symbolic links are followed, so a link to a
// regular file counts as one.
bool IsFile(const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_regular_file(ec);
}

bool IsDir(const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_directory(ec);
}

// std::regex throws on a bad pattern; catching it here lets the listing functions return an empty
// list instead.
std::optional<std::regex> CompileRegex(const std::string& regex) {
    try {
        return std::regex(regex, std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        log::error("io: invalid regular expression \"" + regex + "\": " + e.what());
        return std::nullopt;
    }
}

} // namespace

bool FileExists(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool DirectoryHasFiles(const Path& path) {
    return !ListDirect(path, IsFile).empty();
}

std::optional<std::int64_t> FileLength(const Path& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // On error file_size returns the largest unsigned value, which the cast would turn into a
    // length of -1.
    if (ec)
        return std::nullopt;
    return static_cast<std::int64_t>(size);
}

std::optional<Bytes> ReadAllBytes(const Path& path) {
    // A missing file is treated as ordinary and logged at debug level; one that exists but cannot
    // be opened or read is an error.
    if (!FileExists(path)) {
        log::debug("io: no file " + path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("io: cannot open " + path.string());
        return std::nullopt;
    }
    try {
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size < 0) return std::nullopt;
        in.seekg(0, std::ios::beg);
        Bytes bytes(static_cast<std::size_t>(size));
        // An empty file skips the read and gives an empty buffer, not nullopt. If the file shrinks
        // after it was measured, the read comes up short and fails.
        if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
            log::error("io: cannot read " + path.string());
            return std::nullopt;
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        log::error("io: " + path.string() + " is too large to read at once");
        return std::nullopt;
    }
}

std::optional<std::string> ReadAllText(const Path& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes)
        return std::nullopt;
    std::string text = ToString(*bytes);
    return std::string(StripBom(text));
}

std::optional<std::vector<std::string>> ReadLines(const Path& path) {
    auto text = ReadAllText(path);
    if (!text)
        return std::nullopt;
    return SplitLines(*text);
}

// For "a\r\nb\n" the CR ends "a" and the LF after it is skipped, then the last LF ends "b",
// leaving start at the end of the text, so two lines result. Two line ends in a row give an empty
// line between them.
std::vector<std::string> SplitLines(std::string_view text) {
    text = StripBom(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Adds a last line that has no line end.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

bool WriteAllBytes(const Path& path, const Bytes& bytes) {
    return WriteFileAtomic(path, bytes);
}

bool WriteAllText(const Path& path, std::string_view text) {
    return WriteFileAtomic(path, text);
}

bool AppendAllText(const Path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        log::error("io: cannot open " + path.string() + " for appending");
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing before the test brings out write errors that would otherwise stay hidden in the
    // stream's buffer until it closes.
    out.flush();
    if (!out) {
        log::error("io: cannot append to " + path.string());
        return false;
    }
    return true;
}

bool CreateDirectories(const Path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // The folder's presence decides, not ec, so it also counts as success when another process
    // creates it at the same moment.
    if (DirectoryExists(path))
        return true;
    LogFailure("create the folder", path, ec);
    return false;
}

bool DeleteTree(const Path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        LogFailure("delete", path, ec);
        return false;
    }
    return true;
}

bool DeleteFile(const Path& path) {
    std::error_code ec;
    // Removing something that does not exist sets no error, so the answer is still true. An empty
    // folder would be removed too.
    fs::remove(path, ec);
    if (ec) {
        LogFailure("delete", path, ec);
        return false;
    }
    return true;
}

bool CopyFile(const Path& from, const Path& to, bool overwrite) {
    std::error_code ec;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    // Without overwrite, an existing target is an error: it is logged, the answer is false and the
    // target stays as it was.
    if (!fs::copy_file(from, to, options, ec) || ec) {
        if (ec)
            LogFailure("copy " + from.string() + " to", to, ec);
        return false;
    }
    return true;
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    // Greedy matching with one back-track point per '*'.
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the star and first lets it match nothing; mark is where the name continues
            // after it.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the latest star takes one more character and matching resumes behind
            // it. For "a*c" and "abcc" the star takes "b", then "bc", until the last "c" ends
            // both. Earlier stars need no retry, because the latest one can absorb whatever they
            // could.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "ab*" accepts "ab"; any other remainder means the name was
    // too short.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<Path> ListDirectories(const Path& folder) {
    return ListDirect(folder, IsDir);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view wildcard) {
    return ListDirect(folder, [wildcard](const fs::directory_entry& e) {
        return IsFile(e) && WildcardMatch(wildcard, e.path().filename().string());
    });
}

std::vector<Path> ListFilesSorted(const Path& folder, std::string_view wildcard) {
    std::vector<Path> files = ListFiles(folder, wildcard);
    // Compares plain bytes, so "file10" sorts before "file2" and "B" before "a".
    std::sort(files.begin(), files.end(),
              [](const Path& a, const Path& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

std::vector<Path> ListFilesRecursive(const Path& folder, std::string_view wildcard) {
    std::vector<Path> out;
    std::error_code ec;
    // With default options linked folders are not entered, so a link back to a parent cannot make
    // the walk endless.
    fs::recursive_directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (IsFile(*it) && WildcardMatch(wildcard, it->path().filename().string()))
            out.push_back(it->path());
    return out;
}

std::vector<Path> ListFilesMatching(const Path& folder, const std::string& regex) {
    auto re = CompileRegex(regex);
    if (!re)
        return {};
    return ListDirect(folder, [&re](const fs::directory_entry& e) {
        return IsFile(e) && std::regex_search(e.path().filename().string(), *re);
    });
}

std::vector<Path> ListDirectoriesMatching(const Path& folder, const std::string& regex) {
    auto re = CompileRegex(regex);
    if (!re)
        return {};
    return ListDirect(folder, [&re](const fs::directory_entry& e) {
        return IsDir(e) && std::regex_search(e.path().filename().string(), *re);
    });
}

// Rebuilds the name part by part, with depth counting the folders entered so far. "a/../b" goes 1,
// 0, 1 and gives root/b, while "a/../../b" drops to -1 and is refused.
std::optional<Path> SafeJoin(const Path& root, std::string_view relative) {
    std::string name(relative);
    // Must come before the checks below, so that "..\x" is split into parts and seen as a climb.
    std::replace(name.begin(), name.end(), '\\', '/');
    // Joining an absolute path with operator/ would replace root altogether.
    if (name.empty() || name.front() == '/')
        return std::nullopt;
    if (name.size() >= 2 && name[1] == ':')
        return std::nullopt; // a drive prefix such as "C:"
    Path joined;
    int depth = 0;
    for (const Path& part : Path(name)) {
        const std::string s = part.string();
        // A trailing slash yields an empty part, which is skipped like ".".
        if (s.empty() || s == ".")
            continue;
        if (s == "..") {
            if (--depth < 0)
                return std::nullopt;
            joined = joined.parent_path();
            continue;
        }
        // System calls end a name at a NUL, so the file opened would differ from the name checked
        // here.
        if (s.find('\0') != std::string::npos)
            return std::nullopt;
        joined /= part;
        ++depth;
    }
    // Names such as "." or "a/.." come down to root itself, which is not accepted as a result.
    if (depth == 0)
        return std::nullopt;
    return root / joined;
}

} // namespace engine::io
