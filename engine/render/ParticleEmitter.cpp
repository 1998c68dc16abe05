/*
 * Spawns, ages and moves particles on the CPU. simulate() advances existing particles, then works
 * out which stretch of the emission cycle the step covers and passes it to emitDue(), which fires
 * bursts and the continuous rate through emitOne(). Stopping ends emission, but remaining
 * particles live on as long as simulate() is called. Random values come from one generator per
 * emitter, so the order of draws affects what each particle gets.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

// Zero is replaced because xorshift would stay at zero forever.
ParticleEmitter::ParticleEmitter(std::uint32_t seed) : rng_(seed ? seed : 1u) {}

float ParticleEmitter::unit() {
    // xorshift32: cheap, deterministic per emitter, good enough for looks.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1.
    return float(rng_ >> 8) / float(1u << 24);
}

float ParticleEmitter::draw(const MinMax& r) {
    // A fixed value consumes no random number, so widening a range shifts the sequence for later
    // draws.
    return r.min == r.max ? r.min : r.min + (r.max - r.min) * unit();
}

void ParticleEmitter::play() {
    // Resuming from pause keeps the time, the carry and the remaining delay; a fresh start resets
    // them.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && !finished_)
        return;
    playing_ = true;
    finished_ = false;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    delayLeft_ = draw(settings.startDelay);
}

void ParticleEmitter::stop(bool clearParticles) {
    playing_ = false;
    paused_ = false;
    finished_ = true;
    if (clearParticles)
        particles_.clear();
}

void ParticleEmitter::emitOne(const glm::mat4& world) {
    // At the limit new particles are dropped; older ones are not replaced.
    if (int(particles_.size()) >= settings.maxParticles)
        return;
    Particle p;
    glm::vec3 dir{0, 0, 1}, offset{0.0f};
    switch (settings.shape) {
    case EmitterShape::Point:
        break;
    case EmitterShape::Sphere: {
        // Uniform z plus a uniform angle spreads directions evenly over the sphere; the cube root
        // below does the same for positions within its volume.
        const float z = unit() * 2.0f - 1.0f, a = unit() * 2.0f * std::numbers::pi_v<float>;
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {r * std::cos(a), r * std::sin(a), z};
        offset = dir * (settings.shapeRadius * std::cbrt(unit()));
        break;
    }
    case EmitterShape::Cone: {
        // The square root spreads points evenly over the disc instead of crowding the centre. The
        // same disc point sets the tilt: with shapeAngle 45 the rim (t = 1) leaves at 45 degrees,
        // the centre straight along z.
        const float a = unit() * 2.0f * std::numbers::pi_v<float>, t = std::sqrt(unit());
        const glm::vec2 disc{std::cos(a) * t, std::sin(a) * t};
        offset = glm::vec3(disc * settings.shapeRadius, 0.0f);
        const float spread = std::tan(glm::radians(settings.shapeAngle));
        dir = glm::normalize(glm::vec3(disc * spread, 1.0f));
        break;
    }
    }
    // Kept above zero because currentColor() and currentSize() divide by it.
    p.startLifetime = std::max(draw(settings.startLifetime), 1e-4f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = draw(settings.startSize);
    p.startColor = settings.startColor;
    p.rotation = draw(settings.startRotation);
    p.randomSeed = rng_;
    const glm::vec3 speed = dir * draw(settings.startSpeed);
    if (settings.simulationSpace == SimulationSpace::World) {
        p.position = glm::vec3(world * glm::vec4(offset, 1.0f));
        p.velocity = glm::mat3(world) * speed + emitterVelocity_;
    } else {
        p.position = offset;
        // The emitter's velocity is in world space, so it is brought into local space before being
        // added.
        p.velocity = speed + glm::vec3(glm::inverse(glm::mat3(world)) * emitterVelocity_);
    }
    particles_.push_back(p);
}

void ParticleEmitter::emit(int count, const glm::mat4& world) {
    for (int i = 0; i < count; ++i)
        emitOne(world);
}

void ParticleEmitter::emitDue(float from, float to, float dt, const glm::mat4& world) {
    for (const Burst& b : settings.bursts)
        if (b.time >= from && b.time < to)
            emit(b.count, world);
    // Fractions carry over between steps: a rate of 10 with dt 0.016 adds 0.16 a step, so the
    // seventh step reaches about 1.12, emits one particle and keeps 0.12.
    rateCarry_ += draw(settings.rateOverTime) * dt;
    const int n = int(rateCarry_);
    rateCarry_ -= float(n);
    emit(n, world);
}

void ParticleEmitter::simulate(float dt, const glm::mat4& world) {
    if (paused_ || dt <= 0.0f)
        return;
    // Age and move first, so particles born this step start where they were emitted.
    const glm::vec3 g{0.0f, -gravity * settings.gravityModifier, 0.0f};
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!playing_ || finished_)
        return;
    float step = dt;
    // Only the part of the step left after the delay emits: a delay of 0.3 with dt 0.5 leaves 0.2.
    if (delayLeft_ > 0.0f) {
        const float used = std::min(delayLeft_, step);
        delayLeft_ -= used;
        step -= used;
        if (step <= 0.0f)
            return;
    }
    // The lower limit also ensures that the looping pass below makes progress when the duration is
    // zero.
    const float duration = std::max(settings.duration, 1e-3f);
    float from = time_, to = time_ + step;
    if (to >= duration && !settings.loop) {
        emitDue(from, duration + 1e-6f, duration - from, world);
        time_ = duration;
        finished_ = true;
        playing_ = false;
        return;
    }
    // With duration 2, time 1.5 and step 1, `to` is 2.5: this emits for 1.5 to 2, then the call
    // after the loop emits for 0 to 0.5. A step longer than several passes fires their bursts each
    // time.
    while (to >= duration) { // looping: emit to the end of this pass, start the next
        emitDue(from, duration, duration - from, world);
        to -= duration;
        from = 0.0f;
    }
    emitDue(from, to, to - from, world);
    time_ = to;
}

int ParticleEmitter::getParticles(std::vector<Particle>& out) const {
    // The buffer only grows, so entries past the returned count are leftovers.
    if (out.size() < particles_.size())
        out.resize(particles_.size());
    std::copy(particles_.begin(), particles_.end(), out.begin());
    return int(particles_.size());
}

void ParticleEmitter::setParticles(const std::vector<Particle>& in, int count) {
    count = std::clamp(count, 0, int(in.size()));
    particles_.assign(in.begin(), in.begin() + count);
}

Color ParticleEmitter::currentColor(const Particle& p) const {
    // t runs from 0 at birth to 1 at death. The end colour is a factor on the start colour: with
    // an end alpha of 0, half-way through life alpha is halved.
    const float t = 1.0f - std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
    return p.startColor * (colors::white + (settings.endColor - colors::white) * t);
}

float ParticleEmitter::currentSize(const Particle& p) const {
    const float t = 1.0f - std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
    // With start size 2 and end factor 0, the size is 1 at half life.
    return p.startSize * (1.0f + (settings.endSizeFactor - 1.0f) * t);
}

} // namespace engine
