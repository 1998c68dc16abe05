#pragma once
// The small pop-up that announces added arrows (or lives): "X 3", shown with
// its animator's "Show" (which is free to hide it again), and a completion
// run 1.1 s later whatever the animation does.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class ArrowRewardView : public engine::Behaviour {
public:
    static constexpr float kCompleteAfter = 1.1f;

    engine::Ref<engine::ui::Text> txtNum;

    // isHeart tells lives from arrows; the pop-up looks the same for both.
    void show(int32_t added, std::function<void()> onComplete, bool isHeart);
    // Runs call after delay seconds of game time, even once the pop-up is hidden.
    void delayCall(float delay, std::function<void()> call);

    void serialize(engine::FieldArchive& ar) override;
};
