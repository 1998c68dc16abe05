/*
 * Converts the rebuild rows of targets to and from JSON. A config row holds lists of meshes and
 * shaders, and their elements go through the smaller overloads here, so a key changed in one of
 * those also changes the nested form. Each key must stay the same in the reading and the writing
 * function.
 */
#include "src/data/Target_Missing_Config.h"

#include "engine/io/Json.h"

namespace Tarvo::Data {

namespace js = engine::io::json;

void from_json(const nlohmann::json& j, Target_Missing_Mesh& row) {
    js::Read(j, "mesh_asset_file", row.mesh_asset_file);
    js::Read(j, "mesh_asset_name", row.mesh_asset_name);
}

void to_json(nlohmann::json& j, const Target_Missing_Mesh& row) {
    j = nlohmann::json::object();
    js::Write(j, "mesh_asset_file", row.mesh_asset_file);
    js::Write(j, "mesh_asset_name", row.mesh_asset_name);
}

void from_json(const nlohmann::json& j, Target_Missing_Shader& row) {
    js::Read(j, "go_Hierarchy", row.go_Hierarchy);
    js::Read(j, "shader_name", row.shader_name);
    // The number is stored without a range test; anything but 1 counts as a plain mesh renderer.
    js::Read(j, "mode", row.mode);
}

void to_json(nlohmann::json& j, const Target_Missing_Shader& row) {
    j = nlohmann::json::object();
    js::Write(j, "go_Hierarchy", row.go_Hierarchy);
    js::Write(j, "shader_name", row.shader_name);
    js::Write(j, "mode", row.mode);
}

void from_json(const nlohmann::json& j, Target_Missing_Config& row) {
    // The name is also what getKey answers, so it decides the key of the row.
    js::Read(j, "name", row.name);
    js::Read(j, "mesh", row.mesh);
    js::Read(j, "shader", row.shader);
}

void to_json(nlohmann::json& j, const Target_Missing_Config& row) {
    // Any earlier content of j is replaced, and a row with empty lists still starts as an object,
    // not null.
    j = nlohmann::json::object();
    js::Write(j, "name", row.name);
    js::Write(j, "mesh", row.mesh);
    js::Write(j, "shader", row.shader);
}

} // namespace Tarvo::Data
