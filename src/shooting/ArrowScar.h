#pragma once
// The scar decal that each arrow carries at its head. It hides itself when
// it starts and is not shown by the game (showScar does nothing).

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class ArrowObject;

class ArrowScar : public engine::Behaviour {
public:
    ArrowScar() = default;
    ArrowScar(const ArrowScar&) = default;

    // Its own object, taken at start.
    engine::Ref<engine::GameObject> trans;

    void onStart() override;
    // Goes under the arrow's head node at local (0, 0, 0); nothing without an arrow.
    void addParent(ArrowObject* ao);
    void showScar(ArrowObject* ao, const glm::vec3& Normal);
};
