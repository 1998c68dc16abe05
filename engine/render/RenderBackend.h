#pragma once
// Where frames go. The OpenGL backend draws them; the null backend (headless
// runs) only counts them. Everything the game reads (cameras, renderers,
// materials) lives on the scene side, so both backends keep the same state.

#include <memory>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual bool drawsPixels() const = 0;
    // Starts a frame whose screen is width x height pixels.
    virtual void beginFrame(int width, int height) = 0;
    // Clears as the view asks and draws its items, already sorted.
    virtual void drawView(const ViewSetup& view, const Lighting& lighting,
                          std::span<const DrawItem* const> items) = 0;
    // Immediate lines (pairs of vertices) through a view, with a material;
    // without the depth test they draw over everything.
    virtual void drawLines(const ViewSetup& view, std::span<const LineVertex> vertices,
                           const Material& material, bool depthTest = true) = 0;
    // Projects `material`'s "_ShadowTex" through `projector` onto the items.
    virtual void drawProjected(const ViewSetup& view, std::span<const DrawItem* const> items,
                               const glm::mat4& projector, const Material& material) = 0;
    // Screen-space quads over everything, in order.
    virtual void drawQuads(std::span<const UiQuad> quads) = 0;
    virtual void endFrame() = 0;

    // Reads the screen (nullptr) or a render texture back; false when there are no pixels.
    virtual bool readPixels(const RenderTexture* target, Image& out) = 0;

    const FrameStats& stats() const { return stats_; }

protected:
    FrameStats stats_;
};

class NullBackend final : public RenderBackend {
public:
    bool drawsPixels() const override { return false; }
    void beginFrame(int, int) override { stats_ = {}; }
    void drawView(const ViewSetup&, const Lighting&, std::span<const DrawItem* const> items) override {
        ++stats_.views;
        stats_.drawCalls += int(items.size());
    }
    void drawLines(const ViewSetup&, std::span<const LineVertex> v, const Material&, bool) override {
        stats_.lineVertices += int(v.size());
    }
    void drawProjected(const ViewSetup&, std::span<const DrawItem* const> items, const glm::mat4&,
                       const Material&) override {
        stats_.drawCalls += int(items.size());
    }
    void drawQuads(std::span<const UiQuad> q) override { stats_.uiQuads += int(q.size()); }
    void endFrame() override {}
    bool readPixels(const RenderTexture*, Image&) override { return false; }
};

} // namespace engine
