/*
 * Runs the rendering side of a world's loop: input polling if asked for, particle simulation in
 * the animation stage and one frame in the render stage. renderFrame() prepares the renderers
 * once, then lets drawCamera() cull, collect, sort and draw for each live camera, and finishes
 * with overlays, a pending screenshot and the present. The item lists and the queue are members
 * refilled for each camera, so their contents hold just until the next one starts.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/BoundsMath.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ImmediateLines.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

RenderPipeline* RenderPipeline::current_ = nullptr;

RenderPipeline::RenderPipeline(World& world, Display& display, bool pollEvents)
    : world_(&world), display_(&display) {
    if (pollEvents)
        inputToken_ = world.loop().addSystem(
            Stage::Input,
            [this] {
                if (!display_->pollEvents())
                    world_->application().quit(0);
            },
            -1000);
    animationToken_ =
        world.loop().addSystem(Stage::Animation, [this] { simulateParticles(world_->time().deltaTime()); });
    renderToken_ = world.loop().addSystem(Stage::Render, [this] { renderFrame(); });
    // Remembers the pipeline that was current so the destructor can put it back; nested pipelines
    // must therefore be destroyed in reverse order of creation.
    previous_ = current_;
    current_ = this;
}

// The registered callbacks capture this object, so they have to leave the loop before it goes.
RenderPipeline::~RenderPipeline() {
    if (inputToken_)
        world_->loop().removeSystem(inputToken_);
    world_->loop().removeSystem(animationToken_);
    world_->loop().removeSystem(renderToken_);
    current_ = previous_;
}

// One request is held at a time; a second call replaces the first.
void RenderPipeline::screenshotAt(std::int64_t frame, std::string path) {
    screenshot_ = std::make_pair(frame, std::move(path));
    screenshotTaken_ = false;
}

void RenderPipeline::simulateParticles(float dt) {
    // A copy: a system may be switched off by what another one does.
    const std::vector<ParticleSystem*> systems = RenderRegistry::particleSystems();
    for (ParticleSystem* ps : systems)
        ps->simulate(dt);
}

void RenderPipeline::advanceSky(float dt) {
    const Material* sky = RenderSettings::skybox().get();
    if (!sky || !sky->hasProperty("_AngleSpeed"))
        return;
    // Added up frame by frame, so a change of speed turns on from where the sky stands.
    skyTurn_ = std::fmod(skyTurn_ + sky->getFloat("_AngleSpeed") * dt, 360.0f);
}

void RenderPipeline::renderFrame() {
    RenderBackend& backend = display_->backend();
    display_->refresh();
    backend.beginFrame(display_->width(), display_->height());
    const float now = world_->time().time();
    advanceSky(world_->time().deltaTime());
    // Done once per frame and ahead of the cameras, since each camera then asks the same renderers
    // for bounds and items.
    for (Renderer* r : RenderRegistry::renderers())
        r->prepareFrame(now);
    const Lighting lighting = RenderSettings::lighting();
    // After-render hooks run game code, which may destroy or switch off a camera still to come.
    std::vector<Ref<Camera>> cameras;
    for (Camera* cam : Camera::allCameras())
        cameras.emplace_back(cam);
    // Looked up again at its turn, so a camera that an earlier hook destroyed or disabled is
    // skipped.
    for (const Ref<Camera>& cam : cameras)
        if (Camera* c = cam.get(); c && c->isActiveAndEnabled())
            drawCamera(*c, lighting);
    quads_.clear();
    overlays(quads_);
    backend.drawQuads(quads_);
    // At or after the wanted frame, so a number already passed still gives a picture. It comes
    // after the overlays, to include them, and before the present. The request is dropped even
    // when writing fails; screenshotTaken_ tells the two apart.
    if (screenshot_ && world_->time().frameCount() >= screenshot_->first) {
        screenshotTaken_ = display_->screenshot(screenshot_->second);
        if (screenshotTaken_)
            log::info("render: wrote " + screenshot_->second);
        screenshot_.reset();
    }
    // Must follow the camera loop, because each camera collects the debug lines for itself.
    DebugLines::endFrame(world_->time().deltaTime());
    backend.endFrame();
    display_->present();
}

// Redraws the camera's opaque items that lie inside each projector's frustum. It reads the queue,
// so it must run after queue_.build() for the same view.
void RenderPipeline::drawProjectors(const ViewSetup& view) {
    for (Projector* p : RenderRegistry::projectors()) {
        if (!p->material)
            continue;
        const glm::mat4 vp = p->viewProjection();
        const Frustum frustum = Frustum::fromMatrix(vp);
        projected_.clear();
        for (const DrawItem* item : queue_.sorted()) {
            // A set bit excludes that layer: layer 3 is skipped when ignoreLayers contains 8. The
            // mask by 31 keeps the shift within 32 bits.
            if (p->ignoreLayers & (1u << (item->layer & 31u)))
                continue;
            if (item->material->renderQueue() >= renderqueue::Transparent)
                continue;
            // Mesh bounds are in model space, while the frustum is in world space.
            const Bounds b = transformBounds(item->mesh->bounds, item->model);
            if (frustum.intersects(b.center, b.extents()))
                projected_.push_back(item);
        }
        display_->backend().drawProjected(view, projected_, vp, *p->material);
    }
}

void RenderPipeline::drawCamera(Camera& camera, const Lighting& lighting) {
    ViewSetup view = camera.viewSetup();
    view.skybox = RenderSettings::skybox().get();
    view.skyTurn = skyTurn_;
    if (view.viewport.width <= 0.0f || view.viewport.height <= 0.0f)
        return; // minimised: nothing to draw
    const Frustum frustum = Frustum::fromMatrix(view.projection * view.view);
    const quat rot = camera.transform().rotation();
    // The camera's right and up axes in world space, which billboards are built from.
    const RenderContext ctx{view, rot * vec3(1, 0, 0), rot * vec3(0, 1, 0)};
    items_.clear();
    const std::string& tag = camera.replacementTag();
    for (Renderer* r : RenderRegistry::renderers()) {
        // The layer test comes first because it is cheaper than computing bounds.
        if ((view.cullingMask & (1u << std::uint32_t(r->gameObject().layer()))) == 0)
            continue;
        const Bounds b = r->bounds();
        if (!frustum.intersects(b.center, b.extents()))
            continue;
        // Marks where this renderer's items begin, so the tag filter below leaves earlier
        // renderers' items alone. With a replacement shader and a tag name set, an item stays if
        // its material has the same value for that tag as the shader.
        const std::size_t first = items_.size();
        r->collect(ctx, items_);
        if (view.replacementShader && !tag.empty())
            items_.erase(std::remove_if(items_.begin() + std::ptrdiff_t(first), items_.end(),
                                        [&](const DrawItem& d) {
                                            return d.material->getTag(tag) !=
                                                   view.replacementShader->tag(tag);
                                        }),
                         items_.end());
    }
    queue_.build(view, items_);
    RenderBackend& backend = display_->backend();
    backend.drawView(view, lighting, queue_.sorted());
    drawProjectors(view);
    // Lines are accepted between open() and close(), so what the after-render hooks draw lands in
    // this camera's view. Batches without a material are dropped.
    ImmediateLines::open();
    camera.gameObject().raiseAfterRender();
    for (const ImmediateLines::Batch& b : ImmediateLines::close())
        if (b.material)
            backend.drawLines(view, b.vertices, *b.material);
    if (DebugLines::count() == 0)
        return;
    // Split by depth test; the untested lines go last so that they end up over the tested ones.
    std::vector<LineVertex> tested, onTop;
    DebugLines::collect(tested, onTop);
    backend.drawLines(view, tested, *debugMaterial_, true);
    backend.drawLines(view, onTop, *debugMaterial_, false);
}

} // namespace engine
