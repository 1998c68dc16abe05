/*
 * Shows a bow's piece count as text and bar and animates the bar when pieces come in. currentNum
 * is the true count and moves at once in UpProgress; the bar and the number catch up through the
 * rise routine.
 */
#include "src/screens/OpenBoxCard.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

float OpenBoxCard::Fraction(int current, int total) {
    return total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 1.0f;
}

void OpenBoxCard::ShowPicture(engine::ui::Image* image, const std::shared_ptr<engine::ui::Sprite>& picture) {
    if (!image)
        return;
    image->sprite(picture);
    image->enabled(picture != nullptr);
}

void OpenBoxCard::SetProgress(int current, int total) {
    currentNum = current;
    totalNum = total;
    if (txtCurrent)
        txtCurrent->text(std::to_string(current));
    if (txtTotal)
        txtTotal->text("/" + std::to_string(total));
    if (imgProgressBar)
        imgProgressBar->fillAmount(Fraction(current, total));
}

void OpenBoxCard::UpProgress(int add, float duration) {
    // Stopping a rise loses nothing, as its pieces are already in currentNum. At 10 of 20, two
    // quick adds of 1 run the bar from 0.5 toward 0.55, then from 0.55 to 0.6, and the last rise
    // writes 12.
    rise_.stop();
    const float from = Fraction(currentNum, totalNum);
    currentNum += add;
    rise_ = startRoutine(rise(from, Fraction(currentNum, totalNum), duration));
}

engine::Routine OpenBoxCard::rise(float from, float to, float duration) {
    engine::Time& clock = engine::World::current().time();
    for (float passed = 0.0f;;) {
        co_yield engine::nextFrame();
        passed += clock.deltaTime();
        // Tested before the division, so a duration of 0 ends on the first pass with the exact
        // target set below.
        if (passed >= duration)
            break;
        if (imgProgressBar)
            imgProgressBar->fillAmount(from + (to - from) * (passed / duration));
    }
    if (imgProgressBar)
        imgProgressBar->fillAmount(to);
    if (txtCurrent)
        txtCurrent->text(std::to_string(currentNum));
}

engine::Animator* OpenBoxCard::animator() {
    // The flag, not the pointer, marks the lookup as done, so a card without an animator is
    // searched once.
    if (!animatorLooked_) {
        animatorLooked_ = true;
        animator_ = gameObject().get<engine::Animator>();
    }
    return animator_;
}

void OpenBoxCard::SetAnimatorState(State state) {
    if (engine::Animator* a = animator()) {
        a->setTrigger("Reset");
        a->setInteger("State", static_cast<int>(state));
    }
}

void OpenBoxCard::SetBowIcon(const std::shared_ptr<engine::ui::Sprite>& icon) {
    ShowPicture(imgItem.get(), icon);
}

void OpenBoxCard::serialize(engine::FieldArchive& ar) {
    ar("imgItem", imgItem)("goProgressRoot", goProgressRoot)("imgProgressBar", imgProgressBar);
    ar("txtTotal", txtTotal)("txtCurrent", txtCurrent);
}
