/*
 * Runs the quit dialog as a small state machine. Buttons, the Back key and the notification all
 * lead to a toggle that acts only when no fade is running; each fade sets a begin state and a
 * delayed call sets the end state. Leaving a match goes on through the confirmation dialog and a
 * delayed scene load.
 */
#include "src/screens/QuitView.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Core.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/UMessage.h"
#include "src/core/VexaAnimUtility.h"
#include "src/data/DataCore.h"
#include "src/data/StringProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/GameQuitView.h"
#include "src/screens/Global.h"
#include "src/services/AdPlacements.h"
#include "src/targets/SceneName.h"
#include "src/targets/StaticObjectManager.h"

void QuitView::onStart() {
    animCtrl = gameObject().get<engine::Animation>();
    Screens::OnClick(btnClose, [this] { Cancel(); });
    Screens::OnClick(btnCancel, [this] { Cancel(); });
    Screens::OnClick(btnContinue, [this] { Cancel(); });
    Screens::OnClick(btnQuit, [this] { Quit(); });
    Screens::OnClick(btnHome, [this] { Quit(); });
    Status = QuitStatus::None;
    engine::AnimationState* fade = animCtrl ? animCtrl->state(Anim_Name) : nullptr;
    // The fade-in clip's length times both fades. Without the clip it is 0, and the end states are
    // set with no delay.
    t_FadeInOut = fade ? fade->length() : 0.0f;
    // Only the listed children are switched off here, not this object itself.
    showChildren(false);
    if (TarvoCore::Core::DCore)
        stringMgr = TarvoCore::Core::DCore->getConfigProxy<Tarvo::Data::StringProxy>(
            Tarvo::Data::DataSource::FromLocal);
}

void QuitView::onAfterUpdate() {
    if (!Screens::BackKeyDown())
        return;
    // The mark is tested only on a Back press and used up by it, so the next press reaches the
    // dialog again.
    if (IsBack) {
        IsBack = false;
        return;
    }
    showQuitView();
}

bool QuitView::inMatch() {
    const std::string& scene = TarvoCore::Core::GameFSM ? TarvoCore::Core::GameFSM->CurScene()
                                                        : Tarvo::FSM::GamePlayFSM::Instance()->CurScene();
    return SceneName::isShootingScene(scene) || scene == SceneName::ShootScene;
}

void QuitView::showChildren(bool on) {
    for (auto& c : children)
        if (c)
            c->setActive(on);
}

void QuitView::showQuitView() {
    switch (Status) {
    // Both states mean hidden: None before the first showing, FadeOut_End after each later one.
    case QuitStatus::None:
    case QuitStatus::FadeOut_End:
        fadeIn();
        break;
    case QuitStatus::FadeIn_End:
        fadeOut();
        break;
    default: // a fade is running: the request is dropped
        break;
    }
}

void QuitView::fadeIn() {
    const bool match = inMatch();
    // The two panels exclude each other: one is for a match, the other for everywhere else, and
    // only the latter needs the question text.
    if (ShootQuit)
        ShootQuit->setActive(match);
    if (GameQuit)
        GameQuit->setActive(!match);
    if (!match && txtContent)
        txtContent->text(stringMgr ? stringMgr->Text(kQuestionText) : std::string());
    showChildren(true);
    blockPointer(true);
    VexaAnimUtility::SafePlay(animCtrl, Anim_Name);
    Status = QuitStatus::FadeIn_Begin;
    callLater("fadeInEnd", t_FadeInOut, [this] { Status = QuitStatus::FadeIn_End; });
}

void QuitView::blockPointer(bool on) {
    if (auto* group = gameObject().get<engine::ui::CanvasGroup>())
        group->blocksRaycasts = on;
}

void QuitView::fadeOut() {
    // Fading out, the dialog lets touches through to what it hands over to.
    blockPointer(false);
    VexaAnimUtility::SafePlay(animCtrl, Anim_Out_Name);
    Status = QuitStatus::FadeOut_Begin;
    // The children stay active until the fade is over; hiding them at once would cut the animation
    // off.
    callLater("fadeOutEnd", t_FadeInOut, [this] {
        Status = QuitStatus::FadeOut_End;
        showChildren(false);
    });
}

void QuitView::Cancel() {
    // A click during either fade is ignored, without a sound.
    if (Status != QuitStatus::FadeIn_End)
        return;
    Screens::PlayButtonSound("UI_SETTINGMISS");
    fadeOut();
}

void QuitView::Quit() {
    Screens::PlayButtonSound("UI_BUTTON");
    if (!inMatch()) {
        Global::QuitGame();
        return;
    }
    // The dialog is fully shown here, so the toggle fades it out while the confirmation opens.
    showQuitView();
    GameQuitView::Show([] { leaveMatch(); });
}

void QuitView::leaveMatch() {
    Tarvo::Fields::StaticObjectManager::safeReuse();
    engine::TweenManager::main().delayedCall(kLeaveDelay, [] {
        Screens::Send(UMessage::ShootEnd);
        // Tweens are killed before the load is asked for, so none started for the old scene runs
        // on into the next.
        engine::TweenManager::main().killAll();
        Screens::LoadGameScene([] { AdPlacements::ShowLevelFinish(); });
    });
}

void QuitView::serialize(engine::FieldArchive& ar) {
    ar("btnClose", btnClose)("btnCancel", btnCancel)("btnContinue", btnContinue)("btnQuit", btnQuit)(
        "btnHome", btnHome)("txtContent", txtContent)("children", children)("GameQuit", GameQuit)("ShootQuit",
                                                                                                  ShootQuit);
}
