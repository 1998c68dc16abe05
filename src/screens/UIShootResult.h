#pragma once
// The outcome of a round in the middle of the screen: the round's score with
// a grade badge, a miss, or a treasure find. Each plays the result clip and
// then hands control back through its callback, which always runs (at once
// when the clip is missing, or when a part of the template is missing or
// the score is negative), so a match never stalls on its display.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/screens/DisplaySupport.h"

class UIShootResult : public engine::Behaviour {
public:
    using Done = std::function<void()>;

    engine::Ref<engine::Animation> animCtrl;
    engine::Ref<engine::ui::Text> txt_BM_Result;
    engine::Ref<engine::ui::Image> img_Miss_Result;
    engine::Ref<engine::GameObject> goTreasure;
    engine::Ref<engine::GameObject> goScore;
    engine::Ref<engine::ui::Image> imgPerfect;
    std::vector<std::shared_ptr<engine::ui::Sprite>> sprPerfects; // best first

    void showRingNum(int32_t num, Done done);
    void showMiss(Done action);
    // kind: TreasureType (gold 1, cash 2), shown alike.
    void showTreasure(int32_t kind, Done action);

    // The badge of a round's score: 0 above 11, 1 for 9 to 11, else 2.
    static int badgeFor(int32_t num);

    void serialize(engine::FieldArchive& ar) override;

private:
    // Plays the default clip and runs `done` once its length has passed.
    void playThen(Done done);
    void setShown(const engine::Ref<engine::GameObject>& obj, bool on);
    template <typename G> void setOn(const engine::Ref<G>& g, bool on) {
        if (g)
            g->gameObject().setActive(on);
    }

    Screens::MissingParts missing_{"UIShootResult"};
};
