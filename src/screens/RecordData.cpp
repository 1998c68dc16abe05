/*
 * Parses the JSON text of a shared record into its fields and leaves the content as it stands,
 * still encoded.
 */
#include "src/screens/RecordData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

RecordData RecordData::parse(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so ends in the same runtime_error below.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("content") || !j["content"].is_string())
        throw std::runtime_error("not a shared record (a JSON object with a text \"content\")");
    RecordData d;
    // A missing or non-integer number becomes 0: "version": "21" in quotes reads as 0, which is
    // below kCompressedFrom.
    const auto number = [&j](const char* key) {
        return j.contains(key) && j[key].is_number_integer() ? j[key].get<int32_t>() : 0;
    };
    d.group = number("group");
    d.fps = number("fps");
    d.version = number("version");
    d.content = j["content"].get<std::string>();
    return d;
}
