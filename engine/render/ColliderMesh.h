#pragma once
// The triangles a mesh collider given no mesh of its own takes from its
// object: the object's MeshFilter mesh, or its skinned renderer's mesh; an
// object with neither joins the meshes of the MeshFilters below it, in its
// own local space (a model built of several parts). Plug it into the physics
// world with Physics::meshFinder(engine::render::colliderMeshOf).

#include <memory>

namespace engine {
class GameObject;
namespace physics {
struct CollisionMesh;
}
} // namespace engine

namespace engine::render {

// None when the object and its descendants carry no mesh.
std::shared_ptr<physics::CollisionMesh> colliderMeshOf(const GameObject& object);

} // namespace engine::render
