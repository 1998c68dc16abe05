// Dynamic bodies in the plain world: gravity in fixed steps, force modes,
// explosion force, and contacts that begin.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PlainShapes.h"
#include "engine/physics/DynamicBody.h"

namespace engine::physics {
namespace {

using testing::PlainCollider;

// Fifty of these make one second. The expected values below assume that world.step(kStep) performs
// exactly one fixed step.
constexpr float kStep = 0.02f;

// A sphere body of radius 0.5 on a plain link, added to the world.
class BodyFixture : public ::testing::Test {
protected:
    // The least a collider link needs here: a layer. It is a fixture member because the body's
    // child keeps its address.
    struct Link : ColliderLink {
        int physicsLayer() const override { return 0; }
    };

    // The fixture holds one shape and one body, and a second call replaces both. A body made
    // earlier must therefore be taken out of the world first, or the world would still refer to a
    // destroyed one.
    DynamicBody& makeBody(float mass, const glm::vec3& at) {
        shape_ = ShapeBuilder::build(testing::sphere(0.5f), glm::vec3(1.0f), true);
        BodyChild child{shape_.shape.get(), btTransform::getIdentity(), &link_};
        body_ = std::make_unique<DynamicBody>(mass, toBt(at, glm::quat(1, 0, 0, 0)), std::span(&child, 1), nullptr);
        world.addBody(*body_);
        return *body_;
    }
    void TearDown() override {
        // The body must leave the world before body_ is destroyed. The check covers tests that
        // made no body or have already reset it.
        if (body_) world.removeBody(*body_);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(kStep);
    }

    PhysicsWorld world;
    Link link_;
    BuiltShape shape_;
    std::unique_ptr<DynamicBody> body_;
};

TEST_F(BodyFixture, FallsUnderGravityInExactFixedSteps) {
    EXPECT_FLOAT_EQ(world.gravity().y, -9.81f);
    DynamicBody& b = makeBody(1.0f, {0, 10, 0});
    steps(50);
    // Semi-implicit Euler: y = 10 − g·dt²·n(n+1)/2, v = −g·dt·n.
    const double expected = 10.0 - 9.81 * 0.02 * 0.02 * 50 * 51 / 2;
    // With 50 steps the sum is 1275, so y = 10 − 9.81·0.0004·1275 ≈ 4.997. Exact free fall would
    // give 5.095, far outside the tolerance, so this pins down the integration method and not just
    // gravity.
    EXPECT_NEAR(b.position().y, expected, 1e-3);
    EXPECT_NEAR(b.velocity().y, -9.81f, 1e-3);
}

TEST_F(BodyFixture, GravityCanBeSwitchedOffAndOn) {
    DynamicBody& b = makeBody(3.0f, {0, 10, 0});
    b.useGravity(false, world.gravity());
    steps(10);
    EXPECT_FLOAT_EQ(b.position().y, 10.0f);
    b.useGravity(true, world.gravity());
    steps(1);
    // One step of gravity gives 0.1962 m/s. More would mean that the ten steps without gravity had
    // been stored up.
    EXPECT_NEAR(b.velocity().y, -9.81f * kStep, 1e-5);
}

// The modes differ in what scales the value: Force gives value·step/mass, Impulse gives
// value/mass, and Acceleration gives value·step. For example, 200 on mass 2 gives 2 m/s as a
// Force, and 5 on mass 4 gives 1.25 m/s as an Impulse.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    float value;
    float expectedDv;  // velocity change after one step
};

class ForceModeTest : public BodyFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepChangesVelocityAsTheModeSays) {
    const ForceCase& c = GetParam();
    DynamicBody& b = makeBody(c.mass, {0, 0, 0});
    b.useGravity(false, world.gravity());
    b.applyForce({0, 0, c.value}, c.mode);
    EXPECT_FLOAT_EQ(b.velocity().z, 0.0f);  // nothing acts before the step
    steps(1);
    EXPECT_NEAR(b.velocity().z, c.expectedDv, 1e-4);
    // A force that stayed on would have made the change four times as large by now.
    steps(3);  // asked for once: acts for one step only
    EXPECT_NEAR(b.velocity().z, c.expectedDv, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"BreakFruitForce", ForceMode::Force, 2.0f, 200.0f, 200.0f * kStep / 2.0f},
                      ForceCase{"FruitForce", ForceMode::Force, 1.5f, 300.0f, 300.0f * kStep / 1.5f},
                      ForceCase{"ArrowBounce", ForceMode::Force, 0.1f, 1000.0f, 1000.0f * kStep / 0.1f},
                      ForceCase{"Impulse", ForceMode::Impulse, 4.0f, 5.0f, 5.0f / 4.0f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 7.0f, 50.0f, 50.0f * kStep}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyFixture, TorqueModes) {
    DynamicBody& b = makeBody(2.0f, {0, 0, 0});
    b.useGravity(false, world.gravity());
    b.applyTorque({0, 50, 0}, ForceMode::Acceleration);
    steps(1);
    EXPECT_NEAR(b.angularVelocity().y, 50.0f * kStep, 1e-4);  // mass plays no part

    // Spin is set back to zero before each further case, otherwise the results would add up.
    b.angularVelocity({0, 0, 0});
    const float inertia = 0.4f * 2.0f * 0.25f;  // solid sphere, r = 0.5
    b.applyTorque({0, 0, 3}, ForceMode::Force);
    steps(1);
    // The inertia is 0.4·2·0.25 = 0.2, so a torque of 3 gives 3/0.2·0.02 = 0.3 rad/s.
    EXPECT_NEAR(b.angularVelocity().z, 3.0f / inertia * kStep, 1e-3);

    b.angularVelocity({0, 0, 0});
    b.applyLocalTorque({0, 0, 3}, ForceMode::Force);
    steps(1);
    // The earlier spins have turned the body slightly, so the local axis must be rotated into
    // world space before comparing.
    const glm::vec3 expected = b.rotation() * glm::vec3(0, 0, 3.0f / inertia * kStep);
    EXPECT_NEAR(b.angularVelocity().z, expected.z, 2e-3);
}

