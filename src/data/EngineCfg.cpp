/*
 * Converts EngineCfg to and from JSON through one shared list of fields, so that both directions
 * use the same keys.
 */
#include "src/data/EngineCfg.h"

#include "engine/io/Json.h"

namespace Tarvo::Data {

namespace {

// Cfg is deduced as EngineCfg for reading and const EngineCfg for writing. A new field has to be
// listed here, or it is neither read nor written.
template <class Cfg, class Op> void eachField(Cfg& c, Op&& op) {
    op("VersionCode", c.VersionCode);
    op("VersionName", c.VersionName);
    op("CfgVersionCode", c.CfgVersionCode);
    op("ResVersionCode", c.ResVersionCode);
    op("PlatformID", c.PlatformID);
    op("HttpTimeOut", c.HttpTimeOut);
    op("UserCenter", c.UserCenter);
    op("Country", c.Country);
    op("ResourceURL", c.ResourceURL);
    op("InvalidJson", c.InvalidJson);
    op("InvalidNetwork", c.InvalidNetwork);
    op("FrameRate", c.FrameRate);
    op("SavePowerFR", c.SavePowerFR);
    op("ABTest", c.ABTest);
}

} // namespace

void from_json(const nlohmann::json& j, EngineCfg& cfg) {
    eachField(cfg, [&j](const char* key, auto& field) { engine::io::json::Read(j, key, field); });
}

void to_json(nlohmann::json& j, const EngineCfg& cfg) {
    // Whatever j held before is discarded.
    j = nlohmann::json::object();
    eachField(cfg, [&j](const char* key, const auto& field) { engine::io::json::Write(j, key, field); });
}

} // namespace Tarvo::Data
