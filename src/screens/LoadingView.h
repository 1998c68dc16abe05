#pragma once
// The loading overlay on "UnPack/LoadingRoot" (created once by the splash
// screen, kept until the game ends): every field preload fades it in
// ("LoadingFadeIn") and the finished jump fades it out ("LoadingFadeOut").
// Its slide bar sweeps on its own while it is shown. The overlay shows no
// numeric progress and does not silence anything: its mute and progress
// calls are accepted and change nothing.

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Animation;
}

// The sweeping bar: from x = -100 it moves STEP per frame and jumps back
// once past 5, for as long as its object is active and `flag` stays set.
class LoadingSlide : public engine::Behaviour {
public:
    static constexpr float kStart = -100.0f;
    static constexpr float kEnd = 5.0f;

    engine::Ref<engine::ui::RectTransform> rt_slide;
    float STEP = 1.0f;
    float progress = kStart;
    glm::vec3 localPos{0.0f};
    float width = 0.0f;
    bool flag = false;

    // Stops the bar at its next step.
    void jumpLoop() { flag = false; }

    void onEnabled() override;
    void onDisabled() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Routine sweep();
    engine::RoutineHandle sweep_;
};

class LoadingView : public engine::Behaviour {
public:
    static constexpr const char* kFadeIn = "LoadingFadeIn";
    static constexpr const char* kFadeOut = "LoadingFadeOut";

    engine::Ref<LoadingSlide> slide;

    // "in" fades the overlay in, any other non-empty type fades it out, an empty type does nothing.
    void showLoadingView(bool mute, const std::string& type);
    void setMute(bool) {}
    void reportProgress(float) {}

    engine::Animation* anim();
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Animation* _anim = nullptr;
};
