#pragma once
// A component of the shooting scene kept for scenes that name it: the
// shooting screen builds its scene itself, so loading asks nothing of it.

#include "engine/scene/Component.h"

class ShootSenceLoader : public engine::Behaviour {
public:
    ShootSenceLoader() = default;
    ShootSenceLoader(const ShootSenceLoader&) = default;

    void LoadShootSence() {}
};
