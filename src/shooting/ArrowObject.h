#pragma once
// The component of one arrow of the match. Declared here so that the bow
// and the targets can hold the arrow nocked or stuck in them; its flight is
// added with the arrows.

#include "engine/scene/Component.h"

class ArrowObject : public engine::Behaviour {
public:
    ArrowObject() = default;
    ArrowObject(const ArrowObject&) = default;
};
