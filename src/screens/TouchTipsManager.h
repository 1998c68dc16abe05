#pragma once
// The blinking tip shown when the player starts drawing with the finger in
// the upper half of the screen (text 3 of the text table): four blinks and
// hidden after 4 s. interrupt() ends every blinking within one fade plus
// 0.1 s, for good (it is never cleared). The screen height is read once.

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TouchTipsManager : public engine::Behaviour {
public:
    static constexpr int kTipText = 3;

    engine::Ref<engine::ui::RectTransform> touchTipsRect;
    engine::Ref<engine::ui::Text> txtTips;
    bool isAnimated = false;
    bool bInterrupt = false;

    // A touch's screen position (pixels, origin bottom-left).
    void tryShowTips(glm::vec2 screenPos);
    engine::Routine spark(float dur);
    void interrupt() { bInterrupt = true; }

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::GameObject* tip();
    engine::ui::Image* tipImage();
    // Ends a blinking: 0.1 s after an interrupt, the tip hidden.
    void finish();

    engine::Ref<engine::GameObject> tip_;
    engine::Ref<engine::ui::Image> tipImage_;
    float screenHeight_ = -1.0f;
};
