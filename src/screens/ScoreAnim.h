#pragma once
// The floating damage number over a target: the hit's damage, shown as a
// head shot when it was worth the target's whole shatter value. It carries
// its template fields; showing and animating the number come with the
// shooting screen's display. Defined in this header alone, so the target
// side that finds it on a pop-up needs no link to the screens.

#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ScoreAnim : public engine::Component {
public:
    engine::Ref<engine::ui::Text> txtScore;
    engine::Ref<engine::ui::Image> imgHeadShot;
    engine::Ref<engine::Animation> anim;
    engine::Color Color_Head{0.384f, 0.886f, 0.0f, 0.0f};
    engine::Color Color_Body{0.753f, 0.878f, 0.647f, 0.0f};

    virtual void showScore(int32_t /*score*/, bool /*head*/, const engine::vec3& /*worldPos*/) {}

    void serialize(engine::FieldArchive& ar) override {
        ar("txtScore", txtScore)("imgHeadShot", imgHeadShot)("anim", anim)("Color_Head", Color_Head)(
            "Color_Body", Color_Body);
    }
};
