#pragma once
// Plays its object's first animation clip when the object starts, at a
// chosen speed and start position, optionally after a delay that stands
// still while the owning target is paused (IsPause, set by the target).

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class AnimationExt : public engine::Component {
public:
    float speed = 1.0f;
    float delay = 0.0f;
    float normalizedTime = 0.0f;
    bool IsPause = false;

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Routine delayedPlay();
    void playFirst();
};
