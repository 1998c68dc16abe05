/*
 * Starts the object's first clip at once when there is no delay; otherwise stops it and leaves the
 * start to a routine that waits first.
 */
#include "src/targets/AnimationExt.h"

#include "engine/anim/Animation.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/VexaAnimUtility.h"
#include "src/targets/PausableWait.h"

void AnimationExt::onStart() {
    if (delay > 0.0f) {
        // Halts a clip that may already be running, so that the object stands still during the
        // delay.
        VexaAnimUtility::SafeStop(gameObject().get<engine::Animation>());
        startRoutine(delayedPlay());
    } else {
        playFirst();
    }
}

engine::Routine AnimationExt::delayedPlay() {
    co_yield TargetRoutines::pausableWait(delay, IsPause);
    playFirst();
}

void AnimationExt::playFirst() {
    VexaAnimUtility::SafePlayFirst(gameObject().get<engine::Animation>(), speed, normalizedTime);
}

void AnimationExt::serialize(engine::FieldArchive& ar) {
    ar("speed", speed)("delay", delay)("normalizedTime", normalizedTime);
}
