/*
 * Converts a row between JSON and its four fields, using the same member names both ways so that a
 * written row can be read back.
 */
#include "src/data/Missing_Anim_Config.h"

#include "engine/io/Json.h"

namespace Tarvo::Data {

void from_json(const nlohmann::json& j, Missing_Anim_Config& row) {
    namespace js = engine::io::json;
    js::Read(j, "asset_fname", row.asset_fname);
    js::Read(j, "gohierarchy_missing_anim", row.gohierarchy_missing_anim);
    js::Read(j, "asset_makeup", row.asset_makeup);
    js::Read(j, "anim_clip_path", row.anim_clip_path);
}

void to_json(nlohmann::json& j, const Missing_Anim_Config& row) {
    namespace js = engine::io::json;
    // Starts from an empty object, so nothing j held before remains.
    j = nlohmann::json::object();
    js::Write(j, "asset_fname", row.asset_fname);
    js::Write(j, "gohierarchy_missing_anim", row.gohierarchy_missing_anim);
    js::Write(j, "asset_makeup", row.asset_makeup);
    js::Write(j, "anim_clip_path", row.anim_clip_path);
}

} // namespace Tarvo::Data
