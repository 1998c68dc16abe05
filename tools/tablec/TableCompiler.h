#pragma once
// Compiles the readable JSON source of one protobuf family table into its
// ".cfg" file through the game's own serializer, and dumps a ".cfg" back to
// JSON. The family is named by the source's "family" member, or else taken
// from the table file name (e.g. "Bow.cfg" is the bow family).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tablec/TableSchema.h"

namespace tools::tablec {

class TableCompiler {
public:
    // The schema named by family, else the one of the file name's last
    // component. Throws TableError when neither names a table.
    static const TableSchema& schemaFor(std::string_view family, const std::filesystem::path& tableFile);

    // The bytes of a source object {"family"?, "rows": [...]}. Throws TableError.
    static std::vector<std::uint8_t> compile(const Json& source, const std::filesystem::path& tableFile);
    // The source object of a table's bytes. Throws TableError.
    static Json dump(std::span<const std::uint8_t> bytes, const TableSchema& schema);

    // File forms: write atomically; throw TableError with the file named.
    static void compileFile(const std::filesystem::path& source, const std::filesystem::path& output);
    static std::string dumpFile(const std::filesystem::path& table, std::string_view family = {});

    // The command line: "compile <source.json> <out.cfg>" or
    // "dump <in.cfg> [--family F] [-o out.json]". Answers the exit code.
    static int run(int argc, char** argv);
};

} // namespace tools::tablec
