#pragma once
// The floating damage number over a target: on a hit it moves to the hit
// point and shows the hit's damage, green with its badge for a head shot (the
// hit was worth the target's whole shatter value), pale for a body hit, and
// plays its first clip. A hit worth nothing moves it and shows nothing.
// Defined in this header alone, so the target side that finds it on a pop-up
// needs no link to the screens.

#include <cstdint>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/VexaAnimUtility.h"

class ScoreAnim : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtScore;
    engine::Ref<engine::ui::Image> imgHeadShot;
    engine::Ref<engine::Animation> anim;
    engine::Color Color_Head{0.384f, 0.886f, 0.0f, 0.0f};
    engine::Color Color_Body{0.753f, 0.878f, 0.647f, 0.0f};

    virtual void showScore(int32_t score, bool head, const engine::vec3& worldPos) {
        gameObject().transform().position(worldPos + engine::vec3(0, 0, -1));
        if (score <= 0)
            return;
        if (txtScore) {
            txtScore->text(std::to_string(score));
            txtScore->color(head ? Color_Head : Color_Body);
        }
        if (imgHeadShot)
            imgHeadShot->enabled(head);
        VexaAnimUtility::SafePlayFirst(anim.get(), 1.0f, 0.0f);
    }

    void serialize(engine::FieldArchive& ar) override {
        ar("txtScore", txtScore)("imgHeadShot", imgHeadShot)("anim", anim)("Color_Head", Color_Head)(
            "Color_Body", Color_Body);
    }
};
