#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ImmediateLines.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

RenderPipeline* RenderPipeline::current_ = nullptr;

RenderPipeline::RenderPipeline(World& world, Display& display) : world_(&world), display_(&display) {
    animationToken_ =
        world.loop().addSystem(Stage::Animation, [this] { simulateParticles(world_->time().deltaTime()); });
    renderToken_ = world.loop().addSystem(Stage::Render, [this] { renderFrame(); });
    previous_ = current_;
    current_ = this;
}

RenderPipeline::~RenderPipeline() {
    world_->loop().removeSystem(animationToken_);
    world_->loop().removeSystem(renderToken_);
    current_ = previous_;
}

void RenderPipeline::screenshotAt(std::int64_t frame, std::string path) {
    screenshot_ = std::make_pair(frame, std::move(path));
    screenshotTaken_ = false;
}

void RenderPipeline::simulateParticles(float dt) {
    // A copy: a system may be switched off by what another one does.
    const std::vector<ParticleSystem*> systems = RenderRegistry::particleSystems();
    for (ParticleSystem* ps : systems) ps->simulate(dt);
}

void RenderPipeline::renderFrame() {
    RenderBackend& backend = display_->backend();
    display_->refresh();
    backend.beginFrame(display_->width(), display_->height());
    const float now = world_->time().time();
    for (Renderer* r : RenderRegistry::renderers()) r->prepareFrame(now);
    const Lighting lighting = RenderSettings::lighting();
    for (Camera* cam : Camera::allCameras()) drawCamera(*cam, lighting);
    quads_.clear();
    overlays(quads_);
    backend.drawQuads(quads_);
    if (screenshot_ && world_->time().frameCount() >= screenshot_->first) {
        screenshotTaken_ = display_->screenshot(screenshot_->second);
        if (screenshotTaken_) log::info("render: wrote " + screenshot_->second);
        screenshot_.reset();
    }
    DebugLines::endFrame(world_->time().deltaTime());
    backend.endFrame();
    display_->present();
}

void RenderPipeline::drawCamera(Camera& camera, const Lighting& lighting) {
    ViewSetup view = camera.viewSetup();
    // Without a sky drawn, a skybox clear shows the skybox material's tint.
    if (view.clearFlags == ClearFlags::Skybox && RenderSettings::skybox())
        view.background = RenderSettings::skybox()->hasProperty("_Tint") ? RenderSettings::skybox()->getColor("_Tint")
                                                                         : RenderSettings::skybox()->color();
    if (view.viewport.width <= 0.0f || view.viewport.height <= 0.0f) return;  // minimised: nothing to draw
    const Frustum frustum = Frustum::fromMatrix(view.projection * view.view);
    const quat rot = camera.transform().rotation();
    const RenderContext ctx{view, rot * vec3(1, 0, 0), rot * vec3(0, 1, 0)};
    items_.clear();
    const std::string& tag = camera.replacementTag();
    for (Renderer* r : RenderRegistry::renderers()) {
        if ((view.cullingMask & (1u << std::uint32_t(r->gameObject().layer()))) == 0) continue;
        const Bounds b = r->bounds();
        if (!frustum.intersects(b.center, b.extents())) continue;
        const std::size_t first = items_.size();
        r->collect(ctx, items_);
        if (view.replacementShader && !tag.empty())
            items_.erase(std::remove_if(items_.begin() + std::ptrdiff_t(first), items_.end(),
                                        [&](const DrawItem& d) {
                                            return d.material->getTag(tag) != view.replacementShader->tag(tag);
                                        }),
                         items_.end());
    }
    queue_.build(view, items_);
    RenderBackend& backend = display_->backend();
    backend.drawView(view, lighting, queue_.sorted());
    ImmediateLines::open();
    camera.gameObject().raiseAfterRender();
    for (const ImmediateLines::Batch& b : ImmediateLines::close())
        if (b.material) backend.drawLines(view, b.vertices, *b.material);
    if (DebugLines::count() == 0) return;
    std::vector<LineVertex> tested, onTop;
    DebugLines::collect(tested, onTop);
    backend.drawLines(view, tested, *debugMaterial_, true);
    backend.drawLines(view, onTop, *debugMaterial_, false);
}

}  // namespace engine