TEST_F(BodyFixture, ExplosionFallsOffWithDistance) {
    struct Case {
        glm::vec3 at;
        float radius;
        float expectedSpeed;  // mass 1, one step
    };
    const float f = 200.0f;
    // The force falls linearly to zero at the radius. At distance 1 of 3 the speed is
    // 200·(2/3)·0.02 ≈ 2.67, at distance 2 it is 1.33, and with radius 0 it is the full 4 even 50
    // m away.
    const Case cases[] = {
        {{1, 0, 0}, 3.0f, f * (1.0f - 1.0f / 3.0f) * kStep},
        {{0, 0, 2}, 3.0f, f * (1.0f - 2.0f / 3.0f) * kStep},
        {{0, 0, 3}, 3.0f, 0.0f},  // exactly at the radius: zero magnitude
        {{0, 0, 3.5f}, 3.0f, 0.0f},
        {{0, 0, 50}, 0.0f, f * kStep},  // radius 0: no fall-off
    };
    for (const Case& c : cases) {
        DynamicBody& b = makeBody(1.0f, c.at);
        b.useGravity(false, world.gravity());
        b.applyExplosion(f, {0, 0, 0}, c.radius, 0.0f, ForceMode::Force);
        steps(1);
        EXPECT_NEAR(glm::length(b.velocity()), c.expectedSpeed, 1e-3) << c.at.x << "," << c.at.z;
        // A zero velocity has no direction, and normalising it would not give a usable vector.
        if (c.expectedSpeed > 0) {
            const glm::vec3 dir = glm::normalize(b.velocity());
            EXPECT_NEAR(glm::dot(dir, glm::normalize(c.at)), 1.0f, 1e-4);
        }
        // Clears the way for the next makeBody. The reset also tells TearDown that there is
        // nothing left to remove.
        world.removeBody(b);
        body_.reset();
    }
}

