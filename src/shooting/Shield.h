#pragma once
// A shield placed in a field: an arrow that ends on it breaks it (the metal
// sound, the broken look shown when there is one, the shield hidden).

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class Shield : public engine::Behaviour {
public:
    Shield() = default;
    Shield(const Shield&) = default;

    // Shown when the shield breaks; optional.
    engine::Ref<engine::GameObject> goBroken;

    // The shield was hit at hitPos (unused).
    void HitShield(const glm::vec3& hitPos);

    void serialize(engine::FieldArchive& ar) override;
};
