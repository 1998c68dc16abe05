#pragma once
// Draws the world every frame. Plugged into the frame loop:
//   input stage:     polls the window's events first (optional, see below);
//   animation stage: advances every particle system on the scaled frame time;
//   render stage:    trails sample their heads, then every enabled camera by
//                    ascending depth draws the renderers of its culling mask
//                    (culled by bounds, sorted and batched by material) and the
//                    projectors' materials onto the opaque ones, then
//                    raises its object's after-render hooks and draws the
//                    immediate lines they recorded and the debug lines; then the
//                    overlay (UI) quads;
//                    then a pending screenshot; then the display presents.
// Headless, the null backend draws nothing but every hook and every state
// change happens the same way.
//
// The UI submits its batched quads through `overlays`:
//   pipeline.overlays.add([&](std::vector<UiQuad>& quads) { canvas.appendQuads(quads); });

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/Display.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

class World;
class Camera;

class RenderPipeline {
public:
    // With `pollEvents`, the input stage starts by polling the window's events
    // (each reaches Window::events) and a close request quits the application.
    RenderPipeline(World& world, Display& display, bool pollEvents = true);
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    // The pipeline of the running game, or nullptr.
    static RenderPipeline* current() { return current_; }

    Display& display() const { return *display_; }

    // Raised once per frame after the cameras: append screen-space quads.
    Event<std::vector<UiQuad>&> overlays;

    // Writes the screen to `path` right after frame `frame` (the frame count) is drawn.
    void screenshotAt(std::int64_t frame, std::string path);
    // True once the requested screenshot was written (false while pending or after a failure).
    bool screenshotTaken() const { return screenshotTaken_; }

    // One frame's drawing (the render stage calls it).
    void renderFrame();
    // Advances every particle system (the animation stage calls it).
    void simulateParticles(float dt);
    // Degrees the skybox has turned so far at its "_AngleSpeed" (0 .. 360).
    float skyTurn() const { return skyTurn_; }

    const FrameStats& lastFrameStats() const { return display_->backend().stats(); }

private:
    void drawCamera(Camera& camera, const Lighting& lighting);
    void drawProjectors(const ViewSetup& view);
    void advanceSky(float dt);

    World* world_;
    Display* display_;
    FrameLoop::Token inputToken_ = 0;
    FrameLoop::Token animationToken_ = 0;
    FrameLoop::Token renderToken_ = 0;
    std::vector<DrawItem> items_;
    std::vector<UiQuad> quads_;
    std::vector<const DrawItem*> projected_;
    std::shared_ptr<Material> debugMaterial_ = std::make_shared<Material>("Lines/Colored_Blended");
    DrawQueue queue_;
    std::optional<std::pair<std::int64_t, std::string>> screenshot_;
    bool screenshotTaken_ = false;
    float skyTurn_ = 0.0f;
    RenderPipeline* previous_ = nullptr;
    static RenderPipeline* current_;
};

} // namespace engine
