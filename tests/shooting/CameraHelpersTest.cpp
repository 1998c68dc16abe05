// The camera helpers: the highest ground under a flight path, an orbiting
// camera, and an object that follows its parent without turning.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/shooting/CameraHelper.h"
#include "src/shooting/CameraOrbit.h"
#include "src/shooting/Follower.h"

namespace shootingtest {
namespace {

using engine::vec3;

class CameraHelpers : public ::testing::Test {
protected:
    // A box whose top is at `top`, centred on (x, z), `width` wide.
    void pillar(float x, float z, float top, float width = 0.2f) {
        engine::GameObject& o = engine::GameObject::create("pillar");
        o.transform().position({x, top - 0.5f, z});
        o.add<engine::BoxCollider>().size(vec3(width, 1.0f, width));
        engine::Physics::syncTransforms();
    }
    engine::World world;
    engine::Physics physics{world};
};

TEST_F(CameraHelpers, TheHighestGroundUnderAPath) {
    const float none = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(CameraHelper::GetMaxHeight(2.0f, {}), 0.0f);
    EXPECT_EQ(CameraHelper::GetMaxHeight(2.0f, {vec3(0, 10, 0)}), 0.0f);
    EXPECT_EQ(CameraHelper::GetMaxHeight(2.0f, {vec3(0, 10, 0), vec3(50, 10, 0)}), none);

    // A segment is sampled at 50 even steps from its second point back to
    // its first, the second point itself excluded: the pillar under the end
    // point is never seen, the one under the start is.
    pillar(50, 0, 5);
    pillar(0, 0, 3);
    pillar(24.5f, 0, 7); // between two samples
    EXPECT_FLOAT_EQ(CameraHelper::GetMaxHeight(0.3f, {vec3(0, 10, 0), vec3(50, 10, 0)}), 3.0f);
    EXPECT_FLOAT_EQ(CameraHelper::GetMaxHeight(0.3f, {vec3(50, 10, 0), vec3(0, 10, 0)}), 5.0f);

    // Three points or more: the curve through the first three, whose middle
    // passes over a wide block away from the straight line.
    pillar(25, 10, 6, 4.0f);
    const std::vector<vec3> curve{vec3(0, 20, 0), vec3(25, 20, 20), vec3(50, 20, 0), vec3(0, 0, 99)};
    EXPECT_FLOAT_EQ(CameraHelper::GetMaxHeight(1.0f, curve), 6.0f);
}

TEST_F(CameraHelpers, AnOrbitLooksAtItsTargetFromItsDistance) {
    engine::GameObject& target = engine::GameObject::create("target");
    target.transform().position({1, 0, 1});
    engine::GameObject& cam = engine::GameObject::create("cam");
    cam.transform().position({1, 0, -5});
    auto& orbit = cam.add<CameraOrbit>();
    orbit.Target = &target;
    orbit.RotationSpeed = 0.0f;
    for (int k = 0; k < 3; ++k) {
        world.step();
        const vec3 at = cam.transform().position();
        EXPECT_NEAR(at.x, 1.0f, 1e-4f);
        EXPECT_NEAR(at.z, -9.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(cam.transform().forward(), vec3(0, 0, 1)), 1.0f, 1e-5f);
    }
    orbit.RotationSpeed = 30.0f;
    world.step();
    const vec3 offset = cam.transform().position() - target.transform().position();
    EXPECT_NEAR(glm::length(offset), 10.0f, 1e-3f);
    EXPECT_NEAR(std::abs(std::atan2(offset.x, -offset.z)) * 180.0f / 3.14159265f, 30.0f, 1e-2f);
    EXPECT_NEAR(glm::dot(cam.transform().forward(), -offset / 10.0f), 1.0f, 1e-5f);
}

TEST_F(CameraHelpers, AFollowerKeepsItsWorldOffsetAndNeverTurns) {
    engine::GameObject& parent = engine::GameObject::create("parent");
    parent.transform().position({1, 2, 3});
    engine::GameObject& child = engine::GameObject::create("child", &parent);
    child.transform().localPosition({0, 0, 5});
    child.add<Follower>();
    world.step();
    parent.transform().eulerAngles({0, 90, 30});
    parent.transform().position({4, 0, 0});
    world.step();
    const vec3 at = child.transform().position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 5.0f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(child.transform().rotation(), engine::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

TEST_F(CameraHelpers, AFollowerWithoutAParentKeepsToTheOrigin) {
    engine::GameObject& lone = engine::GameObject::create("lone");
    lone.transform().position({2, 0, 0});
    lone.transform().eulerAngles({10, 20, 0});
    lone.add<Follower>();
    world.step();
    world.step();
    EXPECT_NEAR(glm::length(lone.transform().position() - vec3(2, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(lone.transform().eulerAngles()), 0.0f, 1e-3f);
}

} // namespace
} // namespace shootingtest
