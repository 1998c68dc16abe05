#pragma once
// Lines through points, drawn as camera-facing strips whose width and colour
// run from the start values to the end values. Without a material they use an
// unlit, vertex-coloured, blended one ("Lines/Colored_Blended").
//
// LineRenderer: points set by the game (world space, or the object's local
// space when useWorldSpace is off).
// TrailRenderer: the path the object's position took over the last `time`
// seconds, sampled once per frame while emitting.

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Width and colour from the start of a line to its end.
struct LineStyle {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor{1.0f};
    Color endColor{1.0f};
    void serialize(FieldArchive& ar);
};

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& o);

    int positionCount() const { return int(points_.size()); }
    // New points start at the origin.
    void positionCount(int n);
    // Out-of-range indices are refused with an error log.
    void setPosition(int index, const vec3& p);
    vec3 getPosition(int index) const;
    void setPositions(const std::vector<vec3>& ps) { points_ = ps; }

    bool useWorldSpace() const { return useWorldSpace_; }
    void useWorldSpace(bool on) { useWorldSpace_ = on; }
    LineStyle& style() { return style_; }
    float startWidth() const { return style_.startWidth; }
    void startWidth(float w) { style_.startWidth = w; }
    float endWidth() const { return style_.endWidth; }
    void endWidth(float w) { style_.endWidth = w; }
    const Color& startColor() const { return style_.startColor; }
    void startColor(const Color& c) { style_.startColor = c; }
    const Color& endColor() const { return style_.endColor; }
    void endColor(const Color& c) { style_.endColor = c; }

    Bounds bounds() const override;
    void collect(const RenderContext& context, std::vector<DrawItem>& out) override;
    void serialize(FieldArchive& ar) override;

private:
    std::vector<vec3> worldPoints() const;

    std::vector<vec3> points_;
    bool useWorldSpace_ = true;
    LineStyle style_;
    std::shared_ptr<Mesh> strip_ = std::make_shared<Mesh>();
};

class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& o);

    // Seconds a point of the trail lives.
    float time() const { return time_; }
    void time(float seconds) { time_ = seconds; }
    float minVertexDistance() const { return minVertexDistance_; }
    void minVertexDistance(float d) { minVertexDistance_ = d; }
    // While off, no new points are added; the trail fades out.
    bool emitting() const { return emitting_; }
    void emitting(bool on) { emitting_ = on; }
    LineStyle& style() { return style_; }
    // Removes every point.
    void clear() { points_.clear(); }
    int positionCount() const { return int(points_.size()); }

    Bounds bounds() const override;
    void prepareFrame(float time) override;
    void collect(const RenderContext& context, std::vector<DrawItem>& out) override;
    void serialize(FieldArchive& ar) override;

private:
    struct Point {
        vec3 position;
        float born;
    };
    std::deque<Point> points_;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    float now_ = 0.0f;
    bool emitting_ = true;
    LineStyle style_{1.0f, 0.0f, Color(1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f)};
    std::shared_ptr<Mesh> strip_ = std::make_shared<Mesh>();
};

} // namespace engine
