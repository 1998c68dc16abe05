#pragma once
// Shared set-up of the data tests: one persistent root and one streaming
// root per test program (the device paths are fixed on first use), emptied
// before every test, and writers of table files through the table compiler.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace datatest {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

fs::path persistRoot();
fs::path streamingRoot();
// "<root>/ReadWritePath/Config".
fs::path configDir(const fs::path& root);

// Writes text (the bytes as given) to a file, creating its folders.
void writeText(const fs::path& path, const std::string& text);
// Compiles rows into a protobuf table file named file (a table file name
// such as "Bow.cfg") in folder.
void writeTable(const fs::path& folder, const std::string& file, const Json& rows);
// Writes JSON-lines rows (one dump per line).
void writeLines(const fs::path& path, const std::vector<Json>& rows);

// Empties both roots and puts the platform back on the Android road.
struct DataFixture : ::testing::Test {
    void SetUp() override;
    void TearDown() override;
};

} // namespace datatest
