/*
 * Checks the conversions between pixels, world points and clip space with lenses and poses whose
 * results can be worked out by hand. Pixels start at the bottom left, and the third screen
 * coordinate is the distance in front of the camera, not a normalised depth.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/CameraMath.h"

using namespace engine;

namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CameraMath, ScreenToWorldAtADepthUsesFovAndAspect) {
    Lens lens;
    lens.fieldOfView = 90.0f;
    lens.aspect = 2.0f;
    const PixelRect rect{0, 0, 200, 100};
    const Pose pose; // at the origin looking along +z
    expectNear(cameramath::screenToWorld(pose, lens, rect, 100, 50, 15), {0, 0, 15});
    // Bottom-left corner: tan(45) * 3.5 = 3.5 high, twice that wide.
    expectNear(cameramath::screenToWorld(pose, lens, rect, 0, 0, 3.5f), {-7, -3.5f, 3.5f});
    // At depth 1 and 90° the half height is 1, and the aspect of 2 doubles it across.
    expectNear(cameramath::screenToWorld(pose, lens, rect, 200, 100, 1), {2, 1, 1});
}

TEST(CameraMath, ScreenToWorldFollowsTheCameraPose) {
    Lens lens;
    lens.fieldOfView = 60.0f;
    lens.aspect = 1.5f;
    // Looking straight down from (0, -10, 0) as the touch-line overlay does.
    Pose pose{{0, -10, 0}, glm::quat(glm::radians(glm::vec3(90, 0, 0)))};
    const PixelRect rect{0, 0, 300, 200};
    // The 90° turn about x carries +z onto -y, so 15 units ahead of y = -10 is y = -25.
    expectNear(cameramath::screenToWorld(pose, lens, rect, 150, 100, 15), {0, -25, 0});
    const glm::vec3 p = cameramath::screenToWorld(pose, lens, rect, 40, 170, 15);
    const glm::vec3 back = cameramath::worldToScreen(pose, lens, rect, p);
    expectNear(back, {40, 170, 15}, 1e-3f);
}

TEST(CameraMath, OrthographicIgnoresDepthForTheSpread) {
    Lens lens;
    lens.orthographic = true;
    lens.orthographicSize = 4;
    lens.aspect = 1;
    const PixelRect rect{0, 0, 100, 100};
    // The orthographic size is the half height, so the corner stays at 4 and -4 whatever the
    // depth.
    expectNear(cameramath::screenToWorld({}, lens, rect, 100, 0, 20), {4, -4, 20});
}

TEST(CameraMath, ProjectionIsLeftHanded) {
    Lens lens;
    lens.nearClip = 1;
    lens.farClip = 100;
    const glm::mat4 vp = cameramath::projection(lens) * cameramath::view({});
    // Points in front have positive z, and clip depth runs from -1 at the near plane to 1 at the
    // far one.
    const glm::vec4 nearPoint = vp * glm::vec4(0, 0, 1, 1), farPoint = vp * glm::vec4(0, 0, 100, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-5f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-5f);
    const glm::vec4 right = vp * glm::vec4(1, 0, 5, 1);
    EXPECT_GT(right.x / right.w, 0.0f); // +x stays on the right
}

} // namespace
