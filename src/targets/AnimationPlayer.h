#pragma once
// The base of a target's own reactions (a fruit that bursts, a body that
// explodes into parts): the target routes its animation states here first.
// The float answers are reaction lengths in seconds; 0 lets the target play
// its own clip for that state. The bool answers tell whether the player
// handled a stop, pause or resume itself.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "src/targets/TargetEnums.h"

class TargetObject;

class AnimationPlayer : public engine::Component {
public:
    // The target that adopted this player (from its shape data); empty for a
    // player found another way.
    std::weak_ptr<TargetObject> targetObj;

    virtual bool StopAnimation() { return false; }
    virtual bool PauseAnimation() { return false; }
    virtual bool ResumeAnimation() { return false; }
    virtual float idle() { return 0.0f; }
    virtual float reaction() { return 0.0f; }
    virtual float hit(const engine::vec3& /*hitPos*/, const engine::vec3& /*hitDir*/) { return 0.0f; }
    virtual float death(const engine::vec3& /*hitPos*/, const engine::vec3& /*hitDir*/) { return 0.0f; }
    virtual float explorsion() { return 0.0f; }

    // Calls the operation of `anim`; `wait` and values outside the states call nothing and answer 0.
    float PlayAnimation(TargetObjAniState anim, const engine::vec3& hitPos, const engine::vec3& hitDir);
};
