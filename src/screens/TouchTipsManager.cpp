/*
 * Shows a tip for touches in the upper half of the screen and blinks it with a timed routine.
 * tryShowTips activates the tip and starts spark, which fades the image and finally calls finish.
 * The tip object and its image are both found from `touchTipsRect` on first use and then kept, so
 * without that reference no tip appears.
 */
#include "src/screens/TouchTipsManager.h"

#include "engine/render/Screen.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/StringProxy.h"
#include "src/screens/DisplaySupport.h"

namespace {

std::string tipText(int id) {
    auto* core = TarvoCore::Core::DCore;
    auto* strings =
        core ? core->getConfigProxy<Tarvo::Data::StringProxy>(Tarvo::Data::DataSource::FromLocal) : nullptr;
    return strings ? strings->Text(id) : std::string();
}

} // namespace

void TouchTipsManager::onCreate() {
    // The text must not take the touches that the player draws with.
    if (txtTips)
        txtTips->raycastTarget(false);
}

engine::GameObject* TouchTipsManager::tip() {
    if (!tip_ && touchTipsRect)
        tip_.reset(touchTipsRect->gameObject().parent());
    return tip_.get();
}

engine::ui::Image* TouchTipsManager::tipImage() {
    if (!tipImage_ && touchTipsRect)
        tipImage_.reset(touchTipsRect->gameObject().get<engine::ui::Image>());
    return tipImage_.get();
}

void TouchTipsManager::tryShowTips(glm::vec2 screenPos) {
    if (screenHeight_ < 0.0f)
        screenHeight_ = float(engine::Screen::height());
    // At a height of 1080, y = 539 is ignored and y = 540 shows the tip.
    if (screenPos.y < screenHeight_ * 0.5f || !tip())
        return;
    tip()->setActive(true);
    if (txtTips)
        txtTips->text(tipText(kTipText));
    if (gameObject().activeInHierarchy())
        startRoutine(spark(0.5f));
}

void TouchTipsManager::finish() {
    if (engine::GameObject* t = tip())
        t->setActive(false);
    isAnimated = false;
}

engine::Routine TouchTipsManager::spark(float dur) {
    isAnimated = true;
    engine::ui::Image* image = tipImage();
    // The image is fetched again for each fade because it may have gone while the routine was
    // waiting.
    const auto fade = [&](float alpha) {
        if (engine::ui::Image* img = tipImage())
            Screens::tweenAlpha(*img, alpha, dur);
    };
    if (image)
        image->color({1, 1, 1, 0.5f});
    int count = 0;
    fade(1.0f);
    co_yield engine::seconds(dur);
    // `bInterrupt` is read only after a wait, never during one. Uninterrupted, there is one
    // opening fade, four fades down and three back up: eight waits of 0.5 s, or 4 s.
    for (;;) {
        if (bInterrupt)
            break;
        fade(0.5f);
        co_yield engine::seconds(dur);
        if (bInterrupt)
            break;
        if (++count >= 4) {
            finish();
            co_return;
        }
        fade(1.0f);
        co_yield engine::seconds(dur);
    }
    co_yield engine::seconds(0.1f);
    finish();
}

void TouchTipsManager::serialize(engine::FieldArchive& ar) {
    ar("touchTipsRect", touchTipsRect)("txtTips", txtTips)("isAnimated", isAnimated)("bInterrupt",
                                                                                     bInterrupt);
}
