/*
 * Switches the result display between score, miss and treasure, then passes control on through
 * playThen. Each show method hides what the others may have left on, because the same objects are
 * reused from round to round. The callback is moved along a single path, so it runs at most once
 * per call.
 */
#include "src/screens/UIShootResult.h"

#include <string>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"

int UIShootResult::badgeFor(int32_t num) {
    // For example, 12 gives badge 0, 11 and 9 give 1, and 8 gives 2.
    return num > 11 ? 0 : num >= 9 ? 1 : 2;
}

void UIShootResult::setShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj)
        obj->setActive(on);
}

void UIShootResult::playThen(Done done) {
    // A length of zero stands for "nothing to wait for": it remains when the animation or its clip
    // is missing, and the callback then runs before this method returns.
    float length = 0.0f;
    if (missing_.check(bool(animCtrl), "animCtrl") && animCtrl->clip()) {
        // Rewinding first makes a clip that is still running start over, matching the full length
        // waited for below.
        animCtrl->rewind();
        animCtrl->play();
        length = animCtrl->clip()->length();
    }
    if (!done)
        return;
    if (length <= 0.0f)
        done();
    else
        engine::tweens::delayedCall(gameObject(), length, std::move(done));
}

void UIShootResult::showRingNum(int32_t num, Done done) {
    if (!missing_.check(bool(txt_BM_Result), "txt_BM_Result") || num < 0) {
        if (done)
            done();
        return;
    }
    setOn(img_Miss_Result, false);
    setOn(txt_BM_Result, true);
    setShown(goTreasure, false);
    setShown(goScore, true);
    txt_BM_Result->text(std::to_string(num));
    if (missing_.check(bool(imgPerfect), "imgPerfect")) {
        setOn(imgPerfect, true);
        const std::size_t badge = std::size_t(badgeFor(num));
        // With too few sprites in the list, the image keeps its previous sprite while the score
        // still shows.
        if (missing_.check(badge < sprPerfects.size(), "sprPerfects")) {
            imgPerfect->sprite(sprPerfects[badge]);
            imgPerfect->setNativeSize();
        }
    }
    playThen(std::move(done));
}

void UIShootResult::showMiss(Done action) {
    if (!missing_.check(bool(img_Miss_Result), "img_Miss_Result")) {
        if (action)
            action();
        return;
    }
    setOn(txt_BM_Result, false);
    setOn(imgPerfect, false);
    setOn(img_Miss_Result, true);
    setShown(goTreasure, false);
    setShown(goScore, true);
    playThen(std::move(action));
}

void UIShootResult::showTreasure(int32_t, Done action) {
    if (missing_.check(bool(goTreasure), "goTreasure")) {
        setOn(img_Miss_Result, false);
        setOn(txt_BM_Result, false);
        setShown(goTreasure, true);
        setShown(goScore, false);
    }
    // This stands outside the check, so a missing treasure object still plays the clip and runs
    // the callback.
    playThen(std::move(action));
}

void UIShootResult::serialize(engine::FieldArchive& ar) {
    ar("animCtrl", animCtrl)("txt_BM_Result", txt_BM_Result)("img_Miss_Result", img_Miss_Result)(
        "goTreasure", goTreasure)("goScore", goScore)("imgPerfect", imgPerfect)("sprPerfects", sprPerfects);
}
