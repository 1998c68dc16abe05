#pragma once
// The effects of a flying arrow: one trail object per arrow state, loaded on
// the first arrow, moved to the head of each arrow loosed and played there.
// One manager per shooter; its effect objects live until ClearAll.

#include <cstdint>
#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class DelayDisable;

enum class ArrowState : int32_t { fly = 0, hit = 1 };

class ArrowEffectManager {
public:
    static constexpr const char* kTrailPath = "Prefabs/Effect/Arrow_Effect_Trail";

    virtual ~ArrowEffectManager() = default;

    // The effect path of each state.
    std::map<ArrowState, std::string> arrowFxPath{{ArrowState::fly, kTrailPath},
                                                  {ArrowState::hit, kTrailPath}};
    // The effect made for each state (a missing effect has no entry).
    std::map<ArrowState, engine::Ref<DelayDisable>> arrowFxCached;
    bool isPreloadFinshed = false;

    // Loads and prepares the effects, on the first call only. A path that does
    // not load is logged once and leaves that state without an effect.
    virtual void preLoadWhenArrowOK();
    // Plays the effect of `state` on `parent`; the flight trail (fly) is then
    // turned to look at the world point -offset.
    virtual void playArrowFx(ArrowState state, engine::GameObject* parent, glm::vec3 offset);
    // Stops the effect of `state`, when there is one.
    virtual void stopArrowFx(ArrowState state);
    // Destroys the effect objects; the effects are not loaded again.
    virtual void ClearAll();

    // The effect of a state, or none.
    DelayDisable* effect(ArrowState state) const;
};
