/*
 * Drives a two-bar gauge by moving the bars' top insets. init resets the points and levels, hurt
 * lowers the points at once and starts one ease per bar, and each ease stores its bar's level when
 * it ends. The number beside the bars is therefore ahead of them while they move.
 */
#include "src/targets/ShatterMeshView.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "src/core/VexaUtils.h"

namespace {
using Rect = engine::ui::RectTransform;

void setActive(engine::Component* c, bool on) {
    if (c)
        c->gameObject().setActive(on);
}
} // namespace

// Copies the serialized fields only. Points, bar levels and the warning flag start at their
// defaults, so a copy needs its own init.
ShatterMeshView::ShatterMeshView(const ShatterMeshView& o)
    : engine::Behaviour(o), imgFull(o.imgFull), goHurtPart(o.goHurtPart), imgRed(o.imgRed),
      imgGrey(o.imgGrey), txtCur(o.txtCur), curve(o.curve), animTime(o.animTime), hideIfZero(o.hideIfZero) {}

void ShatterMeshView::serialize(engine::FieldArchive& ar) {
    ar("imgFull", imgFull)("goHurtPart", goHurtPart)("imgRed", imgRed)("imgGrey", imgGrey)("txtCur", txtCur)(
        "curve", curve)("animTime", animTime)("hideIfZero", hideIfZero);
}

void ShatterMeshView::show(bool on) {
    gameObject().setActive(on);
}

void ShatterMeshView::init(int32_t total) {
    show(true);
    totalValue = curValue = total;
    if (txtCur)
        txtCur->text(std::to_string(total));
    if (!imgFull || !imgRed || !imgGrey)
        engine::log::warning("shatter gauge \"" + gameObject().name() + "\": a bar image is missing");
    setActive(imgFull.get(), true);
    if (goHurtPart)
        goHurtPart->setActive(false);
    curRedTop = RED_TOP;
    curGreyTop = GREY_TOP;
}

void ShatterMeshView::hurt(int32_t hurtVal) {
    // Points still equal to the total mean no damage so far: the full image gives way to the two
    // bars, set to their full position.
    if (curValue == totalValue) {
        setActive(imgFull.get(), false);
        if (goHurtPart)
            goHurtPart->setActive(true);
        for (Bar bar : {Bar::Red, Bar::Grey}) {
            setTop(bar, bar == Bar::Red ? RED_TOP : GREY_TOP);
            VexaUtils::Set_Bottom<Rect>(bar == Bar::Red ? imgRed.get() : imgGrey.get(),
                                        bar == Bar::Red ? RED_BOTTOM : GREY_BOTTOM);
        }
    }
    const int32_t h = std::min(hurtVal, curValue);
    curValue -= h;
    if (txtCur)
        txtCur->text(std::to_string(curValue));
    // Without a total there is no fraction to show: the bars stay.
    if (totalValue <= 0)
        return;
    // A larger top inset means a shorter bar. With 100 points in total, a hit of 25 from full
    // gives 5 + 0.25 * 69 = 22.25. Grey can share the target because both bars start at the same
    // top.
    const float target = curRedTop + static_cast<float>(h) / static_cast<float>(totalValue) * HEIGHT;
    startRoutine(ease(Bar::Red, target));
    startRoutine(ease(Bar::Grey, target));
}

void ShatterMeshView::setTop(Bar bar, float top) {
    VexaUtils::Set_Top<Rect>(bar == Bar::Red ? imgRed.get() : imgGrey.get(), top);
}

float ShatterMeshView::along(float f) {
    if (curve)
        return curve->evaluate(f);
    if (!warnedCurve_) {
        engine::log::warning("shatter gauge \"" + gameObject().name() + "\": no curve, easing linearly");
        warnedCurve_ = true;
    }
    return f;
}

engine::Routine ShatterMeshView::ease(Bar bar, float target) {
    if (bar == Bar::Grey)
        co_yield engine::seconds(animTime);
    // Read after the grey bar's pause, so grey starts from the level it has reached by then.
    float& reached = bar == Bar::Red ? curRedTop : curGreyTop;
    const float from = reached;
    const float offset = target - from;
    float t = 0.0f;
    while (t < animTime) {
        const float f = along(std::clamp(t / animTime, 0.0f, 1.0f));
        t += engine::World::current().time().deltaTime();
        setTop(bar, from + f * offset);
        co_yield engine::nextFrame();
    }
    // The loop samples before it advances t, so its last step falls short of the end; this lands
    // exactly on the target. With animTime 0 the loop is skipped and the bar jumps here.
    reached = target;
    setTop(bar, target);
    // Left to grey, which starts one animTime later, so the red bar's move is seen before the
    // gauge hides.
    if (bar == Bar::Grey && curValue <= 0 && hideIfZero)
        show(false);
}
