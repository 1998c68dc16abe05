#pragma once
// Quality levels and vsync. There are exactly three levels, "Low", "Medium"
// and "High" (0, 1, 2); the level picks the shader keyword set the game's
// tuning applies. vSyncCount 0 is off, anything above is one swap per frame.

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int getQualityLevel() { return level_; }
    // Out-of-range levels are clamped.
    static void setQualityLevel(int level);

    static int vSyncCount() { return vSyncCount_; }
    static void vSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }

private:
    static int level_;
    static int vSyncCount_;
};

} // namespace engine
