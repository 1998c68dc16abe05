#pragma once
// The splitter: cuts a closed convex shape (a box or a sphere) by a seeded
// set of planes into convex pieces with capped faces. Each piece is written
// as its own glTF centred on its centre, and a template fragment places the
// pieces so that they fit back into the whole. The same recipe gives the
// same bytes.
//
// Recipe: { "name": "crate", "shape": "box", "size": [1, 1, 1],
//           (or "shape": "sphere", "radius": 0.5, "segments": 12)
//           "cuts": 3, "seed": 7, "folder": "Meshes/Pieces" }
// Output files: "<name>_<i>.gltf" for each piece and "<name>.pieces.json",
// the fragment, whose children name their meshes "<folder>/<name>_<i>".

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::assetgen {

using Vec3 = std::array<double, 3>;
using Polygon = std::vector<Vec3>; // counter-clockwise seen from outside
using Polyhedron = std::vector<Polygon>;

struct Plane {
    Vec3 normal;
    double offset; // points p with dot(normal, p) == offset
};

Polyhedron boxShape(const Vec3& size);
Polyhedron sphereShape(double radius, int segments);
// Cuts every piece by every plane in turn; pieces a plane misses stay whole.
std::vector<Polyhedron> splitConvex(const Polyhedron& whole, const std::vector<Plane>& planes);
// The enclosed volume (positive for outward faces).
double volume(const Polyhedron& p);
Vec3 centreOf(const Polyhedron& p);

// The files of a split recipe, by file name.
std::vector<std::pair<std::string, std::string>> splitFiles(const nlohmann::json& recipe);

} // namespace tools::assetgen
