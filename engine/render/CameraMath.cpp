/*
 * Describes one projection in two ways: as matrices for drawing and culling, and as direct
 * arithmetic in the camera's local space for converting points. The point conversions all go
 * through halfSize, and screenToWorld undoes worldToScreen for points in front of the camera. A
 * change to the lens arithmetic must be made in both ways, or picked points drift from the drawn
 * picture.
 */
#include "engine/render/CameraMath.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Frustum Frustum::fromMatrix(const glm::mat4& m) {
    Frustum f;
    // GLM indexes by column first, so the rows are gathered by hand. A point is inside clip space
    // when -w <= x <= w, and likewise for y and z; each bound becomes one plane: left, right,
    // bottom, top, near, far.
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]}, row1{m[0][1], m[1][1], m[2][1], m[3][1]},
        row2{m[0][2], m[1][2], m[2][2], m[3][2]}, row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    f.planes[0] = row3 + row0;
    f.planes[1] = row3 - row0;
    f.planes[2] = row3 + row1;
    f.planes[3] = row3 - row1;
    f.planes[4] = row3 + row2;
    f.planes[5] = row3 - row2;
    return f;
}

bool Frustum::intersects(const glm::vec3& c, const glm::vec3& e) const {
    for (const glm::vec4& p : planes) {
        // The box's reach along the plane's normal. The planes are not normalised, which does no
        // harm as both sides of the test scale alike. With plane (1, 0, 0, 5), centre x -6 and
        // extent 2, the distance is -1 and the reach 2, so the box is kept.
        const float r = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -r)
            return false;
    }
    return true;
}

} // namespace engine

namespace engine::cameramath {

namespace {

// Half the view's width and height at `depth` along the forward axis.
glm::vec2 halfSize(const Lens& lens, float depth) {
    // At 60 degrees and depth 10 the half height is 10 * tan(30°), about 5.77; an orthographic
    // view is equally large at every depth.
    const float h =
        lens.orthographic ? lens.orthographicSize : depth * std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    return {h * lens.aspect, h};
}

} // namespace

glm::mat4 projection(const Lens& lens) {
    const float aspect = lens.aspect > 0.0f ? lens.aspect : 1.0f;
    if (lens.orthographic) {
        const float h = lens.orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, lens.nearClip, lens.farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearClip, lens.farClip);
}

glm::mat4 view(const Pose& pose) {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
    return glm::inverse(world);
}

glm::vec3 screenToWorld(const Pose& pose, const Lens& lens, const PixelRect& rect, float x, float y,
                        float depth) {
    // An empty rectangle counts as one pixel here to avoid dividing by zero.
    const float w = rect.width > 0 ? rect.width : 1.0f, h = rect.height > 0 ? rect.height : 1.0f;
    const float nx = (x - rect.x) / w * 2.0f - 1.0f;
    const float ny = (y - rect.y) / h * 2.0f - 1.0f;
    const glm::vec2 half = halfSize(lens, depth);
    const glm::vec3 local{nx * half.x, ny * half.y, depth};
    return pose.position + pose.rotation * local;
}

glm::vec3 worldToViewport(const Pose& pose, const Lens& lens, const glm::vec3& world) {
    const glm::vec3 local = glm::inverse(pose.rotation) * (world - pose.position);
    // Behind the camera the depth is negative, and in perspective so is the half size, which
    // mirrors the point; callers have to check that z is positive before using x and y. At depth 0
    // the guards below put the point at the viewport's centre, 0.5.
    const glm::vec2 half = halfSize(lens, local.z);
    const float vx = half.x != 0.0f ? local.x / half.x : 0.0f;
    const float vy = half.y != 0.0f ? local.y / half.y : 0.0f;
    return {(vx + 1.0f) * 0.5f, (vy + 1.0f) * 0.5f, local.z};
}

glm::vec3 worldToScreen(const Pose& pose, const Lens& lens, const PixelRect& rect, const glm::vec3& world) {
    const glm::vec3 v = worldToViewport(pose, lens, world);
    return {rect.x + v.x * rect.width, rect.y + v.y * rect.height, v.z};
}

} // namespace engine::cameramath
