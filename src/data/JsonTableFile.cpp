/*
 * Moves tables between JSON-lines files and row objects: readRows loads the whole text, then
 * parses and hands over one line at a time, while writeRows builds the whole text before writing
 * it.
 */
#include "src/data/JsonTableFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Tarvo::Data {

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open the table file \"" + path + "\"");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

bool JsonTableFile::readRows(const std::string& path, const std::function<void(const Json&)>& store) {
    // This stands outside the try below, so the exception for a file that cannot be opened reaches
    // the caller.
    const std::vector<std::string> lines = engine::io::SplitLines(readText(path));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // For the lines {"a":1}, an empty one and {"a":2}, only the first row reaches store.
        if (lines[i].empty())
            return true;
        try {
            const Json row = Json::parse(lines[i]);
            if (!row.is_object())
                throw std::runtime_error("the line is not a JSON object");
            store(row);
        } catch (const std::exception& e) {
            engine::log::error("config: \"" + path + "\" line " + std::to_string(i + 1) + ": " + e.what());
            return false;
        }
    }
    return true;
}

bool JsonTableFile::writeRows(const std::string& path, const std::vector<Json>& rows) {
    std::string text;
    // dump throws on a string that is not valid UTF-8; this function has not touched the file by
    // then.
    try {
        for (const Json& row : rows) {
            text += row.dump();
            text += '\n';
        }
    } catch (const std::exception& e) {
        engine::log::error("config: cannot write \"" + path + "\": " + e.what());
        return false;
    }
    return engine::io::WriteAllText(path, text);
}

} // namespace Tarvo::Data
