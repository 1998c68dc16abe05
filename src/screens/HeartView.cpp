/*
 * Polls the player's hearts in a routine that starts and stops with the component, and touches the
 * widgets only when a value differs from the one last shown. mHeart and mSeconds hold those last
 * values.
 */
#include "src/screens/HeartView.h"

#include <cstdio>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerProxy.h"

std::string HeartView::Countdown(int seconds) {
    if (seconds <= 0)
        return {};
    char text[24];
    // 125 gives "2:05"; minutes do not roll over into hours, so 3600 gives "60:00".
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void HeartView::onEnabled() {
    // Ends an earlier run first, so that two loops never share the cached values.
    refresh_.stop();
    refresh_ = startRoutine(refresh());
}

void HeartView::onDisabled() {
    refresh_.stop();
}

engine::Routine HeartView::refresh() {
    for (;; co_yield engine::seconds(kRefreshSeconds)) {
        if (!mProxy)
            continue;
        int h = 0, s = 0;
        mProxy->GetHeart(h, s);
        // Handled before the heart count, because the `continue` for an unchanged count would skip
        // the countdown.
        if (s != mSeconds) {
            mSeconds = s;
            if (txtTimmer)
                txtTimmer->text(Countdown(s));
        }
        if (h == mHeart)
            continue;
        mHeart = h;
        if (txtHeart)
            txtHeart->text(std::to_string(h));
        const bool refilling = h < Tarvo::Data::PlayerProxy::MaxHeart;
        if (btnAdd)
            btnAdd->gameObject().setActive(refilling);
        if (goTimeBg)
            goTimeBg->setActive(refilling);
        if (txtTimmer)
            txtTimmer->gameObject().setActive(refilling);
        if (!refilling) {
            // Forgetting both values makes the next enable redraw even when the count is the same.
            mHeart = mSeconds = -1;
            co_return;
        }
    }
}

void HeartView::serialize(engine::FieldArchive& ar) {
    ar("txtHeart", txtHeart)("goTimeBg", goTimeBg)("txtTimmer", txtTimmer)("btnAdd", btnAdd);
}