TEST_F(BodyFixture, ExplosionUpwardsModifierLiftsTheDirection) {
    DynamicBody& b = makeBody(1.0f, {1, 0, 0});
    b.useGravity(false, world.gravity());
    b.applyExplosion(200.0f, {0, 0, 0}, 3.0f, 0.5f, ForceMode::Force);
    steps(1);
    const glm::vec3 v = b.velocity();
    // Pushed from (0, −0.5, 0): direction (1, 0.5, 0) normalised; magnitude by distance from the centre.
    EXPECT_NEAR(v.y / v.x, 0.5f, 1e-4);
    // The fall-off uses the distance 1 to the true centre, not the 1.118 to the lowered point, so
    // the speed stays at about 2.67.
    EXPECT_NEAR(glm::length(v), 200.0f * (2.0f / 3.0f) * kStep, 1e-3);
}

TEST_F(BodyFixture, ContactBeginsOnceWithTheVelocityBeforeImpact) {
    // One unit high and centred at −0.5, so its top is at y = 0 and the ball comes to rest at 0.5.
    PlainCollider ground{world, testing::box({20, 1, 20}), {0, -0.5f, 0}};
    DynamicBody& b = makeBody(1.0f, {0, 1.0f, 0});
    int begins = 0;
    float impactSpeed = 0.0f;
    for (int i = 0; i < 100; ++i) {
        world.step(kStep);
        // Read after every step, because the list holds the contacts begun in the latest step. If
        // older ones stayed in it, they would be counted again.
        for (const ContactBegin& c : world.contactBegins()) {
            EXPECT_FALSE(c.trigger);
            ++begins;
            // The body can be on either side of the pair, so its entry decides which velocity is
            // the right one.
            impactSpeed = std::abs(c.entryA == &b.entry() ? c.velocityA.y : c.velocityB.y);
        }
    }
    EXPECT_EQ(begins, 1);
    // Falling 0.5 m: about √(2·9.81·0.5) ≈ 3.1 m/s, not the resting speed after the contact.
    EXPECT_GT(impactSpeed, 2.5f);
    EXPECT_NEAR(b.position().y, 0.5f, 0.05f);  // rests on the ground
}

TEST_F(BodyFixture, TriggerBeginsOnceAndDoesNotSlowTheBody) {
    // The zone fills y from 4.5 to 5.5. In 60 steps the ball falls about 7.2 m, from 10 to 2.8, so
    // it enters and leaves completely.
    PlainCollider zone{world, testing::box({4, 1, 4}), {0, 5, 0}, glm::quat(1, 0, 0, 0), true};
    DynamicBody& b = makeBody(1.0f, {0, 10, 0});
    int begins = 0;
    for (int i = 0; i < 60; ++i) {
        world.step(kStep);
        for (const ContactBegin& c : world.contactBegins()) {
            EXPECT_TRUE(c.trigger);
            ++begins;
        }
    }
    EXPECT_EQ(begins, 1);
    EXPECT_NEAR(b.velocity().y, -9.81f * kStep * 60, 1e-3);
}

TEST_F(BodyFixture, StaticCollidersDoNotMeetEachOther) {
    // The boxes overlap from x = −0.5 to 1, and one is a trigger. Still no contact begins, because
    // neither belongs to a dynamic body.
    PlainCollider a{world, testing::box({2, 2, 2}), {0, 0, 0}};
    PlainCollider b{world, testing::box({2, 2, 2}), {0.5f, 0, 0}, glm::quat(1, 0, 0, 0), true};
    steps(2);
    EXPECT_TRUE(world.contactBegins().empty());
}

}  // namespace
}  // namespace engine::physics
