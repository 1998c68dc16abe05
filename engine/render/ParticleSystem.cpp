/*
 * Ties a particle emitter to a scene object and turns its live particles into a drawable mesh. The
 * component registers itself while enabled; the pipeline ticks registered systems through
 * simulate(), which hands the emitter the object's current matrix. Later in the frame the renderer
 * beside it reads the same emitter, with bounds() for culling and then collect() to build the
 * billboards. The renderer looks the system up on its game object each time, so without one it
 * draws nothing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DynamicGeometry.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The default particle: a white dot whose alpha falls off to its rim.
std::shared_ptr<Texture> softDot() {
    // Built on the first call and then shared, so the pixels are computed once.
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int n = 32;
        std::vector<std::uint8_t> px(std::size_t(n * n * 4), 255);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
                // Alpha is the square of this falloff, which softens the rim: halfway out a is 0.5
                // and 0.25 * 255 is stored as 63. Corners lie beyond distance 1 and clamp to 0.
                const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                px[std::size_t((y * n + x) * 4 + 3)] = std::uint8_t(a * a * 255.0f);
            }
        auto t = std::make_shared<Texture>(n, n);
        t->name = "Default-Particle";
        t->wrapMode = TextureWrapMode::Clamp;
        t->setPixels(n, n, std::move(px));
        return t;
    }();
    return dot;
}

} // namespace

// Copies the settings and the mode but not the run: the copy starts with no particles and not
// playing.
ParticleSystem::ParticleSystem(const ParticleSystem& o) : Behaviour(o), onDemand_(o.onDemand_) {
    emitter_.settings = o.emitter_.settings;
}

ParticleSystem::~ParticleSystem() {
    RenderRegistry::remove(RenderRegistry::particleSystems(), this);
}

void ParticleSystem::onCreate() {
    gameObject().addIfMissing<ParticleSystemRenderer>();
    if (emitter_.settings.playOnAwake && !onDemand_)
        emitter_.play();
}

void ParticleSystem::onEnabled() {
    RenderRegistry::add(RenderRegistry::particleSystems(), this);
}
void ParticleSystem::onDisabled() {
    RenderRegistry::remove(RenderRegistry::particleSystems(), this);
}

void ParticleSystem::emit(int count) {
    emitter_.emit(count, transform().localToWorldMatrix());
}

void ParticleSystem::simulate(float dt) {
    // Undoes a play() on an on-demand system before the step; particles already emitted live on.
    if (onDemand_ && emitter_.isEmitting())
        emitter_.stop();
    emitter_.simulate(dt, transform().localToWorldMatrix());
}

void ParticleSystem::serialize(FieldArchive& ar) {
    EmitterSettings& s = emitter_.settings;
    // Each range is stored as two keys, neither derived from the other, so a constant value needs
    // both set.
    ar("duration", s.duration)("loop", s.loop)("playOnAwake", s.playOnAwake)(
        "startLifetime", s.startLifetime.min)("startLifetimeMax", s.startLifetime.max)(
        "startSpeed", s.startSpeed.min)("startSpeedMax", s.startSpeed.max)("startSize", s.startSize.min)(
        "startSizeMax", s.startSize.max)("startColor", s.startColor)("gravityModifier", s.gravityModifier)(
        "maxParticles", s.maxParticles)("simulationSpace", s.simulationSpace)(
        "rateOverTime", s.rateOverTime.min)("rateOverTimeMax", s.rateOverTime.max)("shape", s.shape)(
        "shapeAngle", s.shapeAngle)("shapeRadius", s.shapeRadius)("endColor", s.endColor)(
        "endSizeFactor", s.endSizeFactor)("bursts", s.bursts)("onDemand", onDemand_);
}

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* ps = gameObject().get<ParticleSystem>();
    const vec3 origin = transform().position();
    if (!ps || ps->particleCount() == 0)
        return Bounds{origin, vec3(0.0f)};
    const bool local = ps->main().simulationSpace == SimulationSpace::Local;
    const mat4 world = transform().localToWorldMatrix();
    Bounds b{origin, vec3(0.0f)};
    float largest = 0.0f;
    for (const Particle& p : ps->emitter().particles()) {
        b.encapsulate(local ? vec3(world * vec4(p.position, 1.0f)) : p.position);
        largest = std::max(largest, ps->emitter().currentSize(p));
    }
    // Half of this lands on each side, so a largest particle of size 2 pads the box by 1 all
    // round.
    b.size += vec3(largest);
    return b;
}

void ParticleSystemRenderer::collect(const RenderContext& ctx, std::vector<DrawItem>& out) {
    const ParticleSystem* ps = gameObject().get<ParticleSystem>();
    if (!ps || ps->particleCount() == 0)
        return;
    if (!sharedMaterial()) {
        auto m = std::make_shared<Material>("Particles/Alpha Blended");
        m->mainTexture(softDot());
        sharedMaterial(std::move(m));
    }
    // The world matrix is applied here, hence the identity matrix for the items below. The quads
    // face one camera, so they are rebuilt for each camera that collects them.
    geometry::billboards(ps->emitter(), transform().localToWorldMatrix(), ctx.cameraRight, ctx.cameraUp,
                         *quads_);
    addItems(*quads_, mat4(1.0f), out);
}

} // namespace engine
