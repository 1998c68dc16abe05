/*
 * Fills in the amount, activates the pop-up, schedules the completion through delayCall and then
 * fires the animator trigger.
 */
#include "src/screens/ArrowRewardView.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"

void ArrowRewardView::show(int32_t added, std::function<void()> onComplete, bool) {
    if (txtNum)
        txtNum->text("X " + std::to_string(added));
    gameObject().setActive(true);
    // Scheduled outside the animator branch, so the completion also runs on a pop-up without an
    // Animator.
    delayCall(kCompleteAfter, std::move(onComplete));
    if (auto* animator = gameObject().get<engine::Animator>())
        animator->setTrigger("Show");
}

void ArrowRewardView::delayCall(float delay, std::function<void()> call) {
    // An empty function is dropped, so show may be called without a completion.
    if (call)
        engine::tweens::delayedCall(gameObject(), delay, std::move(call));
}

void ArrowRewardView::serialize(engine::FieldArchive& ar) {
    ar("txtNum", txtNum);
}
