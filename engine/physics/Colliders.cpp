/*
 * Holds the dimensions of the box, sphere, capsule and mesh colliders and turns them into shape
 * descriptions. A setter stores its value and then calls shapeChanged, which informs the physics
 * if the collider is attached. Each shapeDesc starts from baseDesc, which fills in kind and
 * centre, and adds the fields of its own kind; serialize likewise handles the base fields first.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/Physics.h"
#include "engine/scene/FieldArchive.h"

namespace engine {

void BoxCollider::size(const vec3& s) {
    size_ = s;
    shapeChanged();
}

physics::ShapeDesc BoxCollider::shapeDesc() const {
    physics::ShapeDesc d = baseDesc(physics::ShapeKind::Box);
    d.size = size_;
    return d;
}

void BoxCollider::serialize(FieldArchive& ar) {
    Collider::serialize(ar);
    ar("size", size_);
}

void SphereCollider::radius(float r) {
    radius_ = r;
    shapeChanged();
}

physics::ShapeDesc SphereCollider::shapeDesc() const {
    physics::ShapeDesc d = baseDesc(physics::ShapeKind::Sphere);
    d.radius = radius_;
    return d;
}

void SphereCollider::serialize(FieldArchive& ar) {
    Collider::serialize(ar);
    ar("radius", radius_);
}

void CapsuleCollider::radius(float r) {
    radius_ = r;
    shapeChanged();
}

// The height includes both caps: the default radius 0.5 and height 2 leave a straight middle part
// of 1.
void CapsuleCollider::height(float h) {
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::direction(int axis) {
    direction_ = axis;
    shapeChanged();
}

physics::ShapeDesc CapsuleCollider::shapeDesc() const {
    physics::ShapeDesc d = baseDesc(physics::ShapeKind::Capsule);
    d.radius = radius_;
    d.height = height_;
    d.direction = direction_;
    return d;
}

void CapsuleCollider::serialize(FieldArchive& ar) {
    Collider::serialize(ar);
    ar("radius", radius_)("height", height_)("direction", direction_);
}

void MeshCollider::sharedMesh(std::shared_ptr<physics::CollisionMesh> m) {
    mesh_ = std::move(m);
    shapeChanged();
}

void MeshCollider::convex(bool on) {
    // An unchanged flag returns early, which spares an attached collider a needless update.
    if (convex_ == on) return;
    convex_ = on;
    shapeChanged();
}

void MeshCollider::inflateMesh(bool on) {
    if (inflate_ == on) return;
    inflate_ = on;
    shapeChanged();
}

physics::ShapeDesc MeshCollider::shapeDesc() const {
    physics::ShapeDesc d = baseDesc(physics::ShapeKind::Mesh);
    // The mesh is shared, not copied, and is null when none was set or found.
    d.mesh = mesh_;
    d.convex = convex_;
    d.inflate = inflate_;
    return d;
}

void MeshCollider::serialize(FieldArchive& ar) {
    Collider::serialize(ar);
    ar("mesh", mesh_)("convex", convex_)("inflateMesh", inflate_);
}

void MeshCollider::onCreate() {
    // Given no mesh, a mesh collider takes its object's own mesh, as the renderer's side finds it.
    if (mesh_) return;
    // Without a current Physics, or when it has no mesh finder, mesh_ simply stays null.
    Physics* p = Physics::currentOrNull();
    if (p != nullptr && p->meshFinder()) mesh_ = p->meshFinder()(gameObject());
}

}  // namespace engine
