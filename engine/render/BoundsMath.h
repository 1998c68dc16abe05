#pragma once
// Bounds helpers the renderer needs on top of engine/scene's Bounds.

#include <glm/mat4x4.hpp>

#include "engine/scene/Math.h"

namespace engine {

// The axis-aligned box around the eight corners of `b` moved by `m`.
Bounds transformBounds(const Bounds& b, const glm::mat4& m);
bool boundsIntersect(const Bounds& a, const Bounds& b);

} // namespace engine
