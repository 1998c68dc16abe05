#pragma once
// A mesh described as parts merged into one glTF mesh with vertex colours,
// written with embedded buffers. Same recipe, same bytes.
//
// Recipe (JSON; metres, the game's axes: x right, y up, z forward):
//   { "parts": [ { "type": "box", "size": [1, 2, 1], "color": "#8a5a2b" }, ... ] }
// Optional for the whole mesh: "shade": { "light": [x, y, z] (the light's direction, default
// straight down), "ambient": 0.5 } bakes a light into the vertex colours, for unlit shaders.
// Every part may give:
//   "color"    a colour as in texture recipes (default white), multiplied into its vertices
//   "submesh"  which submesh (one material each) it joins (default 0; 0..15)
//   "at", "rotate" (degrees about x, y, z; applied z, then x, then y), "scale" (a number or [x, y, z])
// Part types:
//   "box"        "size": [x, y, z]; centred on its origin
//   "disc"       "radius", "segments" (24); in the xy plane, facing -z; "doubleSided"
//   "lathe"      "profile": [[radius, y], ...] turned about +y; "segments" (24), "smooth"
//                (shares normals along the profile; default false: a hard edge at each point)
//   "cylinder"   "radius", "radiusTop" (= radius), "height"; capped, standing on its origin
//   "sphere"     "radius", "segments" (24), "rings" (12)
//   "sweep"      "path": [[x, y, z], ...] smoothed through its points ("samples" per span, 8),
//                with "radius" and "sides" (8) or a closed "profile": [[x, y], ...];
//                "taper": [start, end] scales the section along the path; "caps" (true)
//   "heightfield" "size": [x, z], "cells": [nx, nz], centred on its origin;
//                "hills": { "seed", "scale" (feature size, m), "octaves", "amplitude" (m) },
//                "flats": [ { "rect": [x0, z0, x1, z1], "height", "margin" (m, blended),
//                             "color", "stripes" (m, along z, alternately darkened) } ],
//                "colors": [[height, colour], ...] by height, "uvTile" (m a texture repeat, 4)
// Broken recipes throw std::invalid_argument naming the part and the fault.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace tools::assetgen {

// Vertex streams and triangles (clockwise seen from the front, as the game's
// meshes are) of one submesh.
struct MeshBuffers {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;

    std::uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv, glm::vec4 c);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void append(const MeshBuffers& other);
};

class MeshRecipe {
public:
    std::string name;
    std::vector<MeshBuffers> submeshes; // empty ones are left out of the file

    // "name" (optional) names the mesh; without it the loader names it after its file.
    static MeshRecipe fromJson(const nlohmann::json& j);

    // The glTF text (embedded buffers): one mesh, one primitive per submesh.
    std::string gltf() const;
};

} // namespace tools::assetgen
