#pragma once
// A row of "TargetMissing.cfg": the meshes and shaders to rebuild for a
// target whose bundle lacks them, keyed by the target asset's name.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/data/UniqueBaseData.h"

namespace Tarvo::Data {

class Target_Missing_Mesh {
public:
    std::string mesh_asset_file; // a bundle file under "Target/"
    std::string mesh_asset_name; // an asset in it
};

class Target_Missing_Shader {
public:
    std::string go_Hierarchy; // a node path under the target
    std::string shader_name;
    int32_t mode = 0; // 1: skinned mesh renderer; otherwise a plain mesh renderer
};

class Target_Missing_Config : public UniqueBaseData<std::string> {
public:
    std::string getKey() const override { return name; }

    std::string name;
    std::vector<Target_Missing_Mesh> mesh;
    std::vector<Target_Missing_Shader> shader;
};

void from_json(const nlohmann::json& j, Target_Missing_Mesh& row);
void to_json(nlohmann::json& j, const Target_Missing_Mesh& row);
void from_json(const nlohmann::json& j, Target_Missing_Shader& row);
void to_json(nlohmann::json& j, const Target_Missing_Shader& row);
void from_json(const nlohmann::json& j, Target_Missing_Config& row);
void to_json(nlohmann::json& j, const Target_Missing_Config& row);

} // namespace Tarvo::Data
