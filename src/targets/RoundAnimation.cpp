/*
 * Finds a round's entry and plays it in a coroutine, which sits out the delay and then passes the
 * clips to VexaAnimUtility.
 */
#include "src/targets/RoundAnimation.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/VexaAnimUtility.h"
#include "src/targets/PausableWait.h"

void RoundAnimation::Info::serialize(engine::FieldArchive& ar) {
    ar("round", round)("clips", clips)("speed", speed)("delay", delay);
}

void RoundAnimation::serialize(engine::FieldArchive& ar) {
    ar("rounds", rounds);
}

engine::Animation* RoundAnimation::anim() {
    // A lookup that finds nothing is tried again on the next call.
    if (!_anim)
        _anim.reset(gameObject().get<engine::Animation>());
    return _anim.get();
}

void RoundAnimation::onCreate() {
    if (engine::Animation* a = anim())
        a->playAutomatically(false);
}

void RoundAnimation::PlayRoundAnim(int32_t round) {
    auto it = std::find_if(rounds.begin(), rounds.end(), [round](const Info& i) { return i.round == round; });
    if (it != rounds.end())
        startRoutine(playEntry(*it));
}

// Takes the entry by value, so the coroutine owns its data while it waits, whatever happens to
// `rounds`.
engine::Routine RoundAnimation::playEntry(Info info) {
    if (info.delay > 0.0f)
        co_yield TargetRoutines::pausableWait(info.delay, IsPause);
    // Speed 1 starts at 0 and speed -1 at 1, so a reversed clip runs from its end.
    const float start = info.speed > 0.0f ? 0.0f : 1.0f;
    bool first = true;
    for (const auto& clip : info.clips) {
        if (!clip)
            continue;
        VexaAnimUtility::SafePlay(anim(), clip->name(), info.speed, start, !first);
        // Cleared only after a clip was played, so empty leading entries do not cause the first
        // real clip to be queued.
        first = false;
    }
}
