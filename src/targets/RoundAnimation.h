#pragma once
// Plays a designer-chosen list of clips on its object when a given round
// starts, after a delay that stands still while the owning target is paused
// (the target sets IsPause). Automatic play of the object's animation
// component is switched off when the object is created.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animation;
class AnimationClip;
} // namespace engine

class RoundAnimation : public engine::Component {
public:
    struct Info {
        int32_t round = 0;
        std::vector<std::shared_ptr<engine::AnimationClip>> clips;
        float speed = 1.0f;
        float delay = 0.0f;
        void serialize(engine::FieldArchive& ar);
    };

    std::vector<Info> rounds;
    bool IsPause = false;

    // The animation component on this object, looked up on first use.
    engine::Animation* anim();

    // Starts the first entry of `round`, if any, as a routine of its own; a
    // routine of an earlier round goes on.
    void PlayRoundAnim(int32_t round);

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    // Waits the entry's delay (paused time not counted), then plays its
    // clips in order, the first at once and each further one queued.
    engine::Routine playEntry(Info info);

    engine::Ref<engine::Animation> _anim;
};
