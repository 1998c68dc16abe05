/*
 * Lays out, draws and hit-tests UI trees. layout fits an outermost screen-space canvas to the
 * screen and then applies the rectangles below it; draw and raycast use the poses it leaves, so it
 * has to run first. Both go through canvasToScreen and walkGraphics, which hands matrix, clip and
 * group state down the tree and numbers the enabled graphics in draw order. Enabled canvases
 * register in a shared live list, from which rootCanvases filters and sorts the roots.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaling.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Parents are applied before their children. Inactive objects are laid out too, although walk
// skips them.
void applyLayoutTree(GameObject& obj) {
    if (RectTransform* rt = rectOf(obj))
        rt->applyLayout();
    for (GameObject* c : obj.children())
        applyLayoutTree(*c);
}

// Axis-aligned box around the four projected corners, so a rotated rectangle gets a box larger
// than itself: a unit square turned 45 degrees gives about 1.41 by 1.41.
Rect screenBounds(const RectTransform& rt, const glm::mat4& localToScreen) {
    DrawContext ctx;
    ctx.localToScreen = localToScreen;
    const Rect r = rt.rect();
    const glm::vec2 pts[4] = {ctx.toScreen(r.min), ctx.toScreen({r.min.x, r.max().y}), ctx.toScreen(r.max()),
                              ctx.toScreen({r.max().x, r.min.y})};
    glm::vec2 lo = pts[0], hi = pts[0];
    for (const glm::vec2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

// `parentToScreen` takes the parent's local space to the screen; each level
// adds its own local matrix, so the chain is multiplied once per object.
struct GroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// clip and group are copies, so what an object changes reaches its children but not its siblings.
// depth is a reference and keeps counting across the whole tree.
void walk(GameObject& obj, const glm::mat4& parentToScreen, bool clipped, Rect clip, GroupState group,
          int& depth, const std::function<void(Graphic&, const DrawContext&, int)>& visit) {
    if (!obj.activeSelf())
        return;
    DrawContext ctx;
    ctx.localToScreen = parentToScreen * obj.transform().localMatrix();
    const Mask* mask = nullptr;
    const RectTransform* rt = nullptr;
    std::vector<Graphic*> graphics;
    // Graphics are collected here and visited later, because a mask or group further on in the
    // component list must still affect graphics on the same object.
    for (Component* c : obj.components()) { // one pass over the components
        if (auto* g = dynamic_cast<Graphic*>(c))
            graphics.push_back(g);
        else if (auto* r = dynamic_cast<RectTransform*>(c))
            rt = rt ? rt : r;
        else if (auto* m = dynamic_cast<Mask*>(c))
            mask = mask ? mask : m;
        else if (auto* cg = dynamic_cast<CanvasGroup*>(c); cg && cg->enabled()) {
            // A group at 0.5 inside another at 0.5 leaves 0.25. Blocking, once switched off,
            // cannot be switched on again further down.
            group.alpha *= cg->alpha;
            group.blocksRaycasts = group.blocksRaycasts && cg->blocksRaycasts;
        }
    }
    // A mask without a RectTransform has no bounds and is ignored. Nested masks can only narrow
    // the clip, and the mask's own graphics are clipped as well.
    if (mask && mask->enabled() && rt) {
        const Rect r = screenBounds(*rt, ctx.localToScreen);
        clip = clipped ? clip.intersect(r) : r;
        clipped = true;
    }
    ctx.clipped = clipped;
    ctx.clip = clip;
    ctx.alpha = group.alpha;
    ctx.blocksRaycasts = group.blocksRaycasts;
    // An object's graphics come before its children, so children draw over their parent. Disabled
    // graphics use up no depth number.
    for (Graphic* g : graphics)
        if (g->enabled())
            visit(*g, ctx, depth++);
    for (GameObject* c : obj.children())
        walk(*c, ctx.localToScreen, clipped, clip, group, depth, visit);
}

// A screen-space canvas covers the screen whatever its parent (a kept root,
// say): its world pose is set, its local scale undoes the parent's.
void placeOnScreen(Transform& t, glm::vec2 screen, float scale) {
    const glm::vec3 position(screen * 0.5f, 0.0f);
    const glm::vec3 wanted(scale, scale, 1.0f);
    const Transform* parent = t.parent();
    if (!parent) {
        t.setLocal(position, glm::quat(1, 0, 0, 0), wanted);
        return;
    }
    // Dividing by the parent's world scale cancels it: a wanted scale of 2 under a parent scaled
    // by 4 becomes a local 0.5. An axis scaled to nearly zero divides by 1, which avoids an
    // infinite scale.
    const glm::vec3 ps = parent->lossyScale();
    const auto safe = [](float v) { return std::fabs(v) > 1e-6f ? v : 1.0f; };
    t.localScale(wanted / glm::vec3(safe(ps.x), safe(ps.y), safe(ps.z)));
    t.setPositionAndRotation(position, glm::quat(1, 0, 0, 0));
}

} // namespace

void walkGraphics(GameObject& root, const glm::mat4& worldToScreen,
                  const std::function<void(Graphic&, const DrawContext&, int)>& visit) {
    int depth = 0;
    const GameObject* parent = root.parent();
    // Stops at the parent's matrix because walk multiplies in the root's own local matrix itself.
    const glm::mat4 parentToScreen =
        parent ? worldToScreen * parent->transform().localToWorldMatrix() : worldToScreen;
    walk(root, parentToScreen, false, Rect{}, GroupState{}, depth, visit);
}

// Turns the screen point into a line by bringing its positions at depth 0 and 1 into local space,
// then cuts that line with z = 0. With a.z = 2 and b.z = -2, dz is -4 and t is 0.5, so the hit
// lies halfway between them.
std::optional<glm::vec2> screenToLocal(const glm::mat4& localToScreen, glm::vec2 s) {
    if (std::fabs(glm::determinant(localToScreen)) < 1e-12f)
        return std::nullopt;
    const glm::mat4 inv = glm::inverse(localToScreen);
    glm::vec4 a = inv * glm::vec4(s, 0.0f, 1.0f);
    glm::vec4 b = inv * glm::vec4(s, 1.0f, 1.0f);
    // A w near zero means a point at infinity, which the divides below could not handle.
    if (std::fabs(a.w) < 1e-12f || std::fabs(b.w) < 1e-12f)
        return std::nullopt;
    a /= a.w;
    b /= b.w;
    const float dz = b.z - a.z;
    if (std::fabs(dz) < 1e-9f)
        return std::nullopt; // the plane is seen edge-on
    const float t = -a.z / dz;
    return glm::vec2(a + (b - a) * t);
}

void Canvas::scaleFactor(float f) {
    // Zero, negative, infinite and NaN factors all become 1, since layout divides the screen size
    // by this value.
    scaleFactor_ = (f > 0.0f && std::isfinite(f)) ? f : 1.0f;
}

std::optional<glm::mat4> Canvas::canvasToScreen() const {
    // layout places these canvases in pixel units, so their world space already is screen space.
    if (renderMode_ != RenderMode::WorldSpace)
        return glm::mat4(1.0f);
    // No camera given: the main camera (a pop-up made with no parent sees the scene's camera).
    GameObject* obj = worldCamera_.get();
    const Camera* cam = obj ? obj->get<Camera>() : Camera::main();
    if (!cam)
        return std::nullopt;
    // Clip space -1..1 to the camera's pixel rectangle; depth kept for the ray.
    const PixelRect r = cam->pixelRect();
    glm::mat4 viewport(1.0f);
    // glm indexes columns first, so column 3 holds the offset. For a rectangle 800 wide at x =
    // 100, the scale is 400 and the offset 500, taking -1 to 100 and 1 to 900.
    viewport[0][0] = r.width * 0.5f;
    viewport[1][1] = r.height * 0.5f;
    viewport[3][0] = r.x + r.width * 0.5f;
    viewport[3][1] = r.y + r.height * 0.5f;
    return viewport * cam->projectionMatrix() * cam->worldToCameraMatrix();
}

void Canvas::layout(glm::vec2 screen) {
    GameObject& obj = gameObject();
    // Only an outermost canvas is fitted to the screen. One below another canvas keeps its
    // rectangle settings, but its tree is still laid out.
    const bool nested = obj.parent() && obj.parent()->getInParent<Canvas>();
    if (renderMode_ != RenderMode::WorldSpace && !nested) {
        // Has to come before the sizing below, which uses the factor.
        if (const CanvasScaler* scaler = obj.get<CanvasScaler>())
            scaleFactor(scaler->factorFor(screen));
        RectTransform& rt = obj.addIfMissing<RectTransform>();
        rt.anchorMin({0, 0});
        rt.anchorMax({0, 0});
        rt.pivot({0.5f, 0.5f});
        // A 1920 by 1080 screen at factor 2 gives a 960 by 540 rectangle, and the scale set next
        // brings it back to full size.
        rt.sizeDelta(screen / scaleFactor_);
        placeOnScreen(obj.transform(), screen, scaleFactor_);
    }
    applyLayoutTree(obj);
}

void Canvas::raycast(glm::vec2 screen, std::vector<RaycastResult>& out) const {
    const std::optional<glm::mat4> toScreen = canvasToScreen();
    if (!toScreen)
        return;
    // Marks where this canvas's hits begin, so the reversal at the end leaves results already in
    // the list as they were.
    const std::size_t first = out.size();
    walkGraphics(gameObject(), *toScreen, [&](Graphic& g, const DrawContext& ctx, int depth) {
        if (!g.raycastTarget() || !ctx.blocksRaycasts)
            return;
        if (ctx.clipped && !ctx.clip.contains(screen))
            return;
        const std::optional<glm::vec2> local = screenToLocal(ctx.localToScreen, screen);
        if (local && g.hitLocal(*local))
            out.push_back({Ref<GameObject>(g.gameObject()), &g, sortingOrder_, depth, screen});
    });
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end()); // topmost first
}

void Canvas::draw(DrawList& out, std::vector<Font*>& fonts) const {
    const std::optional<glm::mat4> toScreen = canvasToScreen();
    if (!toScreen)
        return;
    walkGraphics(gameObject(), *toScreen, [&](Graphic& g, const DrawContext& ctx, int) {
        // Wholly outside its masks (a scroll list's hidden rows): nothing to draw.
        if (ctx.clipped) {
            // Under a clip, a graphic without a rectangle is not drawn, nor is anything when the
            // clip has no area.
            const RectTransform* rt = g.rectTransform();
            if (!rt || ctx.clip.size.x <= 0.0f || ctx.clip.size.y <= 0.0f)
                return;
            const Rect r = screenBounds(*rt, ctx.localToScreen);
            // A rectangle with no area of its own is not culled here; its graphic still gets the
            // draw call.
            if (r.intersect(ctx.clip).size.x <= 0.0f && r.size.x > 0.0f && r.size.y > 0.0f)
                return;
        }
        // ctx is const and shared by the graphics of one object, so the output targets go into a
        // copy.
        DrawContext c = ctx;
        c.out = &out;
        c.fonts = &fonts;
        c.depthTest = renderMode_ == RenderMode::WorldSpace;
        g.draw(c);
    });
}

namespace {

LiveList<Canvas>& liveCanvases() {
    static LiveList<Canvas> list;
    return list;
}

// Where an object stands in its scene's hierarchy: the sibling indices from its root down.
std::vector<std::size_t> hierarchyPosition(const GameObject& obj) {
    std::vector<std::size_t> path;
    for (const GameObject* o = &obj; o; o = o->parent())
        path.push_back(o->siblingIndex());
    // Indices were gathered from the object upwards; the root's must come first for positions to
    // compare from the top of the hierarchy.
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

void Canvas::onEnabled() {
    liveCanvases().add(this);
}
void Canvas::onDisabled() {
    liveCanvases().remove(this);
}

std::vector<Canvas*> Canvas::rootCanvases() {
    struct Entry {
        Canvas* canvas;
        std::vector<std::size_t> position;
    };
    // Positions are worked out once per canvas, which saves climbing the hierarchy in every
    // comparison.
    std::vector<Entry> entries;
    for (Canvas* c : liveCanvases().snapshot()) {
        const GameObject& o = c->gameObject();
        if (o.activeInHierarchy() && !o.isPrototype() && (!o.parent() || !o.parent()->getInParent<Canvas>()))
            entries.push_back({c, hierarchyPosition(o)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder())
            return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        // Vectors compare element by element, so {0, 2} comes before {1}, and an ancestor's {0}
        // before {0, 2}.
        return a.position < b.position;
    });
    std::vector<Canvas*> out;
    for (const Entry& e : entries)
        out.push_back(e.canvas);
    return out;
}

void Canvas::serialize(FieldArchive& ar) {
    ar("renderMode", renderMode_)("sortingOrder", sortingOrder_)("worldCamera", worldCamera_)("scaleFactor",
                                                                                              scaleFactor_);
}

float CanvasScaler::factorFor(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize)
        return scaleWithScreen(screen, referenceResolution, matchWidthOrHeight);
    // In constant mode a zero or negative factor falls back to 1.
    return scaleFactor > 0.0f ? scaleFactor : 1.0f;
}

void CanvasScaler::serialize(FieldArchive& ar) {
    ar("uiScaleMode", uiScaleMode)("scaleFactor", scaleFactor)("referenceResolution", referenceResolution)(
        "matchWidthOrHeight", matchWidthOrHeight);
}

} // namespace engine::ui
