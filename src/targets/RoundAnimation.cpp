#include "src/targets/RoundAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/scene/FieldArchive.h"

void RoundAnimation::Info::serialize(engine::FieldArchive& ar) {
    ar("round", round)("clips", clips)("speed", speed)("delay", delay);
}

void RoundAnimation::serialize(engine::FieldArchive& ar) {
    ar("rounds", rounds);
}
