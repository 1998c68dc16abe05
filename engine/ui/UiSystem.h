#pragma once
// Plugs input and the UI into a World's frame loop, for as long as it lives:
//   Input stage    SDL events polled (when asked) and fed to engine/input;
//                  a window close asks the application to quit.
//   Pointer stage  engine/input's touches for this frame (on a clock of the
//                  summed unscaled frame deltas), canvases laid out for the screen, the current
//                  event system's pointer events, a press of the primary pointer
//                  cast through the main camera onto the colliders (onPointerPress),
//                  then every scroll view's
//                  inertia and elasticity. All before the per-frame hooks.
//   Render         every canvas drawn in order into one list. With a render
//                  pipeline (engine/render's RenderPipeline, the current one
//                  when the system is made, or one given to attach()) the list
//                  goes into its overlay quads; without one it is built last
//                  in the render stage and handed to the draw hook, if any.
// The screen size comes from engine/render's Screen whenever that changes
// (engine/input keeps it for touch positions). It also registers the UI
// component types with the World's registry.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/ui/DrawList.h"

namespace engine {
class World;
class ComponentRegistry;
class RenderPipeline;
class Window;
class Display;
} // namespace engine

namespace engine::ui {

void registerComponents(ComponentRegistry& registry);

class UiSystem {
public:
    struct Options {
        bool pollEvents = true; // poll SDL's event queue (when SDL's event system is up)
    };
    using DrawHook = std::function<void(const DrawList&)>;

    explicit UiSystem(World& world);
    UiSystem(World& world, Options options);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void drawHook(DrawHook hook) { draw_ = std::move(hook); }
    // Draws through the pipeline's overlays from now on. The pipeline must
    // outlive this system or be detached first.
    void attach(RenderPipeline& pipeline);
    void detach();
    // Takes input events from the window's event stream (Display::pollEvents
    // polls SDL then) instead of polling SDL itself. The window must outlive
    // this system.
    void listenTo(Window& window);
    // The same for a display's window, and the input stage polls the display
    // (which keeps the screen size current); a closed window asks the
    // application to quit. Headless displays have no events. The display must
    // outlive this system.
    void listenTo(Display& display);
    // The last frame's quads (also when no hook is set).
    const DrawList& lastDrawList() const { return list_; }

    // The stage work, callable on its own (tests).
    void pollEvents();
    void pointerStage();
    // A press of the primary pointer casts the main camera's ray through it, so
    // that the first collider hit hears onPointerPress.
    void pressColliders();
    void renderStage();

private:
    World* world_;
    Options options_;
    DrawHook draw_;
    DrawList list_;
    std::vector<FrameLoop::Token> tokens_;
    RenderPipeline* pipeline_ = nullptr;
    uint64_t overlayToken_ = 0;
    Window* window_ = nullptr;
    Display* display_ = nullptr;
    uint64_t windowToken_ = 0;
    int screenW_ = -1, screenH_ = -1;
    double inputClock_ = 0.0;
};

} // namespace engine::ui
