/*
 * Converts a row to and from JSON, with plain fields at the top level and the two positions as
 * nested objects of x, y and z. Two local helpers handle those positions, so both keep the same
 * shape.
 */
#include "src/data/TerroristConfig.h"

#include "engine/io/Json.h"

namespace Tarvo::Data {

namespace {

void readVec(const nlohmann::json& j, const char* key, engine::vec3& v) {
    auto it = j.find(key);
    // The end test must come first, since an end iterator may not be dereferenced. With "startPos"
    // absent, null or an array, v keeps the value it had.
    if (it == j.end() || !it->is_object())
        return;
    engine::io::json::Read(*it, "x", v.x);
    engine::io::json::Read(*it, "y", v.y);
    engine::io::json::Read(*it, "z", v.z);
}

nlohmann::json writeVec(const engine::vec3& v) {
    // The JSON library makes an object from a list of pairs that each begin with a string, so this
    // gives {"x":1,"y":2,"z":3} for (1, 2, 3), not an array.
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

} // namespace

void from_json(const nlohmann::json& j, TerroristConfig& row) {
    namespace js = engine::io::json;
    js::Read(j, "ID", row.ID);
    js::Read(j, "targetId", row.targetId);
    readVec(j, "startPos", row.startPos);
    readVec(j, "endPos", row.endPos);
    js::Read(j, "delay", row.delay);
    js::Read(j, "anim", row.anim);
    js::Read(j, "duration", row.duration);
    js::Read(j, "attackInterval", row.attackInterval);
}

void to_json(nlohmann::json& j, const TerroristConfig& row) {
    namespace js = engine::io::json;
    j = nlohmann::json::object();
    js::Write(j, "ID", row.ID);
    js::Write(j, "targetId", row.targetId);
    j["startPos"] = writeVec(row.startPos);
    j["endPos"] = writeVec(row.endPos);
    js::Write(j, "delay", row.delay);
    js::Write(j, "anim", row.anim);
    js::Write(j, "duration", row.duration);
    js::Write(j, "attackInterval", row.attackInterval);
}

} // namespace Tarvo::Data
