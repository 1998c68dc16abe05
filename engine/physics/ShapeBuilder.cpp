/*
 * Turns a shape description and a scale into a Bullet shape together with the data it depends on.
 * build rejects numbers that are not finite and unusable meshes, hands the work to one builder per
 * kind, then adds the scaled centre as an offset. The builders get the scale without its signs, so
 * they work with non-negative factors.
 */
#include "engine/physics/ShapeBuilder.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Convert.h"

namespace engine::physics {

namespace {

// Bullet's usual margin, shrunk for small shapes so it never eats them.
btScalar marginFor(btScalar smallestHalfExtent) {
    // The cap takes over at a half extent of 0.2: 0.1 gives a margin of 0.02, while 0.5 gives 0.04
    // rather than 0.1.
    return std::min(btScalar(0.04), smallestHalfExtent * btScalar(0.2));
}

float maxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

bool allFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Hulls with more points than this are reduced before use: support mapping is linear in them.
constexpr std::size_t kHullReduceAbove = 64;

}  // namespace

// A failure returns an empty result. problem may be null, and it is written only when there is
// something to report, so a caller must clear it beforehand.
BuiltShape ShapeBuilder::build(const ShapeDesc& desc, const glm::vec3& scale, bool forceConvex,
                               std::string* problem) {
    const glm::vec3 s = glm::abs(scale);
    const bool finite = allFinite(s) && allFinite(desc.center) && allFinite(desc.size) &&
                        std::isfinite(desc.radius) && std::isfinite(desc.height);
    if (!finite) {
        // Bullet's broadphase cannot hold a shape with infinite or undefined extents.
        if (problem) *problem = "its size, centre or scale is not a finite number";
        return {};
    }
    BuiltShape out;
    switch (desc.kind) {
        case ShapeKind::Box: out = box(desc, s); break;
        case ShapeKind::Sphere: out = sphere(desc, s); break;
        case ShapeKind::Capsule: out = capsule(desc, s); break;
        case ShapeKind::Mesh: {
            if (!desc.mesh) return {};  // no mesh yet: nothing to report
            const std::string why = desc.mesh->problem();
            if (!why.empty()) {
                if (problem) *problem = why;
                return {};
            }
            // A triangle mesh is used only if neither the description nor the caller asks for a
            // convex shape.
            out = (desc.convex || forceConvex) ? hull(desc, s) : triangleMesh(desc, s);
            break;
        }
    }
    // Uses the signed scale, unlike the sizes: a centre at x = 2 under scale -3 moves to -6, while
    // the shape grows by 3.
    out.offset = desc.center * scale;
    return out;
}

BuiltShape ShapeBuilder::box(const ShapeDesc& d, const glm::vec3& s) {
    const btVector3 half = toBt(glm::abs(d.size) * s * 0.5f);
    auto shape = std::make_unique<btBoxShape>(half);
    // Bullet keeps a box's margin inside its half extents, so this does not change the outer size.
    shape->setMargin(marginFor(half[half.minAxis()]));
    BuiltShape out;
    out.shape = std::move(shape);
    return out;
}

BuiltShape ShapeBuilder::sphere(const ShapeDesc& d, const glm::vec3& s) {
    BuiltShape out;
    // A sphere cannot be stretched, so the largest factor wins: radius 0.5 under scale (1, 2, 3)
    // becomes 1.5.
    out.shape = std::make_unique<btSphereShape>(std::abs(d.radius) * std::max({s.x, s.y, s.z}));
    return out;
}

BuiltShape ShapeBuilder::capsule(const ShapeDesc& d, const glm::vec3& s) {
    const int axis = std::clamp(d.direction, 0, 2);
    // The radius follows the larger scale across the axis, the height the scale along it. On axis
    // 1, radius 0.5 and height 2 under scale (2, 3, 1) give r = 1, length 6 and 4 between the cap
    // centres.
    const float across = axis == 0 ? maxAbs(s.y, s.z) : axis == 1 ? maxAbs(s.x, s.z) : maxAbs(s.x, s.y);
    const float r = std::abs(d.radius) * across;
    const float length = std::abs(d.height) * s[axis];
    // A height shorter than both caps gives 0, which leaves a sphere of radius r.
    const float between = std::max(0.0f, length - 2.0f * r);  // Bullet measures between the cap centres
    BuiltShape out;
    if (axis == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, between);
    else if (axis == 1) out.shape = std::make_unique<btCapsuleShape>(r, between);
    else out.shape = std::make_unique<btCapsuleShapeZ>(r, between);
    return out;
}

BuiltShape ShapeBuilder::hull(const ShapeDesc& d, const glm::vec3& s) {
    const auto& vs = d.mesh->vertices;
    auto shape = std::make_unique<btConvexHullShape>(&vs.front().x, static_cast<int>(vs.size()),
                                                     static_cast<int>(sizeof(glm::vec3)));
    // Bullet's default margin would pad the hull outwards.
    shape->setMargin(0);
    if (vs.size() > kHullReduceAbove) {
        btShapeHull reducer(shape.get());
        // If the reduction fails, the full hull stays in use. The new shape copies its points, so
        // the reducer may go out of scope.
        if (reducer.buildHull(0)) {
            shape = std::make_unique<btConvexHullShape>(&reducer.getVertexPointer()->x(), reducer.numVertices(),
                                                        static_cast<int>(sizeof(btVector3)));
            shape->setMargin(0);
        }
    }
    // Scaling and the final margin come after the reduction, because a replaced shape would have
    // lost them.
    shape->setLocalScaling(toBt(s));
    if (d.inflate) shape->setMargin(kInflateSkin);
    BuiltShape out;
    out.shape = std::move(shape);
    out.mesh = d.mesh;
    return out;
}

// Bullet reads the index and vertex arrays in place, without copying them. They must stay put as
// long as the shape lives, so the result carries the mesh and the triangle array along with it.
BuiltShape ShapeBuilder::triangleMesh(const ShapeDesc& d, const glm::vec3& s) {
    BuiltShape out;
    out.mesh = d.mesh;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(d.mesh->triangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(d.mesh->indices.data());
    part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(std::uint32_t));
    part.m_numVertices = static_cast<int>(d.mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(d.mesh->vertices.data());
    part.m_vertexStride = static_cast<int>(sizeof(glm::vec3));
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    out.triangles = std::make_unique<btTriangleIndexVertexArray>();
    out.triangles->addIndexedMesh(part, PHY_INTEGER);
    // Must precede the shape's construction, which builds its bounding tree from the scaled
    // vertices.
    out.triangles->setScaling(toBt(s));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true, true);
    return out;
}

}  // namespace engine::physics
