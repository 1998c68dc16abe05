#pragma once
// Meshes from glTF 2.0 files (text or binary) and the built-in primitives.
//
// glTF: the file's first mesh, one submesh per triangle or line primitive,
// with positions, normals, the first uv set and vertex colours. glTF's
// right-handed coordinates are mirrored along x into our left-handed ones
// (so +z stays forward and the winding comes out clockwise), and v is
// flipped for bottom-up textures. Buffers are embedded (data URIs, .glb)
// or files next to the glTF in the same source; a buffer URI that leaves
// the source is refused. Images in the file are ignored: materials are ours.
//
// Primitives: "Primitives/<Kind>" with optional parameters after '?':
//   Box?size=1,2,1   Sphere?radius=0.5&segments=24&rings=16
//   Cylinder?radius=0.5&height=2&segments=24
//   Capsule?radius=0.5&height=2&segments=24&rings=8
//   Plane?width=10&depth=10&subdivisions=1     Quad?width=1&height=1
//   Disc?radius=0.5&segments=32 Ring?inner=0.25&outer=0.5&segments=32

#include <memory>
#include <string_view>

#include "engine/assets/AssetKinds.h"
#include "engine/render/Mesh.h"

namespace engine::loaders {

// nullptr with one log line naming the file when the file is not a usable glTF.
std::shared_ptr<Mesh> loadGltfMesh(const io::Bytes& bytes, const LoadContext& context);
// nullptr for a path outside "Primitives/"; nullptr and a log line for an
// unknown primitive or a bad parameter.
std::shared_ptr<Mesh> makePrimitive(std::string_view path);

} // namespace engine::loaders
