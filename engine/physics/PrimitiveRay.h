#pragma once
// Exact ray entry into boxes and spheres. Bullet's ray test against convex
// shapes is iterative and can be off by a centimetre over a long ray; hits on
// these two shapes are recomputed here in closed form.

#include <btBulletCollisionCommon.h>

namespace engine::physics {

struct RayEntry {
    btScalar fraction = 0;  // 0..1 along from→to
    btVector3 normal{0, 0, 0};
};

enum class RayRefine { NotPrimitive, Hit, Miss };

// For a box or sphere placed at `pose`: Hit with the entry point, or Miss when
// the segment does not enter it (it misses, or starts inside). Other shapes
// give NotPrimitive.
RayRefine refinePrimitiveRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                             const btVector3& to, RayEntry& out);

}  // namespace engine::physics
