/*
 * Routes a target's state to the virtual reaction that a derived player may override and hands its
 * length back; hit and death alone receive the hit position and direction.
 */
#include "src/targets/AnimationPlayer.h"

float AnimationPlayer::PlayAnimation(TargetObjAniState anim, const engine::vec3& hitPos,
                                     const engine::vec3& hitDir) {
    switch (anim) {
    case TargetObjAniState::idle:
        return idle();
    case TargetObjAniState::reaction:
        return reaction();
    case TargetObjAniState::hit:
        return hit(hitPos, hitDir);
    case TargetObjAniState::death:
        return death(hitPos, hitDir);
    case TargetObjAniState::explorsion:
        return explorsion();
    case TargetObjAniState::wait:
        break;
    }
    return 0.0f;
}
