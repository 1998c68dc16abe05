#pragma once
// Particle simulation: emission over time and in bursts, a start lifetime,
// speed, size and colour drawn between two constants, gravity, colour and size
// over lifetime, and live-particle access (read the live particles into a
// buffer, change them, give them back). The ParticleSystem component owns one
// and feeds it the frame time and its world matrix; the renderer draws the
// particles as camera-facing billboards.

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"

namespace engine {

// A value drawn uniformly between two constants (equal constants: that value).
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {} // NOLINT: a constant reads as a range of one value
    MinMax(float lo, float hi) : min(lo), max(hi) {}
    bool operator==(const MinMax&) const = default;
};

struct Particle {
    glm::vec3 position{0.0f}; // in world space, or emitter space for a local simulation
    glm::vec3 velocity{0.0f};
    float remainingLifetime = 0.0f;
    float startLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor{1.0f};
    float rotation = 0.0f; // degrees about the view axis
    std::uint32_t randomSeed = 0;
};

enum class SimulationSpace : std::uint8_t { Local, World };
enum class EmitterShape : std::uint8_t { Point, Sphere, Cone };

struct Burst {
    float time = 0.0f;
    int count = 0;
    template <typename Archive> void serialize(Archive& ar) { ar("time", time)("count", count); }
};

struct EmitterSettings {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMax startDelay{0.0f};
    MinMax startLifetime{5.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{1.0f};
    MinMax startRotation{0.0f};
    Color startColor{1.0f};
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    MinMax rateOverTime{10.0f};
    std::vector<Burst> bursts;
    EmitterShape shape = EmitterShape::Cone;
    float shapeAngle = 25.0f; // cone half-angle in degrees
    float shapeRadius = 1.0f; // cone base or sphere radius
    // Multiplied into the start colour and size from birth (0) to death (1).
    Color endColor{1.0f};
    float endSizeFactor = 1.0f;
};

class ParticleEmitter {
public:
    static constexpr float gravity = 9.81f;

    explicit ParticleEmitter(std::uint32_t seed = 1);

    EmitterSettings settings;

    // Starts (or restarts after a stop) emission from the start of the duration.
    void play();
    // Stops emitting; live particles finish their lives unless `clear` is set.
    void stop(bool clear = false);
    void pause() { paused_ = true; }
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !finished_; }
    bool isPaused() const { return paused_; }
    // Playing, or particles still alive.
    bool isAlive() const { return isEmitting() || !particles_.empty(); }
    float time() const { return time_; }

    // Emits `count` particles now, whatever the playing state (the on-demand use).
    void emit(int count, const glm::mat4& emitterWorld = glm::mat4(1.0f));
    // A velocity added to every particle emitted from now on (in world space).
    void emitterVelocity(const glm::vec3& v) { emitterVelocity_ = v; }
    const glm::vec3& emitterVelocity() const { return emitterVelocity_; }

    // Advances by `dt` seconds: ages and moves particles, emits what is due.
    void simulate(float dt, const glm::mat4& emitterWorld);

    int particleCount() const { return int(particles_.size()); }
    // Copies the live particles into `out` (resized to fit when smaller); returns the count.
    int getParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `count` of `in`.
    void setParticles(const std::vector<Particle>& in, int count);
    const std::vector<Particle>& particles() const { return particles_; }

    // Colour and size of a particle now, over its life.
    Color currentColor(const Particle& p) const;
    float currentSize(const Particle& p) const;

private:
    float draw(const MinMax& range);
    float unit();
    void emitOne(const glm::mat4& emitterWorld);
    void emitDue(float from, float to, float dt, const glm::mat4& emitterWorld);

    std::vector<Particle> particles_;
    std::uint32_t rng_;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float rateCarry_ = 0.0f;
    glm::vec3 emitterVelocity_{0.0f};
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;
};

} // namespace engine
