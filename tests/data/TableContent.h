#pragma once
// A small but complete set of table files: every protobuf table through the
// table compiler, every JSON table as JSON lines.

#include <filesystem>

namespace datatest {

void writeAllTables(const std::filesystem::path& root);

} // namespace datatest
