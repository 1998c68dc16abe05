/*
 * Shows how many arrows remain, mTotal minus mCur, as text and icons. Init and showCurrentArrow
 * first draw the count under the former total; when the total differs, the reward view announces
 * the difference and its completion calls pulse. pulse swaps in the new count mid-animation
 * through refreshArrow.
 */
#include "src/screens/ArrowCountInfo.h"

#include <string>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"

void ArrowCountInfo::Init(int32_t cur, int32_t total, int32_t rewardCount) {
    // Holding back the reward makes showCurrentArrow see a change: with cur 2, total 10 and
    // rewardCount 3 it draws x5, announces 3, then pulses to x8.
    mTotal = total - rewardCount;
    mCur = cur;
    showCurrentArrow(cur, total);
}

void ArrowCountInfo::showCurrentArrow(int32_t cur, int32_t total) {
    const int32_t old = mTotal;
    mCur = cur;
    // Has to run before mTotal is replaced, or the new count would show ahead of the pop-up.
    refreshArrow();
    mTotal = total;
    if (total == old)
        return;
    engine::Ref<ArrowCountInfo> self(this);
    const auto done = [self] {
        if (self)
            self->pulse();
    };
    if (rewardView)
        rewardView->show(total - old, done, false);
    else
        done(); // no pop-up in the template: straight to the new count
}

void ArrowCountInfo::pulse() {
    if (!txtArrowNum) {
        refreshArrow();
        return;
    }
    engine::GameObject& label = txtArrowNum->gameObject();
    engine::Transform& t = label.transform();
    const float z = t.localScale().z;
    engine::tweens::scale(t, {1.2f, 1.2f, z}, 0.2f);
    engine::Ref<ArrowCountInfo> self(this);
    // The text changes at 0.2 s, when the label has finished growing; the shrink starts at 0.25 s.
    engine::tweens::delayedCall(label, 0.2f, [self] {
        if (self)
            self->refreshArrow();
    });
    engine::Ref<engine::GameObject> labelRef(&label);
    engine::tweens::delayedCall(label, 0.25f, [labelRef, z] {
        if (labelRef)
            engine::tweens::scale(labelRef->transform(), {1, 1, z}, 0.2f);
    });
}

void ArrowCountInfo::refreshArrow() {
    const int32_t left = mTotal - mCur;
    if (txtArrowNum)
        txtArrowNum->text("x" + std::to_string(left));
    for (std::size_t i = 0; i < goArrows.size(); ++i)
        if (goArrows[i])
            goArrows[i]->setActive(int32_t(i) < left);
}

void ArrowCountInfo::serialize(engine::FieldArchive& ar) {
    ar("goArrows", goArrows)("txtArrowNum", txtArrowNum)("rewardView", rewardView)("mTotal", mTotal)("mCur",
                                                                                                     mCur);
}
