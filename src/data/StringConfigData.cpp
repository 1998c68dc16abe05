/*
 * Converts a text row to and from JSON, with the same two keys in both directions.
 */
#include "src/data/StringConfigData.h"

#include "engine/io/Json.h"

namespace Tarvo::Data {

void from_json(const nlohmann::json& j, StringConfigData& row) {
    engine::io::json::Read(j, "ID", row.ID);
    engine::io::json::Read(j, "text", row.text);
}

void to_json(nlohmann::json& j, const StringConfigData& row) {
    // Assigning a fresh object drops whatever j held before.
    j = nlohmann::json::object();
    engine::io::json::Write(j, "ID", row.ID);
    engine::io::json::Write(j, "text", row.text);
}

} // namespace Tarvo::Data
