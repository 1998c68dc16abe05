/*
 * Implements the float maths, rotation, interpolation and box helpers as functions that hold no
 * shared state. Rotations are built from half-angle quaternions in double precision and rounded to
 * float at the end, which limits accumulated error. The rotation builders rely on normalized()
 * returning an exact zero vector for degenerate input, which they test for and answer with the
 * identity or a substitute axis. The clamped interpolations all pass t through clamp01().
 */
#include "engine/scene/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace mathf {
float sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float tan(float x) {
    return static_cast<float>(std::tan(static_cast<double>(x)));
}
float asin(float x) {
    return static_cast<float>(std::asin(static_cast<double>(x)));
}
float acos(float x) {
    return static_cast<float>(std::acos(static_cast<double>(x)));
}
float atan(float x) {
    return static_cast<float>(std::atan(static_cast<double>(x)));
}
float atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
float sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}
float pow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}
float exp(float x) {
    return static_cast<float>(std::exp(static_cast<double>(x)));
}
float log(float x) {
    return static_cast<float>(std::log(static_cast<double>(x)));
}
} // namespace mathf

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;

// Angle-axis in double precision, rounded once.
quat axisQuat(double degrees, double x, double y, double z) {
    // A quaternion holds half the rotation angle: 90 degrees about +z gives w = cos 45° and z =
    // sin 45°, both about 0.7071. The axis must already have unit length, since it is not
    // normalised here.
    const double h = degrees * kDeg2Rad * 0.5;
    const double s = std::sin(h);
    return quat(static_cast<float>(std::cos(h)), static_cast<float>(x * s), static_cast<float>(y * s),
                static_cast<float>(z * s));
}

float wrap360(double deg) {
    double d = std::fmod(deg, 360.0);
    if (d < 0.0)
        d += 360.0;
    float f = static_cast<float>(d);
    // A tiny negative angle such as -1e-12 becomes just under 360 in double but rounds to 360.0f,
    // which would break the [0, 360) range.
    return f >= 360.0f ? 0.0f : f;
}

} // namespace

quat quatFromEuler(float x, float y, float z) {
    // Ry · Rx · Rz: z applied first, then x, then y.
    return axisQuat(y, 0, 1, 0) * axisQuat(x, 1, 0, 0) * axisQuat(z, 0, 0, 1);
}

quat quatFromEuler(const vec3& d) {
    return quatFromEuler(d.x, d.y, d.z);
}

vec3 eulerFromQuat(const quat& qf) {
    // Rotation matrix of R = Ry(y)·Rx(x)·Rz(z):
    //   m12 (row 1, col 2) = -sin x
    //   m02 = cos x sin y,  m22 = cos x cos y
    //   m10 = cos x sin z,  m11 = cos x cos z
    const double w = qf.w, x = qf.x, y = qf.y, z = qf.z;
    const double n = w * w + x * x + y * y + z * z;
    if (n <= 0.0)
        return vec3(0.0f);
    // Dividing by the squared length makes the matrix terms right for a quaternion that is not of
    // unit length; the zero quaternion has already returned.
    const double s = 2.0 / n;
    const double m02 = s * (x * z + w * y);
    const double m12 = s * (y * z - w * x);
    const double m22 = 1.0 - s * (x * x + y * y);
    const double m10 = s * (x * y + w * z);
    const double m11 = 1.0 - s * (x * x + z * z);
    const double m00 = 1.0 - s * (y * y + z * z);
    const double m01 = s * (x * y - w * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const double sx = std::clamp(-m12, -1.0, 1.0);
    // asin yields only -90 to 90 degrees, so angles may come back as a different but equal triple:
    // (100, 0, 0) returns as about (80, 180, 180).
    double ex = std::asin(sx);
    double ey, ez;
    if (std::abs(sx) < 0.9999999) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: x = ±90°, only y ± z is defined; put it all in y.
        // With z = 0: m00 = cos y, m01 = sin x sin y.
        ez = 0.0;
        ey = std::atan2(sx > 0 ? m01 : -m01, m00);
    }
    const double r2d = 1.0 / kDeg2Rad;
    return {wrap360(ex * r2d), wrap360(ey * r2d), wrap360(ez * r2d)};
}

quat lookRotation(const vec3& forward, const vec3& up) {
    const vec3 f = normalized(forward);
    if (f == vec3(0.0f))
        return identityRotation;
    vec3 r = normalized(glm::cross(up, f));
    // Also reached when up is zero. The 0.9 test picks a substitute axis well away from f, so the
    // second cross product cannot vanish: for f = +y it uses +z and gets r = -x.
    if (r == vec3(0.0f)) {
        // Up parallel to forward: any perpendicular will do; keep it stable.
        r = normalized(glm::cross(std::abs(f.y) < 0.9f ? axis::up : axis::forward, f));
    }
    const vec3 u = glm::cross(f, r);
    mat3 m(r, u, f); // columns: the images of +x, +y, +z
    return glm::normalize(glm::quat_cast(m));
}

