/*
 * Converts a gift-box row to and from JSON, with the same two keys in both directions.
 */
#include "src/data/RewordBoxConfigData.h"

#include "engine/io/Json.h"

namespace Tarvo::Data {

void from_json(const nlohmann::json& j, RewordBoxConfigData& row) {
    engine::io::json::Read(j, "ID", row.ID);
    engine::io::json::Read(j, "pieces", row.pieces);
}

void to_json(nlohmann::json& j, const RewordBoxConfigData& row) {
    // Starts from a fresh object, so nothing that j held before remains.
    j = nlohmann::json::object();
    engine::io::json::Write(j, "ID", row.ID);
    engine::io::json::Write(j, "pieces", row.pieces);
}

} // namespace Tarvo::Data
