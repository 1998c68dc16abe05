#pragma once
// Clips everything below its object to its rectangle (a scissor rectangle
// on the screen: the screen bounds of the rectangle). Points outside do not
// reach the graphics below either. Masks nest: their rectangles intersect.

#include "engine/scene/Component.h"

namespace engine::ui {

class Mask : public Behaviour {};

} // namespace engine::ui
