/*
 * Gives each test its own folder: process id and counter keep names apart between processes and
 * within one.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its
// contents at the end of the test.

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

class PersistTempFolder {
public:
    PersistTempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("persist_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // A crashed run may have left a folder behind, and process ids get reused.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~PersistTempFolder() {
        std::error_code ec;
        // The error code overload avoids throwing, since an exception leaving a destructor ends
        // the program.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder twice, possibly while the other still uses it.
    PersistTempFolder(const PersistTempFolder&) = delete;
    PersistTempFolder& operator=(const PersistTempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
