#pragma once
// A particle system on a scene object: the simulation (ParticleEmitter) run on
// the scaled frame time in the animation stage, and its renderer, which draws
// the live particles as camera-facing billboards. Adding a ParticleSystem adds
// its ParticleSystemRenderer (which, without a material, draws soft white
// dots blended by alpha). In on-demand mode nothing is emitted by itself:
// the owner clears, sets the emitter velocity and emits.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o);
    ~ParticleSystem() override;

    // The settings (duration, lifetime, speed, size, colour, shape, bursts...).
    EmitterSettings& main() { return emitter_.settings; }
    const EmitterSettings& main() const { return emitter_.settings; }
    // Emission rate over time as a (min, max) pair of constants.
    MinMax emissionRate() const { return emitter_.settings.rateOverTime; }
    void emissionRate(const MinMax& rate) { emitter_.settings.rateOverTime = rate; }

    void play() { emitter_.play(); }
    // Stops emitting; live particles finish unless `clear` is set.
    void stop(bool clear = false) { emitter_.stop(clear); }
    void pause() { emitter_.pause(); }
    void clear() { emitter_.clear(); }
    void emit(int count);
    bool isPlaying() const { return emitter_.isPlaying(); }
    bool isEmitting() const { return emitter_.isEmitting(); }
    bool isAlive() const { return emitter_.isAlive(); }

    bool onDemand() const { return onDemand_; }
    void onDemand(bool on) { onDemand_ = on; }
    void emitterVelocity(const vec3& v) { emitter_.emitterVelocity(v); }

    int particleCount() const { return emitter_.particleCount(); }
    int getParticles(std::vector<Particle>& out) const { return emitter_.getParticles(out); }
    void setParticles(const std::vector<Particle>& in, int count) { emitter_.setParticles(in, count); }

    // Advances the simulation (the pipeline calls it once a frame).
    void simulate(float dt);
    const ParticleEmitter& emitter() const { return emitter_; }

    void serialize(FieldArchive& ar) override;

protected:
    void onCreate() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    ParticleEmitter emitter_;
    bool onDemand_ = false;
};

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer& o) : Renderer(o) {}

    Bounds bounds() const override;
    void collect(const RenderContext& context, std::vector<DrawItem>& out) override;

private:
    std::shared_ptr<Mesh> quads_ = std::make_shared<Mesh>();
};

} // namespace engine