quat fromToRotation(const vec3& from, const vec3& to) {
    const vec3 a = normalized(from), b = normalized(to);
    if (a == vec3(0.0f) || b == vec3(0.0f))
        return identityRotation;
    const float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-6f)
        return identityRotation;
    // For opposite vectors the cross product vanishes and gives no axis, so any perpendicular to a
    // serves for the half turn. If a itself lies along x, the first choice is near zero and up is
    // used instead.
    if (d <= -1.0f + 1e-6f) {
        vec3 ax = glm::cross(axis::right, a);
        if (glm::length(ax) < 1e-5f)
            ax = glm::cross(axis::up, a);
        return angleAxis(180.0f, ax);
    }
    const vec3 c = glm::cross(a, b);
    // (1 + cos t, sin t · axis) is a multiple of the half-angle quaternion, so normalising it
    // avoids any trigonometry. From +x to +y, d = 0 and c = +z, giving (1, 0, 0, 1) / √2, a 90°
    // turn about z.
    return glm::normalize(quat(1.0f + d, c.x, c.y, c.z));
}

quat angleAxis(float degrees, const vec3& ax) {
    const vec3 n = normalized(ax);
    if (n == vec3(0.0f))
        return identityRotation;
    return axisQuat(degrees, n.x, n.y, n.z);
}

float angleBetween(const quat& a, const quat& b) {
    // The relative rotation conj(a)·b in double; its angle from atan2 stays
    // precise for nearly equal rotations, where acos of the dot would not.
    const double aw = a.w, ax = -a.x, ay = -a.y, az = -a.z;
    const double w = aw * b.w - ax * b.x - ay * b.y - az * b.z;
    const double x = aw * b.x + ax * b.w + ay * b.z - az * b.y;
    const double y = aw * b.y - ax * b.z + ay * b.w + az * b.x;
    const double z = aw * b.z + ax * b.y - ay * b.x + az * b.w;
    const double v = std::sqrt(x * x + y * y + z * z);
    // q and -q are the same rotation, so abs(w) picks the shorter angle and the result stays
    // within 0 to 180.
    return static_cast<float>(2.0 * std::atan2(v, std::abs(w)) / kDeg2Rad);
}

vec2 normalized(const vec2& v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : vec2(0.0f);
}
vec3 normalized(const vec3& v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : vec3(0.0f);
}

float clamp(float v, float lo, float hi) {
    // A NaN fails both comparisons and is returned unchanged, also through clamp01().
    return v < lo ? lo : (v > hi ? hi : v);
}
int clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}
vec3 clampLength(const vec3& v, float maxLength) {
    const float l = glm::length(v);
    // The l > 0 test prevents a division by zero when v is zero and maxLength is negative.
    return l > maxLength && l > 0.0f ? v * (maxLength / l) : v;
}

float lerpUnclamped(float a, float b, float t) {
    // A t outside 0 to 1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    return a + (b - a) * t;
}
vec3 lerpUnclamped(const vec3& a, const vec3& b, float t) {
    return a + (b - a) * t;
}
float lerp(float a, float b, float t) {
    return lerpUnclamped(a, b, clamp01(t));
}
vec2 lerp(const vec2& a, const vec2& b, float t) {
    return a + (b - a) * clamp01(t);
}
vec3 lerp(const vec3& a, const vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}
vec4 lerp(const vec4& a, const vec4& b, float t) {
    return a + (b - a) * clamp01(t);
}
quat slerp(const quat& a, const quat& b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

float inverseLerp(float a, float b, float v) {
    if (a == b)
        return 0.0f;
    return clamp01((v - a) / (b - a));
}

bool approximately(float a, float b) {
    // The tolerance is relative, so 0 and 1e-6 are not approximately equal. The subnormal floor
    // keeps it above zero, without which 0 and 0 would fail the strict comparison.
    const float tol =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tol;
}

float deltaAngle(float current, float target) {
    // fmod leaves a value strictly between -360 and 360, so one correction is enough. From 350 to
    // 10 the difference is -340, which becomes 20; exactly -180 becomes 180.
    double d = std::fmod(static_cast<double>(target) - current, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d <= -180.0)
        d += 360.0;
    return static_cast<float>(d);
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot: from 0 to 10 in steps of 3 the values are 3,
    // 6, 9, 10.
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

vec3 moveTowards(const vec3& current, const vec3& target, float maxDelta) {
    const vec3 d = target - current;
    const float l = glm::length(d);
    // The zero-length test guards the division below when maxDelta is negative.
    if (l <= maxDelta || l == 0.0f)
        return target;
    return current + d / l * maxDelta;
}

float distance(const vec3& a, const vec3& b) {
    return glm::distance(a, b);
}
float length(const vec3& v) {
    return glm::length(v);
}
float dot(const vec3& a, const vec3& b) {
    return glm::dot(a, b);
}
vec3 cross(const vec3& a, const vec3& b) {
    return glm::cross(a, b);
}
vec3 rotate(const quat& q, const vec3& v) {
    return q * v;
}

bool Bounds::contains(const vec3& p) const {
    const vec3 lo = min(), hi = max();
    // Faces count as inside, so a box of zero size still contains its centre.
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// A default box is a point at the origin, so growing one always keeps the origin inside. To bound
// a set of points, start from the first point instead.
void Bounds::encapsulate(const vec3& p) {
    *this = fromMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::encapsulate(const Bounds& o) {
    *this = fromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max()));
}

Bounds Bounds::fromMinMax(const vec3& lo, const vec3& hi) {
    // The corners are not sorted, so lo must not exceed hi on any axis or the size turns negative.
    // Corners (0, 0, 0) and (2, 4, 6) give centre (1, 2, 3) and size (2, 4, 6).
    return {(lo + hi) * 0.5f, hi - lo};
}

} // namespace engine
