/*
 * Turns lists of points into camera-facing ribbons. LineRenderer takes points set by the caller,
 * while TrailRenderer records its own positions over time in prepareFrame. Both collect methods
 * build world-space points, give each a place from 0 to 1 along the line, derive width and colour
 * from it and rebuild their strip for the current camera. The strip is already in world space, so
 * it is submitted with an identity matrix.
 */
#include "engine/render/LineRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

const char* const kLineShader = "Lines/Colored_Blended";

// Starting from the first point keeps the world origin out of the box. With no points the box has
// zero size at the fallback position.
Bounds boundsOf(const std::vector<vec3>& points, float width, const vec3& fallback) {
    if (points.empty())
        return Bounds{fallback, vec3(0.0f)};
    Bounds b{points.front(), vec3(0.0f)};
    for (const vec3& p : points)
        b.encapsulate(p);
    b.size += vec3(width);
    return b;
}

// Width and colour at t in 0..1 along the line, for every point.
void styleAlong(const LineStyle& s, const std::vector<float>& ts, std::vector<float>& widths,
                std::vector<Color>& colors) {
    widths.resize(ts.size());
    colors.resize(ts.size());
    for (std::size_t i = 0; i < ts.size(); ++i) {
        // A plain linear blend: widths 1 to 3 give 1.5 at t = 0.25.
        widths[i] = s.startWidth + (s.endWidth - s.startWidth) * ts[i];
        colors[i] = s.startColor + (s.endColor - s.startColor) * ts[i];
    }
}

// Gives the renderer a default material only when none is set, so a chosen one is kept.
void ensureMaterial(Renderer& r) {
    if (!r.sharedMaterial())
        r.sharedMaterial(std::make_shared<Material>(kLineShader));
}

} // namespace

void LineStyle::serialize(FieldArchive& ar) {
    ar("startWidth", startWidth)("endWidth", endWidth)("startColor", startColor)("endColor", endColor);
}

LineRenderer::LineRenderer(const LineRenderer& o)
    : Renderer(o), points_(o.points_), useWorldSpace_(o.useWorldSpace_), style_(o.style_) {}

// Existing points survive a resize, new ones start at zero, and a negative count empties the line.
void LineRenderer::positionCount(int n) {
    points_.resize(std::size_t(std::max(n, 0)), vec3(0.0f));
}

void LineRenderer::setPosition(int index, const vec3& p) {
    if (index < 0 || index >= positionCount()) {
        log::error("render: line position " + std::to_string(index) + " is outside 0.." +
                   std::to_string(positionCount() - 1) + " on '" + gameObject().name() + "'");
        return;
    }
    points_[std::size_t(index)] = p;
}

// An index out of range gives zero here without a log entry, unlike setPosition.
vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[std::size_t(index)] : vec3(0.0f);
}

std::vector<vec3> LineRenderer::worldPoints() const {
    if (useWorldSpace_)
        return points_;
    std::vector<vec3> out;
    out.reserve(points_.size());
    for (const vec3& p : points_)
        out.push_back(transform().localToWorld(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    return boundsOf(worldPoints(), std::max(style_.startWidth, style_.endWidth), transform().position());
}

void LineRenderer::collect(const RenderContext& ctx, std::vector<DrawItem>& out) {
    const std::vector<vec3> pts = worldPoints();
    // A ribbon needs two points, and the division by size - 1 below relies on this check too.
    if (pts.size() < 2)
        return;
    ensureMaterial(*this);
    std::vector<float> ts(pts.size()), widths;
    std::vector<Color> colors;
    // Spaced by index, not by length: five points get 0, 0.25, 0.5, 0.75 and 1 however far apart
    // they lie.
    for (std::size_t i = 0; i < pts.size(); ++i)
        ts[i] = float(i) / float(pts.size() - 1);
    styleAlong(style_, ts, widths, colors);
    geometry::ribbon(pts, widths, colors, ctx.view.cameraPosition, *strip_);
    addItems(*strip_, mat4(1.0f), out);
}

void LineRenderer::serialize(FieldArchive& ar) {
    Renderer::serialize(ar);
    ar("positions", points_)("useWorldSpace", useWorldSpace_)("style", style_);
}

// The recorded points are not copied, so a copy starts a trail of its own.
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o), time_(o.time_), minVertexDistance_(o.minVertexDistance_), emitting_(o.emitting_),
      style_(o.style_) {}

// Must run before collect, which measures ages against now_. Points are appended in time order, so
// expiry can stop at the first one young enough: with a time of 5, a point born at 6.5 goes at 12.
// Expiry comes before the emitting check, so a trail that stopped emitting still runs out.
void TrailRenderer::prepareFrame(float now) {
    now_ = now;
    while (!points_.empty() && now - points_.front().born > time_)
        points_.pop_front();
    if (!emitting_)
        return;
    const vec3 head = transform().position();
    // A standing object adds no points until its last one expires; then the list is empty and a
    // new one is added.
    if (points_.empty() || glm::distance(points_.back().position, head) >= minVertexDistance_)
        points_.push_back({head, now});
}

Bounds TrailRenderer::bounds() const {
    std::vector<vec3> pts;
    for (const Point& p : points_)
        pts.push_back(p.position);
    return boundsOf(pts, std::max(style_.startWidth, style_.endWidth), transform().position());
}

void TrailRenderer::collect(const RenderContext& ctx, std::vector<DrawItem>& out) {
    // The test on time_ also guards the division by it below.
    if (points_.size() < 2 || time_ <= 0.0f)
        return;
    ensureMaterial(*this);
    // The newest point is the start of the trail (the head); age runs to the end.
    std::vector<vec3> pts;
    std::vector<float> ts;
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        pts.push_back(it->position);
        // A point 2 seconds old in a 5 second trail sits at 0.4. The clamp holds the range if the
        // trail time was changed after the last prepareFrame.
        ts.push_back(std::clamp((now_ - it->born) / time_, 0.0f, 1.0f));
    }
    std::vector<float> widths;
    std::vector<Color> colors;
    styleAlong(style_, ts, widths, colors);
    geometry::ribbon(pts, widths, colors, ctx.view.cameraPosition, *strip_);
    addItems(*strip_, mat4(1.0f), out);
}

void TrailRenderer::serialize(FieldArchive& ar) {
    Renderer::serialize(ar);
    ar("time", time_)("minVertexDistance", minVertexDistance_)("emitting", emitting_)("style", style_);
}

} // namespace engine
