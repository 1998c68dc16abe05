/*
 * Projects local rectangles through a context's matrix into screen-space quads and converts such a
 * list into UiQuads. quad stores tint, texture and clip, plus a depth per corner when depth
 * testing is on; toScreenQuads appends in list order, which keeps the draw order.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

glm::vec2 DrawContext::toScreen(glm::vec2 local) const {
    const glm::vec4 p = localToScreen * glm::vec4(local, 0.0f, 1.0f);
    // Perspective divide; when w is almost zero the undivided position is returned, which avoids
    // infinities.
    return std::fabs(p.w) > 1e-8f ? glm::vec2(p) / p.w : glm::vec2(p);
}

float DrawContext::depthOf(glm::vec2 local) const {
    const glm::vec4 p = localToScreen * glm::vec4(local, 0.0f, 1.0f);
    return std::fabs(p.w) > 1e-8f ? p.z / p.w : p.z;
}

void DrawContext::quad(const Rect& local, const Rect& uv, const glm::vec4& color,
                       const Texture* texture) const {
    if (!out || local.size.x == 0.0f || local.size.y == 0.0f)
        return;
    DrawQuad q;
    const glm::vec2 lo = local.min, hi = local.max();
    // Corners, uv and depth all run min, top-left, max, bottom-right, and must keep the same order
    // to match by index.
    q.corners = {toScreen(lo), toScreen({lo.x, hi.y}), toScreen(hi), toScreen({hi.x, lo.y})};
    const glm::vec2 ulo = uv.min, uhi = uv.max();
    q.uv = {ulo, glm::vec2(ulo.x, uhi.y), uhi, glm::vec2(uhi.x, ulo.y)};
    q.color = color;
    // Group alpha scales only the alpha channel: 0.8 in a group at 0.5 becomes 0.4.
    q.color.a *= alpha;
    q.texture = texture;
    q.clipped = clipped;
    q.clip = clip;
    if (depthTest) {
        q.depthTest = true;
        q.depth = {depthOf(lo), depthOf({lo.x, hi.y}), depthOf(hi), depthOf({hi.x, lo.y})};
    }
    out->push_back(q);
}

void toScreenQuads(const DrawList& list, std::vector<UiQuad>& out) {
    out.reserve(out.size() + list.size());
    for (const DrawQuad& q : list) {
        UiQuad u;
        u.corners = q.corners;
        u.uv = q.uv;
        u.color = q.color;
        u.texture = q.texture;
        u.depthTest = q.depthTest;
        u.depth = q.depth;
        // Unclipped quads keep the default clip of UiQuad. A clip of zero width is written as
        // 0.001 wide.
        if (q.clipped) {
            // A mask with no area still clips everything: keep a width, lose the height.
            u.clip = {q.clip.min.x, q.clip.min.y, std::max(q.clip.size.x, 1e-3f), q.clip.size.y};
        }
        out.push_back(u);
    }
}

} // namespace engine::ui
