#include "engine/render/CameraMath.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::cameramath {

namespace {

// Half the view's width and height at `depth` along the forward axis.
glm::vec2 halfSize(const Lens& lens, float depth) {
    const float h = lens.orthographic ? lens.orthographicSize
                                      : depth * std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    return {h * lens.aspect, h};
}

}  // namespace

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
    const float w = rect.width > 0 ? rect.width : 1.0f, h = rect.height > 0 ? rect.height : 1.0f;
    const float nx = (x - rect.x) / w * 2.0f - 1.0f;
    const float ny = (y - rect.y) / h * 2.0f - 1.0f;
    const glm::vec2 half = halfSize(lens, depth);
    const glm::vec3 local{nx * half.x, ny * half.y, depth};
    return pose.position + pose.rotation * local;
}

glm::vec3 worldToViewport(const Pose& pose, const Lens& lens, const glm::vec3& world) {
    const glm::vec3 local = glm::inverse(pose.rotation) * (world - pose.position);
    const glm::vec2 half = halfSize(lens, local.z);
    const float vx = half.x != 0.0f ? local.x / half.x : 0.0f;
    const float vy = half.y != 0.0f ? local.y / half.y : 0.0f;
    return {(vx + 1.0f) * 0.5f, (vy + 1.0f) * 0.5f, local.z};
}

glm::vec3 worldToScreen(const Pose& pose, const Lens& lens, const PixelRect& rect, const glm::vec3& world) {
    const glm::vec3 v = worldToViewport(pose, lens, world);
    return {rect.x + v.x * rect.width, rect.y + v.y * rect.height, v.z};
}

}  // namespace engine::cameramath
