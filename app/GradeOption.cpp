/*
 * Turns a grade word into an End_Device value and swaps the core's hardware factory for one that
 * reports that value.
 */
#include "app/GradeOption.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/QualitySettings.h"
#include "src/core/Core.h"

namespace app {

// The match is exact and case-sensitive, so "High" gives nothing.
std::optional<End_Device> gradeFromName(const std::string& name) {
    if (name == "low")
        return End_Device::LowEnd;
    if (name == "middle")
        return End_Device::MiddleEnd;
    if (name == "high")
        return End_Device::HighEnd;
    return std::nullopt;
}

void fixGrade(End_Device grade) {
    TarvoCore::Core::services().hardware = [grade] {
        static std::unique_ptr<DetectHardware> fixed;
        // The static pointer keeps ownership, so the returned raw pointer outlives the call;
        // running the factory again frees the earlier object.
        fixed = std::make_unique<DetectHardware>();
        fixed->performance = grade;
        engine::QualitySettings::setQualityLevel(static_cast<int>(grade));
        engine::log::info("device: grade fixed to " + std::to_string(static_cast<int>(grade)) + " (--grade)");
        return fixed.get();
    };
}

} // namespace app
