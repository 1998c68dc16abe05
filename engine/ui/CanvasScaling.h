#pragma once
// The scale of a canvas that scales with the screen: the reference
// resolution is stretched to the screen, matching its width (match 0), its
// height (match 1) or a blend between them, taken in log space so that a
// screen twice as wide and half as high at match 0.5 keeps scale 1.

#include <glm/vec2.hpp>

namespace engine::ui {

float scaleWithScreen(glm::vec2 screenSize, glm::vec2 referenceResolution, float matchWidthOrHeight);

} // namespace engine::ui
