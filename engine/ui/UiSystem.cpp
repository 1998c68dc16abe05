/*
 * Connects the UI to a world's frame loop. The Input stage takes window events, the Pointer stage
 * updates input, lays the canvases out and hands out pointer events, and the render step gathers
 * the root canvases into one draw list. Events come from a Display, a Window or the SDL queue. The
 * list goes to a render pipeline's overlay when one is attached, and to the draw callback when one
 * is set.
 */
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void registerComponents(ComponentRegistry& r) {
    r.add<RectTransform>("RectTransform");
    r.add<Canvas>("Canvas");
    r.add<CanvasScaler>("CanvasScaler");
    r.add<Image>("Image");
    r.add<RawImage>("RawImage");
    r.add<Text>("Text");
    r.add<Button>("Button");
    r.add<Toggle>("Toggle");
    r.add<Slider>("Slider");
    r.add<ScrollRect>("ScrollRect");
    r.add<Mask>("Mask");
    r.add<CanvasGroup>("CanvasGroup");
    r.add<EventSystem>("EventSystem");
}

UiSystem::UiSystem(World& world) : UiSystem(world, Options{}) {}

UiSystem::UiSystem(World& world, Options options) : world_(&world), options_(options) {
    registerComponents(world.components());
    FrameLoop& loop = world.loop();
    tokens_.push_back(loop.addSystem(Stage::Input, [this] { pollEvents(); }));
    tokens_.push_back(loop.addSystem(
        Stage::Pointer, [this] { pointerStage(); }, -1000));
    tokens_.push_back(loop.addSystem(
        Stage::Render,
        [this] {
            // With a pipeline attached, its overlay callback builds the list, so building it here
            // too would repeat the work.
            if (!pipeline_)
                renderStage();
        },
        1000));
    if (RenderPipeline* p = RenderPipeline::current())
        attach(*p);
}

UiSystem::~UiSystem() {
    // The overlay and loop callbacks capture this, so they must be removed before the object goes.
    detach();
    if (window_)
        window_->events.remove(windowToken_);
    for (FrameLoop::Token t : tokens_)
        world_->loop().removeSystem(t);
}

void UiSystem::attach(RenderPipeline& pipeline) {
    // Drops the previous overlay first, so that attaching twice does not leave two callbacks.
    detach();
    pipeline_ = &pipeline;
    overlayToken_ = pipeline.overlays.add([this](std::vector<UiQuad>& quads) {
        renderStage();
        toScreenQuads(list_, quads);
    });
}

void UiSystem::listenTo(Window& window) {
    if (window_)
        window_->events.remove(windowToken_);
    window_ = &window;
    // The window's events now reach Input through the callback below; if pollEvents() drained the
    // SDL queue as well, it would take events away from the window.
    options_.pollEvents = false;
    Input::setWindowSize(window.windowWidth(), window.windowHeight());
    windowToken_ = window.events.add([](const SDL_Event& e) { Input::handleEvent(e); });
}

void UiSystem::detach() {
    if (pipeline_)
        pipeline_->overlays.remove(overlayToken_);
    pipeline_ = nullptr;
}

void UiSystem::listenTo(Display& display) {
    display_ = &display;
    options_.pollEvents = false;
    // A display without a window is still polled, but no callback to Input is added for it here.
    if (Window* w = display.window())
        listenTo(*w);
}

void UiSystem::pollEvents() {
    if (display_) {
        if (!display_->pollEvents())
            world_->application().quit();
        return;
    }
    // Without SDL's event subsystem, as in a headless run, there is nothing to poll.
    if (!options_.pollEvents || SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            world_->application().quit();
        Input::handleEvent(e);
    }
}

void UiSystem::pressColliders() {
    const auto& touches = Input::touches();
    // Only the first touch counts, and its position takes precedence over the mouse's.
    const bool touchBegan = !touches.empty() && touches.front().phase == TouchPhase::Began;
    if (!touchBegan && !Input::mouseButtonDown(0))
        return;
    Camera* camera = Camera::main();
    if (!camera || !Physics::currentOrNull())
        return;
    const vec2 at = touchBegan ? touches.front().position : vec2(Input::mousePosition());
    vec3 origin, direction;
    camera->screenPointToRay(at, origin, direction);
    Physics::pointerPress(origin, direction);
}

void UiSystem::pointerStage() {
    // Sent only on a change, and before Input::update(), so the update already has the current
    // size.
    if (Screen::width() != screenW_ || Screen::height() != screenH_) {
        screenW_ = Screen::width();
        screenH_ = Screen::height();
        Input::setScreenSize(screenW_, screenH_);
    }
    // The touches' clock is the sum of the unscaled frame deltas, so that a
    // fixed frame delta (headless runs, replays) gives the same touch timing.
    inputClock_ += static_cast<double>(world_->time().unscaledDeltaTime());
    Input::update(inputClock_);
    const glm::vec2 screen(static_cast<float>(Input::screenWidth()),
                           static_cast<float>(Input::screenHeight()));
    // Layout precedes event handling, so handlers such as Slider's read rectangles laid out for
    // the current screen size.
    for (Canvas* c : Canvas::rootCanvases())
        c->layout(screen);
    if (EventSystem* es = EventSystem::current())
        es->process();
    pressColliders();
    const float dt = world_->time().unscaledDeltaTime();
    // By handle: a value-changed listener may destroy other scroll views.
    std::vector<Ref<ScrollRect>> scrolls;
    for (ScrollRect* s : ScrollRect::all())
        scrolls.emplace_back(s);
    for (const Ref<ScrollRect>& s : scrolls)
        if (s)
            s->step(dt);
}

void UiSystem::renderStage() {
    list_.clear();
    std::vector<Font*> fonts;
    for (Canvas* c : Canvas::rootCanvases())
        c->draw(list_, fonts);
    // Drawing may add glyphs to a font's atlas, so the textures are synced after the canvases are
    // drawn and before the list is handed on.
    for (Font* f : fonts)
        f->syncTexture();
    if (draw_)
        draw_(list_);
}

} // namespace engine::ui
