#pragma once
// Reading and writing of a JSON-lines table: UTF-8 text (a leading byte-order
// mark skipped), one JSON object per line; a line ends at LF, CR or CRLF.
// An empty line ends the table.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tarvo::Data {

class JsonTableFile {
public:
    using Json = nlohmann::json;

    // Hands each row object to store, in file order, until the file ends or a
    // line is empty (answer true). A line that is not a JSON object, or a
    // store that throws, stops the reading with an error naming the file and
    // line (answer false); the rows stored before it stay. A file that cannot
    // be opened throws std::runtime_error.
    static bool readRows(const std::string& path, const std::function<void(const Json&)>& store);

    // Writes the rows, one compact object and a line feed each, UTF-8 without
    // a byte-order mark, replacing the file. False (logged) on failure.
    static bool writeRows(const std::string& path, const std::vector<Json>& rows);
};

} // namespace Tarvo::Data
