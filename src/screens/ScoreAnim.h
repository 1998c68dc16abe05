#pragma once
// The small score pop-up a target carries: on a hit it moves to the hit
// point and shows the hit's score, green for a head shot (with its badge),
// pale for a body hit, playing its first clip. A hit worth nothing moves it
// and shows nothing.

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ScoreAnim : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> txtScore;
    engine::Ref<engine::ui::Image> imgHeadShot;
    engine::Ref<engine::Animation> anim;
    glm::vec4 Color_Head{0.384f, 0.886f, 0.0f, 0.0f};
    glm::vec4 Color_Body{0.753f, 0.878f, 0.647f, 0.0f};

    void showScore(int32_t score, bool head, const glm::vec3& worldPos);

    void serialize(engine::FieldArchive& ar) override;
};
