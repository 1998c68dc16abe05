#include "src/data/AimConfigData.h"

#include <array>
#include <utility>

#include "engine/io/Json.h"

namespace Tarvo::Data {

namespace {

using AM = AimConfigData::AimMethods;
constexpr std::array<std::pair<AM, const char*>, 3> kAimMethods{
    {{AM::Original, "Original"}, {AM::New, "New"}, {AM::Quendor, "Quendor"}}};

// Applies op(name, field) to every plain field, in declaration order.
template <class Row, class Op> void eachField(Row& r, Op&& op) {
    op("ID", r.ID);
    op("xRotValue", r.xRotValue);
    op("yRotValue", r.yRotValue);
    op("touchTimeMul", r.touchTimeMul);
    op("fatigueApplyIntervalTime", r.fatigueApplyIntervalTime);
    op("ctrl1RotXMin", r.ctrl1RotXMin);
    op("ctrl1RotXMax", r.ctrl1RotXMax);
    op("ctrl1RotYMin", r.ctrl1RotYMin);
    op("ctrl1RotYMax", r.ctrl1RotYMax);
    op("Resistance_Time", r.Resistance_Time);
    op("Acceleration", r.Acceleration);
    op("Velocity", r.Velocity);
    op("Branch", r.Branch);
    op("Qnd_Factor", r.Qnd_Factor);
    op("HeadTip", r.HeadTip);
    op("DrawMoveFactor_X", r.DrawMoveFactor_X);
    op("DrawMoveFactor_Y", r.DrawMoveFactor_Y);
    op("IsFastPace", r.IsFastPace);
    op("IsTrack", r.IsTrack);
    op("IsResumeWhenHit", r.IsResumeWhenHit);
    op("CapitalSys", r.CapitalSys);
    op("ShatterSys", r.ShatterSys);
}

} // namespace

void from_json(const nlohmann::json& j, AimConfigData& row) {
    namespace js = engine::io::json;
    eachField(row, [&j](const char* name, auto& field) { js::Read(j, name, field); });
    js::ReadEnum<AM>(j, "AimMethod", row.AimMethod, kAimMethods);
    js::ReadEnum<AM>(j, "AimMethodTerrorist", row.AimMethodTerrorist, kAimMethods);
}

void to_json(nlohmann::json& j, const AimConfigData& row) {
    namespace js = engine::io::json;
    j = nlohmann::json::object();
    eachField(row, [&j](const char* name, const auto& field) { js::Write(j, name, field); });
    js::WriteEnum<AM>(j, "AimMethod", row.AimMethod, kAimMethods);
    js::WriteEnum<AM>(j, "AimMethodTerrorist", row.AimMethodTerrorist, kAimMethods);
}

} // namespace Tarvo::Data
