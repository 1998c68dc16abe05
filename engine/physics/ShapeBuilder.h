#pragma once
// Builds the Bullet shape of one collider from its description and its
// object's scale.

#include <btBulletCollisionCommon.h>

#include <memory>

#include <glm/vec3.hpp>

#include "engine/physics/CollisionMesh.h"

namespace engine::physics {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};        // offset in the object's local space
    glm::vec3 size{1.0f};          // box: full edge lengths
    float radius = 0.5f;           // sphere, capsule
    float height = 2.0f;           // capsule: total length, caps included
    int direction = 1;             // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const CollisionMesh> mesh;
    bool convex = false;           // mesh: use its convex hull
    bool inflate = false;          // convex mesh: add a thin skin around the hull
};

// A built shape and the data it reads from.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::shared_ptr<const CollisionMesh> mesh;
    glm::vec3 offset{0.0f};  // the centre, scaled: where the shape sits in the object

    explicit operator bool() const { return shape != nullptr; }
};

class ShapeBuilder {
public:
    // The skin added around an inflated hull.
    static constexpr float kInflateSkin = 0.01f;

    // forceConvex: a dynamic body needs a convex shape, so a mesh becomes its hull.
    // A mesh collider without a mesh gives an empty result; so does an
    // unusable mesh, and `problem` then says why.
    static BuiltShape build(const ShapeDesc& desc, const glm::vec3& scale, bool forceConvex,
                            std::string* problem = nullptr);

private:
    static BuiltShape box(const ShapeDesc& d, const glm::vec3& s);
    static BuiltShape sphere(const ShapeDesc& d, const glm::vec3& s);
    static BuiltShape capsule(const ShapeDesc& d, const glm::vec3& s);
    static BuiltShape hull(const ShapeDesc& d, const glm::vec3& s);
    static BuiltShape triangleMesh(const ShapeDesc& d, const glm::vec3& s);
};

}  // namespace engine::physics
