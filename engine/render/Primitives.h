#pragma once
// The built-in primitive meshes. Every mesh is centred on the origin, has
// normals and uvs, and winds its triangles clockwise seen from outside.
//   box:      `size` along x, y, z
//   sphere:   UV sphere of `radius`
//   cylinder: axis y, `height` tall, with caps
//   capsule:  axis y, `height` tall overall (at least 2 * radius)
//   plane:    in the xz plane, facing +y
//   quad, disc, ring: in the xy plane, facing -z (towards a camera looking along +z)

#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace engine::primitives {

std::shared_ptr<Mesh> box(const glm::vec3& size = glm::vec3(1.0f));
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
std::shared_ptr<Mesh> plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);
std::shared_ptr<Mesh> disc(float radius = 0.5f, int segments = 32);
std::shared_ptr<Mesh> ring(float innerRadius = 0.25f, float outerRadius = 0.5f, int segments = 32);

} // namespace engine::primitives
