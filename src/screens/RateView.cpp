/*
 * Shows a rating question and reports the answer through three actions handed over by the caller.
 * An answer runs its own action first, then closing runs the close action and destroys the object.
 */
#include "src/screens/RateView.h"

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/StringProxy.h"
#include "src/screens/DialogSupport.h"

RateView* RateView::Show(Action like, Action noLike, Action closeAction) {
    auto* view = Screens::ComponentOf<RateView>(Screens::InstantiateDialog(kTemplate));
    if (view) {
        // The buttons read these members when clicked, so they can be filled in after the copy has
        // been made.
        view->onLike = std::move(like);
        view->onNoLike = std::move(noLike);
        view->onCloseSelf = std::move(closeAction);
    }
    return view;
}

void RateView::onCreate() {
    Screens::OnClick(btnClose, [this] { OnClose(); });
    Screens::OnClick(btnConfirm, [this] { OnClose(); });
    Screens::OnClick(btnLike, [this] { OnLike(); });
    Screens::OnClick(btnNoLike, [this] { OnNoLike(); });
}

void RateView::onStart() {
    if (!_strProxy && TarvoCore::Core::DCore)
        _strProxy = TarvoCore::Core::DCore->getConfigProxy<Tarvo::Data::StringProxy>(
            Tarvo::Data::DataSource::FromLocal);
    if (txtDesc)
        txtDesc->text(_strProxy ? _strProxy->Text(kQuestionText) : std::string());
}

// The action is moved out and the member emptied before the call, so a second click, or a call
// back into the view from the action, finds nothing to run.
void RateView::runOnce(Action& action) {
    Action a = std::move(action);
    action = nullptr;
    if (a)
        a();
}

void RateView::OnClose() {
    Screens::PlayButtonSound("UI_BUTTON_CLOSE");
    closeSelf();
}

void RateView::OnLike() {
    Screens::PlayButtonSound("UI_BUTTON");
    runOnce(onLike);
    closeSelf();
}

void RateView::OnNoLike() {
    Screens::PlayButtonSound("UI_BUTTON");
    runOnce(onNoLike);
    closeSelf();
}

void RateView::closeSelf(bool) {
    // Several buttons lead here; the flag lets only the first close run the action and destroy the
    // object.
    if (closed_)
        return;
    closed_ = true;
    runOnce(onCloseSelf);
    engine::GameObject::destroy(&gameObject());
}

void RateView::serialize(engine::FieldArchive& ar) {
    ar("txtDesc", txtDesc)("btnClose", btnClose)("btnLike", btnLike)("btnNoLike", btnNoLike)("btnConfirm",
                                                                                             btnConfirm);
}
