/*
 * Walks folders with std::filesystem and appends the paths of matching entries to the caller's
 * list, which is never cleared first. The recursive search tests file names with the wildcard
 * matcher below, while the two direct searches share one template that takes a regular expression
 * and an entry filter. Listing errors go into error codes, so a caller sees a shorter list and no
 * report.
 */
#include "src/core/FileUtils.h"

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

// Runs without recursion by remembering just the latest '*': "abcb" against "*b" first pairs the
// inner 'b', fails at 'c', then retries until the last 'b' fits.
bool FileUtils::wildcardMatch(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star matches nothing at first; `mark` keeps the name position to resume from.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star swallows one more character and the rest of the pattern
            // is tried again.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

void FileUtils::searchAllFiles(const std::string& dirPath, const std::string& pattern,
                               std::vector<std::string>& container) {
    std::error_code ec;
    fs::recursive_directory_iterator it(dirPath, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fec;
        if (it->is_regular_file(fec) && wildcardMatch(it->path().filename().string(), pattern))
            container.push_back(it->path().string());
    }
}

namespace {

template <typename Keep>
void searchDirect(const std::string& dirPath, const std::string& reg_pattern, std::vector<std::string>& container,
                  Keep keep) {
    try {
        // Built inside the try because a malformed expression throws.
        const std::regex re(reg_pattern);
        std::error_code ec;
        fs::directory_iterator it(dirPath, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            if (keep(*it) && std::regex_search(it->path().filename().string(), re))
                container.push_back(it->path().string());
        }
    } catch (const std::exception&) {
        // A bad expression or a listing failure ends the search quietly.
    }
}

}  // namespace

void FileUtils::searchMatchedFiles(const std::string& dirPath, const std::string& reg_pattern,
                                   std::vector<std::string>& container) {
    searchDirect(dirPath, reg_pattern, container, [](const fs::directory_entry& e) {
        std::error_code ec;
        return e.is_regular_file(ec);
    });
}

void FileUtils::searchMatchedDirectory(const std::string& dirPath, const std::string& reg_pattern,
                                       std::vector<std::string>& container) {
    searchDirect(dirPath, reg_pattern, container, [](const fs::directory_entry& e) {
        std::error_code ec;
        return e.is_directory(ec);
    });
}
