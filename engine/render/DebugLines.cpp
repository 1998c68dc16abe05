/*
 * Holds one shared list of segments that collect copies out and endFrame ages. Collecting removes
 * nothing, so several cameras can draw the same lines in one frame.
 */
#include "engine/render/DebugLines.h"

namespace engine {

std::vector<DebugLines::Entry> DebugLines::entries_;

void DebugLines::line(const vec3& from, const vec3& to, const Color& color, float duration, bool depthTest) {
    entries_.push_back(Entry{from, to, color, duration, depthTest, false});
}

void DebugLines::collect(std::vector<LineVertex>& depthTested, std::vector<LineVertex>& onTop) {
    for (Entry& e : entries_) {
        auto& out = e.depthTest ? depthTested : onTop;
        out.push_back({e.from, e.color});
        out.push_back({e.to, e.color});
        e.shown = true;
    }
}

void DebugLines::endFrame(float dt) {
    for (Entry& e : entries_)
        if (e.shown)
            e.remaining -= dt;
    // A line added after the frame's collect is not yet shown, so even with duration 0 it stays
    // until it has been collected once.
    std::erase_if(entries_, [](const Entry& e) { return e.shown && e.remaining <= 0.0f; });
}

} // namespace engine
