/*
 * Steps a particle emitter by hand with fixed time slices and checks how many particles live and
 * where they are. Each test starts from the same short, non-looping setup and changes only the
 * settings it needs. Particles come from the rate, from bursts or from emit(), and age and move in
 * simulate(). The last test turns particles and point lists into quads.
 */
#include <gtest/gtest.h>

#include "engine/render/DynamicGeometry.h"
#include "engine/render/ParticleEmitter.h"

using namespace engine;

namespace {

// A point shape, one second of emission and one second of life keep the expected counts easy to
// work out.
ParticleEmitter makeEmitter() {
    ParticleEmitter e(7);
    e.settings.startLifetime = 1.0f;
    e.settings.startSpeed = 2.0f;
    e.settings.rateOverTime = 10.0f;
    e.settings.duration = 1.0f;
    e.settings.loop = false;
    e.settings.shape = EmitterShape::Point;
    return e;
}

TEST(ParticleEmitter, EmitsAtItsRateAndStopsAfterANonLoopingDuration) {
    ParticleEmitter e = makeEmitter();
    e.play();
    // 51 steps of 0.02 s make 1.02 s, so emission has ended with about 10 particles at a rate of
    // 10 per second. The emitter stays alive until the last one dies, and 60 more steps (1.2 s)
    // outlast the lifetime of 1 s.
    for (int i = 0; i < 51; ++i)
        e.simulate(0.02f, glm::mat4(1.0f)); // just past one second
    EXPECT_NEAR(e.particleCount(), 10, 1);
    EXPECT_FALSE(e.isEmitting());
    EXPECT_TRUE(e.isAlive());
    for (int i = 0; i < 60; ++i)
        e.simulate(0.02f, glm::mat4(1.0f));
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.isAlive());
}

TEST(ParticleEmitter, StopHaltsEmissionButLetsParticlesFinish) {
    ParticleEmitter e = makeEmitter();
    // Looping rules out the duration as the reason emission ends, so only stop() can end it.
    // Passing true also removes the live particles at once.
    e.settings.loop = true;
    e.play();
    for (int i = 0; i < 25; ++i)
        e.simulate(0.02f, glm::mat4(1.0f));
    const int live = e.particleCount();
    ASSERT_GT(live, 0);
    e.stop();
    e.simulate(0.02f, glm::mat4(1.0f));
    EXPECT_LE(e.particleCount(), live);
    EXPECT_GT(e.particleCount(), 0);
    e.stop(true);
    EXPECT_EQ(e.particleCount(), 0);
}

TEST(ParticleEmitter, BurstsFireOncePerPass) {
    ParticleEmitter e = makeEmitter();
    e.settings.rateOverTime = 0.0f;
    e.settings.loop = true;
    // The long lifetime keeps the first burst alive, so the count simply adds up: 30 up to 0.9 s,
    // then 60 once the step to 1.05 s crosses the 1 s duration.
    e.settings.startLifetime = 100.0f;
    e.settings.bursts = {{0.0f, 30}};
    e.play();
    e.simulate(0.1f, glm::mat4(1.0f));
    EXPECT_EQ(e.particleCount(), 30);
    for (int i = 0; i < 8; ++i)
        e.simulate(0.1f, glm::mat4(1.0f));
    EXPECT_EQ(e.particleCount(), 30); // 0.9 s into the first pass
    e.simulate(0.15f, glm::mat4(1.0f));
    EXPECT_EQ(e.particleCount(), 60); // the second pass bursts again
}

TEST(ParticleEmitter, LiveParticlesCanBeReadChangedAndGivenBack) {
    ParticleEmitter e = makeEmitter();
    e.settings.startLifetime = 10.0f;
    e.emit(5);
    std::vector<Particle> buffer;
    // The empty buffer grows to fit all five particles. After the rewrite, 4 units per second for
    // 0.5 s moves each one to x = 2.
    ASSERT_EQ(e.getParticles(buffer), 5);
    for (auto& p : buffer)
        p.velocity.x = 4.0f; // the wind effect's rewrite
    e.setParticles(buffer, 5);
    e.simulate(0.5f, glm::mat4(1.0f));
    for (const auto& p : e.particles())
        EXPECT_FLOAT_EQ(p.position.x, 2.0f);
    // A larger buffer keeps its size and only the count is filled.
    std::vector<Particle> big(50);
    EXPECT_EQ(e.getParticles(big), 5);
    EXPECT_EQ(big.size(), 50u);
    e.setParticles(big, 99); // a count beyond the buffer is clamped
    EXPECT_EQ(e.particleCount(), 50);
}

TEST(ParticleEmitter, OnDemandEmitCarriesTheEmitterVelocityInWorldSpace) {
    ParticleEmitter e = makeEmitter();
    // With no start speed, the only motion is what the emitter velocity adds: 3 units per second
    // for 1 s gives z = 3.
    e.settings.startSpeed = 0.0f;
    e.settings.simulationSpace = SimulationSpace::World;
    e.clear();
    e.emitterVelocity({0, 0, 3});
    e.emit(1, glm::mat4(1.0f));
    e.simulate(1.0f, glm::mat4(1.0f));
    ASSERT_EQ(e.particleCount(), 0); // lifetime 1 has run out
    // The first particle died on reaching its lifetime of 1 s, so the next one gets a longer life
    // and can be measured after the same step.
    e.settings.startLifetime = 5.0f;
    e.emit(1);
    e.simulate(1.0f, glm::mat4(1.0f));
    ASSERT_EQ(e.particleCount(), 1);
    EXPECT_FLOAT_EQ(e.particles()[0].position.z, 3.0f);
}

TEST(DynamicGeometry, BillboardsAndRibbonsHaveOneQuadPerParticleOrSegment) {
    ParticleEmitter e = makeEmitter();
    e.emit(3);
    Mesh m;
    geometry::billboards(e, glm::mat4(1.0f), {1, 0, 0}, {0, 1, 0}, m);
    EXPECT_EQ(m.positions.size(), 12u);
    EXPECT_EQ(m.indices.size(), 18u);
    EXPECT_TRUE(m.valid());

    const glm::vec3 pts[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const float widths[] = {0.1f, 0.075f, 0.05f};
    const Color cols[] = {colors::blue, {0.5f, 0, 0.5f, 1}, colors::red};
    geometry::ribbon(pts, widths, cols, {1, 0, -10}, m);
    // Three points make two segments of 6 indices each. The mesh is rewritten on each call, so the
    // single point below, which forms no segment, leaves it empty.
    EXPECT_EQ(m.indices.size(), 12u);
    EXPECT_NEAR(m.bounds.size.y, 0.1f, 1e-5f); // the widest end, across the view
    EXPECT_EQ(m.colors.front(), colors::blue);
    EXPECT_EQ(m.colors.back(), colors::red);
    geometry::ribbon(std::span(pts, 1), widths, cols, {0, 0, -10}, m);
    EXPECT_TRUE(m.indices.empty());
}

} // namespace
