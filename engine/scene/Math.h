#pragma once
// The engine's maths: GLM single-precision types and the conventions the game
// relies on. Axes are left-handed: +x right, +y up, +z forward; the horizontal
// plane is x-z. Rotations are quaternions, read and written as Euler angles in
// degrees applied in the order Ry(y)·Rx(x)·Rz(z) (z first, then x, then y):
// positive x pitches forward down, positive y yaws forward towards +x.
// The OpenGL conversion happens once, in the camera code.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

using vec2 = glm::vec2;
using vec3 = glm::vec3;
using vec4 = glm::vec4;
using quat = glm::quat;
using mat3 = glm::mat3;
using mat4 = glm::mat4;
// RGBA in 0..1.
using Color = glm::vec4;

namespace axis {
inline constexpr vec3 forward{0.0f, 0.0f, 1.0f};
inline constexpr vec3 back{0.0f, 0.0f, -1.0f};
inline constexpr vec3 up{0.0f, 1.0f, 0.0f};
inline constexpr vec3 down{0.0f, -1.0f, 0.0f};
inline constexpr vec3 right{1.0f, 0.0f, 0.0f};
inline constexpr vec3 left{-1.0f, 0.0f, 0.0f};
} // namespace axis

inline constexpr quat identityRotation{1.0f, 0.0f, 0.0f, 0.0f}; // (w, x, y, z)

// Float maths evaluated in double and rounded to float, so results do not
// depend on the float overloads of the C library.
namespace mathf {
float sin(float x);
float cos(float x);
float tan(float x);
float asin(float x);
float acos(float x);
float atan(float x);
float atan2(float y, float x);
float sqrt(float x);
float pow(float x, float y);
float exp(float x);
float log(float x);
inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg2rad = pi / 180.0f;
inline constexpr float rad2deg = 180.0f / pi;
} // namespace mathf

// Euler angles in degrees, order Ry·Rx·Rz.
quat quatFromEuler(float x, float y, float z);
quat quatFromEuler(const vec3& degrees);
// Each angle in [0, 360).
vec3 eulerFromQuat(const quat& q);

// Rotation that turns +z to `forward` and +y as close to `up` as possible
// (right = cross(up, forward)). A zero forward gives the identity; an up
// parallel to forward picks a stable perpendicular.
quat lookRotation(const vec3& forward, const vec3& up = axis::up);
// Shortest rotation turning `from` to `to`; identity when either is zero.
quat fromToRotation(const vec3& from, const vec3& to);
// Rotation of `degrees` about `axis` (normalised here; zero axis = identity).
// angleAxis(90, +z) maps +x to +y.
quat angleAxis(float degrees, const vec3& axis);
// Angle in degrees between two rotations.
float angleBetween(const quat& a, const quat& b);

// Unit vector, or zero when the length is at most 1e-5.
vec2 normalized(const vec2& v);
vec3 normalized(const vec3& v);

float clamp(float v, float lo, float hi);
int clamp(int v, int lo, int hi);
float clamp01(float v);
// `v` shortened to at most `maxLength`.
vec3 clampLength(const vec3& v, float maxLength);

// Linear interpolation with t clamped to [0, 1].
float lerp(float a, float b, float t);
vec2 lerp(const vec2& a, const vec2& b, float t);
vec3 lerp(const vec3& a, const vec3& b, float t);
vec4 lerp(const vec4& a, const vec4& b, float t);
float lerpUnclamped(float a, float b, float t);
vec3 lerpUnclamped(const vec3& a, const vec3& b, float t);
// Spherical interpolation of rotations, t clamped to [0, 1].
quat slerp(const quat& a, const quat& b, float t);
// clamp01((v - a) / (b - a)); 0 when a == b.
float inverseLerp(float a, float b, float v);
// |b - a| < max(1e-6 * max(|a|, |b|), 8 * smallest subnormal).
bool approximately(float a, float b);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float deltaAngle(float current, float target);
// `current` moved towards `target` by at most `maxDelta`.
float moveTowards(float current, float target, float maxDelta);
vec3 moveTowards(const vec3& current, const vec3& target, float maxDelta);

float distance(const vec3& a, const vec3& b);
float length(const vec3& v);
float dot(const vec3& a, const vec3& b);
vec3 cross(const vec3& a, const vec3& b);
// Rotates `v` by `q`.
vec3 rotate(const quat& q, const vec3& v);

// An axis-aligned box given by centre and size.
struct Bounds {
    vec3 center{0.0f};
    vec3 size{0.0f};

    vec3 extents() const { return size * 0.5f; }
    vec3 min() const { return center - extents(); }
    vec3 max() const { return center + extents(); }
    bool contains(const vec3& p) const;
    // Grows the box to hold `p` / `other`.
    void encapsulate(const vec3& p);
    void encapsulate(const Bounds& other);
    static Bounds fromMinMax(const vec3& lo, const vec3& hi);
    bool operator==(const Bounds&) const = default;
};

} // namespace engine
