#pragma once
// Collects files or folders below a folder by name pattern. Every failure
// (missing folder, no access, bad pattern) is swallowed: what was appended
// before it stays in the list.

#include <string>
#include <string_view>
#include <vector>

class FileUtils {
public:
    // Files in `dirPath` and every folder below whose name matches the
    // wildcard `pattern` ('*' any run of characters, '?' one character).
    static void searchAllFiles(const std::string& dirPath, const std::string& pattern,
                               std::vector<std::string>& container);
    // Files directly in `dirPath` whose name contains a match of `reg_pattern`.
    static void searchMatchedFiles(const std::string& dirPath, const std::string& reg_pattern,
                                   std::vector<std::string>& container);
    // Folders directly in `dirPath` whose name contains a match of `reg_pattern`.
    static void searchMatchedDirectory(const std::string& dirPath, const std::string& reg_pattern,
                                       std::vector<std::string>& container);

    static bool wildcardMatch(std::string_view name, std::string_view pattern);
};
