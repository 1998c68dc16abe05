/*
 * Computes in closed form where a segment first enters a box or sphere, as a fraction of the
 * segment plus a world normal. The shape type picks one of two solvers, and each writes the output
 * only when it returns Hit.
 */
#include "engine/physics/PrimitiveRay.h"

#include <cmath>

namespace engine::physics {

namespace {

// Clips the segment against three pairs of faces in box space; the latest entry and the earliest
// exit bound the part inside.
RayRefine boxEntry(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
                   RayEntry& out) {
    const btTransform inv = pose.inverse();
    const btVector3 o = inv * from;
    const btVector3 d = inv.getBasis() * (to - from);
    const btVector3 h = box.getHalfExtentsWithMargin();
    btScalar tEnter = -BT_LARGE_FLOAT, tExit = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to these faces never crosses them, so it either misses or leaves the
        // interval as it is; this also avoids dividing by almost zero.
        if (std::abs(d[i]) < btScalar(1e-12)) {
            if (o[i] < -h[i] || o[i] > h[i]) return RayRefine::Miss;
            continue;
        }
        btScalar t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        btScalar s = -1;  // entering through the −h face
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            axis = i;
            sign = s;
        }
        tExit = std::min(tExit, t1);
    }
    // With half extent 1, going from x = -5 to 5 enters at 0.4 and leaves at 0.6, normal -x. An
    // entry at or below 0 means the start is inside, touching or past the box.
    if (axis < 0 || tEnter > tExit || tEnter <= 0 || tEnter > 1) return RayRefine::Miss;
    btVector3 n(0, 0, 0);
    n[axis] = sign;
    out.fraction = tEnter;
    out.normal = pose.getBasis() * n;
    return RayRefine::Hit;
}

RayRefine sphereEntry(const btSphereShape& sphere, const btTransform& pose, const btVector3& from,
                      const btVector3& to, RayEntry& out) {
    const btVector3 d = to - from;
    const btVector3 m = from - pose.getOrigin();
    const btScalar r = sphere.getRadius();
    const btScalar a = d.length2();
    const btScalar b = m.dot(d);
    const btScalar c = m.length2() - r * r;
    if (c <= 0 || a <= 0) return RayRefine::Miss;  // starts inside (or on) the sphere
    const btScalar disc = b * b - a * c;
    // From outside, b >= 0 means the segment is not approaching the centre.
    if (disc < 0 || b >= 0) return RayRefine::Miss;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t <= 0 || t > 1) return RayRefine::Miss;
    out.fraction = t;
    out.normal = (m + d * t) / r;
    return RayRefine::Hit;
}

}  // namespace

RayRefine refinePrimitiveRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                             const btVector3& to, RayEntry& out) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: return boxEntry(static_cast<const btBoxShape&>(shape), pose, from, to, out);
        case SPHERE_SHAPE_PROXYTYPE:
            return sphereEntry(static_cast<const btSphereShape&>(shape), pose, from, to, out);
        default: return RayRefine::NotPrimitive;
    }
}

}  // namespace engine::physics
