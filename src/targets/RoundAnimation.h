#pragma once
// Plays a designer-chosen list of clips on its object when a given round
// starts. Here it carries its template fields and the pause flag the target
// sets; the round start does not play its clips yet.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AnimationClip;
}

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

    void PlayRoundAnim(int32_t /*round*/) {}

    void serialize(engine::FieldArchive& ar) override;
};
