#pragma once
// Geometry rebuilt every frame: particle billboards and the camera-facing
// ribbons of line and trail renderers. The output meshes are in world space.

#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleEmitter.h"

namespace engine::geometry {

// One quad per live particle, facing the viewer (right and up are the
// camera's world axes). `emitterWorld` places particles of a local simulation.
void billboards(const ParticleEmitter& emitter, const glm::mat4& emitterWorld, const glm::vec3& right,
                const glm::vec3& up, Mesh& out);

// A strip through the points, `widths[i]` wide at point i and coloured
// `colors[i]`, turned to face `viewer`. Fewer than two points give an empty mesh.
void ribbon(std::span<const glm::vec3> points, std::span<const float> widths, std::span<const Color> colors,
            const glm::vec3& viewer, Mesh& out);

} // namespace engine::geometry
