#pragma once
// The collider kinds: box, sphere, capsule and mesh.

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

class BoxCollider : public Collider {
public:
    // Full edge lengths in the object's local space.
    const vec3& size() const { return size_; }
    void size(const vec3& s);
    physics::ShapeDesc shapeDesc() const override;
    void serialize(FieldArchive& ar) override;

private:
    vec3 size_{1.0f};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void radius(float r);
    physics::ShapeDesc shapeDesc() const override;
    void serialize(FieldArchive& ar) override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void radius(float r);
    // The whole length along the axis, caps included.
    float height() const { return height_; }
    void height(float h);
    // The axis: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void direction(int axis);
    physics::ShapeDesc shapeDesc() const override;
    void serialize(FieldArchive& ar) override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

class MeshCollider : public Collider {
public:
    const std::shared_ptr<physics::CollisionMesh>& sharedMesh() const { return mesh_; }
    void sharedMesh(std::shared_ptr<physics::CollisionMesh> m);
    // Convex: the hull of the mesh stands in for it (needed on a dynamic body).
    bool convex() const { return convex_; }
    void convex(bool on);
    // Inflated: a thin skin around the hull.
    bool inflateMesh() const { return inflate_; }
    void inflateMesh(bool on);
    physics::ShapeDesc shapeDesc() const override;
    void serialize(FieldArchive& ar) override;
    void onCreate() override;

private:
    std::shared_ptr<physics::CollisionMesh> mesh_;
    bool convex_ = false;
    bool inflate_ = false;
};

}  // namespace engine
