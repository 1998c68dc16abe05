/*
 * Keeps one process-wide quality level and vsync count, clamping a requested level to the name
 * list, so 7 becomes 2 and -1 becomes 0.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

int QualitySettings::level_ = 2;
int QualitySettings::vSyncCount_ = 1;

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n{"Low", "Medium", "High"};
    return n;
}

void QualitySettings::setQualityLevel(int level) {
    level_ = std::clamp(level, 0, int(names().size()) - 1);
}

} // namespace engine
