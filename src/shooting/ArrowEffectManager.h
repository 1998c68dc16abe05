#pragma once
// The effects of a flying arrow (its trail), as the shooter starts them. The
// arrows layer completes the effects; this base has none to play.

#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

enum class ArrowState : int32_t { fly = 0, hit = 1 };

class ArrowEffectManager {
public:
    virtual ~ArrowEffectManager() = default;
    // Loads and prepares the effects once.
    virtual void preLoadWhenArrowOK() {}
    // Plays the effect of `state` on `parent`, aimed by `offset`.
    virtual void playArrowFx(ArrowState state, engine::GameObject* parent, glm::vec3 offset) {
        (void)state;
        (void)parent;
        (void)offset;
    }
    virtual void ClearAll() {}
};
