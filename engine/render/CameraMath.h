#pragma once
// Camera projection in the engine's left-handed world (+x right, +y up,
// +z forward): the camera looks along its local +z. Screen points are in
// pixels with the origin at the bottom-left of the camera's pixel rectangle.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct Lens {
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float aspect = 1.0f; // width / height
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height
};

// A camera pose: position and rotation only (scale never reaches the view).
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
};

struct PixelRect {
    float x = 0, y = 0, width = 1, height = 1;
};

// The six planes of a view-projection matrix, for culling by bounds.
struct Frustum {
    glm::vec4 planes[6]; // (normal, distance), normals pointing inwards
    static Frustum fromMatrix(const glm::mat4& viewProjection);
    // False only when the box lies wholly outside one plane.
    bool intersects(const glm::vec3& center, const glm::vec3& extents) const;
};

namespace cameramath {

// Left-handed projection into OpenGL clip space (depth -1..1).
glm::mat4 projection(const Lens& lens);
glm::mat4 view(const Pose& pose);

// The world point on the plane at `depth` along the camera's forward axis
// that shows at screen pixel (x, y).
glm::vec3 screenToWorld(const Pose& pose, const Lens& lens, const PixelRect& rect, float x, float y,
                        float depth);
// Screen pixel (x, y) of a world point and its depth along the forward axis (z).
glm::vec3 worldToScreen(const Pose& pose, const Lens& lens, const PixelRect& rect, const glm::vec3& world);
// Viewport point (0..1 over the rect) and depth.
glm::vec3 worldToViewport(const Pose& pose, const Lens& lens, const glm::vec3& world);

} // namespace cameramath
} // namespace engine
