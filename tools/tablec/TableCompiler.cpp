/*
 * Turns a JSON source into the bytes of a .cfg table and back, and holds the command line for both
 * directions. run picks the direction and passes the paths to compileFile or dumpFile, which do
 * the file access and put the file name into error messages. compile and dump work on data alone
 * and leave the rows to the schema that schemaFor has picked. Failures travel up as TableError,
 * which run turns into exit code 1.
 */
#include "tools/tablec/TableCompiler.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/io/Files.h"

namespace tools::tablec {

const TableSchema& TableCompiler::schemaFor(std::string_view family, const std::filesystem::path& tableFile) {
    if (!family.empty()) {
        // A given family that is unknown is an error, with no fallback to the file name; an empty
        // one counts as not given.
        if (const TableSchema* s = TableSchema::byFamily(family))
            return *s;
        throw TableError("unknown family \"" + std::string(family) + "\"");
    }
    if (const TableSchema* s = TableSchema::byFileName(tableFile.filename().string()))
        return *s;
    throw TableError("\"" + tableFile.filename().string() + "\" is not a table file name; name the family");
}

std::vector<std::uint8_t> TableCompiler::compile(const Json& source, const std::filesystem::path& tableFile) {
    if (!source.is_object())
        throw TableError("the source must be a JSON object");
    std::string family;
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (it.key() == "family") {
            if (!it->is_string())
                throw TableError("\"family\" must be a text");
            family = it->get<std::string>();
        } else if (it.key() != "rows") {
            throw TableError("unknown member \"" + it.key() + "\"");
        }
    }
    // This test must come before source["rows"] below, since operator[] on a const Json does not
    // tolerate a missing key.
    if (!source.contains("rows"))
        throw TableError("the source has no \"rows\"");
    return schemaFor(family, tableFile).compile(source["rows"]);
}

Json TableCompiler::dump(std::span<const std::uint8_t> bytes, const TableSchema& schema) {
    Json out = Json::object();
    out["family"] = schema.family;
    out["rows"] = schema.dump(bytes);
    return out;
}

void TableCompiler::compileFile(const std::filesystem::path& source, const std::filesystem::path& output) {
    const auto text = engine::io::ReadAllText(source);
    if (!text)
        throw TableError("cannot read \"" + source.string() + "\"");
    try {
        const Json json = Json::parse(*text);
        // The output name, not the source name, selects the family when the source names none:
        // compiling bow.json to out/Bow.cfg gives ProBowFamilly. Compiling comes before the write,
        // so a bad source leaves an existing table untouched.
        const auto bytes = compile(json, output);
        if (!output.parent_path().empty())
            engine::io::CreateDirectories(output.parent_path());
        if (!engine::io::WriteAllBytes(output, bytes))
            throw TableError("cannot write \"" + output.string() + "\"");
    } catch (const Json::exception& e) {
        throw TableError("\"" + source.string() + "\": " + e.what());
    } catch (const TableError& e) {
        // Messages grow on the way up: a bad Buy in the second row ends as "bow.json": row 2:
        // "Buy" must be a 32-bit integer.
        throw TableError("\"" + source.string() + "\": " + e.what());
    }
}

std::string TableCompiler::dumpFile(const std::filesystem::path& table, std::string_view family) {
    const auto bytes = engine::io::ReadAllBytes(table);
    if (!bytes)
        throw TableError("cannot read \"" + table.string() + "\"");
    try {
        return dump(*bytes, schemaFor(family, table)).dump(2) + "\n";
    } catch (const TableError& e) {
        throw TableError("\"" + table.string() + "\": " + e.what());
    }
}

int TableCompiler::run(int argc, char** argv) {
    CLI::App cli{"Compiles the JSON sources of the game's protobuf tables into .cfg files, and back"};
    cli.require_subcommand(1);
    std::string source, output, table, family, dumpOutput;
    auto* compileCmd = cli.add_subcommand("compile", "JSON source to .cfg");
    compileCmd->add_option("source", source, "The JSON source")->required();
    compileCmd->add_option("output", output, "The .cfg to write")->required();
    auto* dumpCmd = cli.add_subcommand("dump", ".cfg to JSON");
    dumpCmd->add_option("table", table, "The .cfg to read")->required();
    dumpCmd->add_option("--family", family, "The family, when the file name is not a table's");
    dumpCmd->add_option("-o,--output", dumpOutput, "Write the JSON there instead of the standard output");
    // The macro returns from run itself on bad arguments or a help request, so the code below sees
    // exactly one parsed subcommand.
    CLI11_PARSE(cli, argc, argv);
    try {
        if (*compileCmd) {
            compileFile(source, output);
            return 0;
        }
        const std::string json = dumpFile(table, family);
        if (dumpOutput.empty())
            std::fputs(json.c_str(), stdout);
        else if (!engine::io::WriteAllText(dumpOutput, json))
            throw TableError("cannot write \"" + dumpOutput + "\"");
        return 0;
    } catch (const TableError& e) {
        std::fprintf(stderr, "tablec: %s\n", e.what());
        return 1;
    }
}

} // namespace tools::tablec
