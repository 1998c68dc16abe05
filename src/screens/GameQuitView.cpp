/*
 * Runs the quit dialog from creation to its own destruction. Show stores the caller's action,
 * onCreate wires the buttons, and onStart fetches the player that both the heart display and
 * OnConfirm rely on. Each way out destroys the dialog, so it serves for one answer.
 */
#include "src/screens/GameQuitView.h"

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/data/StringProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/HeartSlots.h"
#include "src/screens/QuitView.h"

GameQuitView* GameQuitView::Show(std::function<void()> action) {
    auto* view = Screens::ComponentOf<GameQuitView>(Screens::InstantiateDialog(kTemplate));
    // Without a dialog the action is dropped and the caller gets null.
    if (view)
        view->confirm = std::move(action);
    return view;
}

void GameQuitView::onCreate() {
    Screens::OnClick(btnConfirm, [this] { OnConfirm(); });
    Screens::OnClick(btnCancel, [this] { OnClose(); });
    Screens::OnClick(btnClose, [this] { OnClose(); });
}

void GameQuitView::onStart() {
    if (!_strProxy && TarvoCore::Core::DCore)
        _strProxy = TarvoCore::Core::DCore->getConfigProxy<Tarvo::Data::StringProxy>(Tarvo::Data::DataSource::FromLocal);
    if (txtDesc && _strProxy)
        txtDesc->text(_strProxy->Text(kDescText));
    pProxy = Screens::Player();
    const int hearts = pProxy ? pProxy->GetHeart() : 0;
    // A lost heart keeps its colour and changes only its alpha. For the breaking heart the effect
    // object is moved to the position of that slot, which fits only while both use the same
    // anchors and parent space.
    Screens::ShowHeartSlots(
        imgHearts, hearts,
        [](engine::ui::Image& img) {
            glm::vec4 c = img.color();
            c.a = kLostAlpha;
            img.color(c);
        },
        [this](engine::ui::Image& img) {
            auto* from = img.gameObject().get<engine::ui::RectTransform>();
            auto* to = transHeartBreak ? transHeartBreak->get<engine::ui::RectTransform>() : nullptr;
            if (from && to)
                to->anchoredPosition(from->anchoredPosition());
        });
}

void GameQuitView::onUpdate() {
    if (!Screens::BackKeyDown())
        return;
    QuitView::IsBack = true;
    OnClose();
}

// The heart is spent before the action runs, so the action finds the new count. Destruction comes
// last because the action is stored in this component.
void GameQuitView::OnConfirm() {
    Screens::PlayButtonSound("UI_BUTTON");
    if (pProxy)
        pProxy->UseHeart();
    if (confirm)
        confirm();
    engine::GameObject::destroy(&gameObject());
}

void GameQuitView::OnClose() {
    Screens::PlayButtonSound("UI_BUTTON_CLOSE");
    engine::GameObject::destroy(&gameObject());
}

void GameQuitView::serialize(engine::FieldArchive& ar) {
    ar("imgHearts", imgHearts)("transHeartBreak", transHeartBreak)("btnConfirm", btnConfirm)("btnCancel", btnCancel)(
        "btnClose", btnClose)("txtDesc", txtDesc);
}
