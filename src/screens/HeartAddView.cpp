/*
 * Runs the dialog from opening to closing. Show may decline to create it, onStart fetches the
 * player and starts the polling routine, and the button handlers destroy the object. The routine
 * and OnAddClick both depend on mProxy, which is null until onStart has set it.
 */
#include "src/screens/HeartAddView.h"

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/HeartView.h"
#include "src/screens/NetworkTipView.h"
#include "src/services/AdPlacements.h"

void HeartAddView::Show() {
    // Counted before the network check, so an opening that ends in the network tip counts too.
    ++shown;
    if (NetworkTipView::CheckAndShow())
        return;
    Screens::InstantiateDialog(kTemplate);
}

void HeartAddView::onCreate() {
    Screens::OnClick(btnAdd, [this] { OnAddClick(); });
    Screens::OnClick(btnClose, [this] { OnCloseClick(); });
}

void HeartAddView::onStart() {
    Screens::PlayButtonSound("UI_TURN_OUT");
    gameObject().setActive(true);
    mProxy = Screens::Player();
    startRoutine(refresh());
}

engine::Routine HeartAddView::refresh() {
    // The wait sits in the loop's step, so `continue` also passes through it and the first pass
    // runs at once.
    for (;; co_yield engine::seconds(HeartView::kRefreshSeconds)) {
        if (!mProxy)
            continue;
        int h = 0, s = 0;
        mProxy->GetHeart(h, s);
        if (h != mHeart) {
            mHeart = h;
            if (txtHeart)
                txtHeart->text(std::to_string(h));
        }
        if (s != mSeconds) {
            mSeconds = s;
            if (txtTimmer)
                txtTimmer->text(HeartView::Countdown(s));
        }
    }
}

void HeartAddView::OnAddClick() {
    Screens::PlayButtonSound("UI_BUTTON");
    // The network is checked again because it can drop while the dialog is open; the dialog then
    // closes without adding a heart.
    if (NetworkTipView::CheckAndShow()) {
        engine::GameObject::destroy(&gameObject());
        return;
    }
    if (!mProxy)
        return;
    // At full hearts the click only closes the dialog.
    if (!mProxy->IsHeartFull()) {
        AdPlacements::ShowLuckHeart();
        mProxy->AddHeart();
    }
    engine::GameObject::destroy(&gameObject());
}

void HeartAddView::OnCloseClick() {
    Screens::PlayButtonSound("UI_BUTTON_CLOSE");
    engine::GameObject::destroy(&gameObject());
}

void HeartAddView::serialize(engine::FieldArchive& ar) {
    ar("txtHeart", txtHeart)("txtTimmer", txtTimmer)("btnAdd", btnAdd)("btnClose", btnClose);
}
