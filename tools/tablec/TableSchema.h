#pragma once
// The readable form of the protobuf family tables: for every family, its
// conventional table file name and the JSON form of its rows (one member per
// field, named as the field; enumerations by name, or by number).
//
// Source file of one table:
//   {"family": "ProBowFamilly", "rows": [{"ID": 1, "ResourceName": "Bow01", "Buy": 0}, ...]}
// A missing member leaves the field at its default (0, none, the first
// enumeration value); a text member may be null (none). Members the row type
// does not have, and members of the wrong kind, are errors.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::tablec {

using Json = nlohmann::ordered_json;

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TableSchema {
    std::string family;   // the family message class, e.g. "ProBowFamilly"
    std::string fileName; // the table file, e.g. "Bow.cfg"
    // The bytes of the family holding these rows (a JSON array). Throws TableError.
    std::function<std::vector<std::uint8_t>(const Json& rows)> compile;
    // The rows of the family in these bytes, as a JSON array. Throws TableError.
    std::function<Json(std::span<const std::uint8_t> bytes)> dump;

    // Every family with a wire form, in the order of the table list.
    static const std::vector<TableSchema>& all();
    static const TableSchema* byFamily(std::string_view family);
    // By table file name (its last path component, e.g. "Bow.cfg").
    static const TableSchema* byFileName(std::string_view fileName);
};

} // namespace tools::tablec
