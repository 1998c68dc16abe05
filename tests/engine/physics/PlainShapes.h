#pragma once
// Colliders on plain Bullet objects, for testing the world without scene objects.

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ColliderLink.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/WorldEntry.h"

namespace engine::physics::testing {

class PlainCollider : public ColliderLink {
public:
    PlainCollider(PhysicsWorld& world, const ShapeDesc& desc, const glm::vec3& position,
                  const glm::quat& rotation = glm::quat(1, 0, 0, 0), bool trigger = false, int layer = 0)
        : world_(world), layer_(layer), built_(ShapeBuilder::build(desc, glm::vec3(1.0f), false)) {
        object_.setCollisionShape(built_.shape.get());
        object_.setWorldTransform(toBt(position + rotation * built_.offset, rotation));
        entry_.object = &object_;
        entry_.links = {this};
        entry_.trigger = trigger;
        world_.add(entry_);
    }
    ~PlainCollider() override { world_.remove(entry_); }
    PlainCollider(const PlainCollider&) = delete;
    PlainCollider& operator=(const PlainCollider&) = delete;

    int physicsLayer() const override { return layer_; }
    void layer(int l) { layer_ = l; }
    WorldEntry& entry() { return entry_; }

private:
    PhysicsWorld& world_;
    int layer_;
    BuiltShape built_;
    btCollisionObject object_;
    WorldEntry entry_;
};

inline ShapeDesc box(const glm::vec3& size) {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.size = size;
    return d;
}

inline ShapeDesc sphere(float radius) {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.radius = radius;
    return d;
}

// A unit quad in the x–y plane at z = 0 whose front faces −z (towards a viewer at negative z).
inline std::shared_ptr<CollisionMesh> quadFacingMinusZ() {
    auto m = std::make_shared<CollisionMesh>();
    m->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // (v1 − v0) × (v2 − v0) = (2,0,0) × (2,2,0) = (0,0,4): that is +z, so wind the other way.
    m->indices = {0, 2, 1, 0, 3, 2};
    return m;
}

// A closed cube of half edge h, outward-facing triangles.
inline std::shared_ptr<CollisionMesh> cubeMesh(float h) {
    auto m = std::make_shared<CollisionMesh>();
    for (int i = 0; i < 8; ++i)
        m->vertices.push_back({(i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h});
    // Each face as two triangles wound so the normal points out of the cube.
    const std::uint32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) m->indices.insert(m->indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    return m;
}

inline ShapeDesc mesh(std::shared_ptr<const CollisionMesh> m, bool convex = false) {
    ShapeDesc d;
    d.kind = ShapeKind::Mesh;
    d.mesh = std::move(m);
    d.convex = convex;
    return d;
}

}  // namespace engine::physics::testing
