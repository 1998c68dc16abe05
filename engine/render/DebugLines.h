#pragma once
// Debug lines: world-space segments with a colour, shown through every camera
// for `duration` seconds of game time (0: this frame only), with or without
// the depth test. The game draws them only in its debug builds.

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Math.h"

namespace engine {

class DebugLines {
public:
    static void line(const vec3& from, const vec3& to, const Color& color = colors::white,
                     float duration = 0.0f, bool depthTest = true);
    static void clear() { entries_.clear(); }
    static std::size_t count() { return entries_.size(); }

    // For the pipeline: the segments to draw now, split by depth testing.
    static void collect(std::vector<LineVertex>& depthTested, std::vector<LineVertex>& onTop);
    // After a frame: ages the lines by `dt` and drops those whose time is up.
    static void endFrame(float dt);

private:
    struct Entry {
        vec3 from, to;
        Color color;
        float remaining;
        bool depthTest;
        bool shown;
    };
    static std::vector<Entry> entries_;
};

} // namespace engine
