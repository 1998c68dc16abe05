#include "src/screens/WinOrLoseView.h"

#include <string>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/data/ABVersion.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/EnterView.h"
#include "src/screens/GameMediator.h"
#include "src/screens/QuitView.h"

using Tarvo::Data::WinOrLose;

void WinOrLoseView::onCreate() {
    if (!animator)
        animator.reset(gameObject().get<engine::Animator>());
}

void WinOrLoseView::showWinOrLose(const Tarvo::Data::PlayerShootParam& result, std::function<void()> retry) {
    if (txtGold)
        txtGold->text(std::to_string(result.GoldScore));
    if (txtSilver)
        txtSilver->text(std::to_string(result.SilverScore));
    if (txtCopper)
        txtCopper->text(std::to_string(result.CopperScore));
    isNewLevel = result.isNewLevel;
    if (result.winLose != WinOrLose::Lose) {
        GameMediator::IsNewLevel = isNewLevel;
        EnterView::IsNewLevel = isNewLevel;
    }
    if (animator)
        animator->setInteger("ShootPhase", static_cast<int>(result.phase));
    if (txtScore)
        txtScore->text(std::to_string(result.score));
    if (txtCurrency)
        txtCurrency->text(result.currency >= 1 ? std::to_string(result.currency) : "0");
    if (result.currency < 1 && goCurrent)
        goCurrent->setActive(false);
    doJob = std::move(retry);
}

void WinOrLoseView::onStart() {
    Screens::OnClick(BackBtn, [this] { BackToMap(); });
    Screens::OnClick(CurrentLevelBtn, [this] {
        if (doJob)
            doJob();
    });
    Screens::OnClick(NextLevelBtn, [this] { NextLevel(); });
    // The gold economy of the player's variant decides, whatever the currency was.
    if (goCurrent) {
        Tarvo::Data::ABVersion* group = mGroup();
        goCurrent->setActive(group && group->Capital());
    }
}

void WinOrLoseView::onUpdate() {
    if (!Screens::BackKeyDown())
        return;
    QuitView::IsBack = true;
    Screens::PlayButtonSound("UI_BUTTON");
    BackToMap();
}

void WinOrLoseView::BackToMap() {
    engine::GameObject::destroy(&gameObject());
    Screens::Send(GameMediator::kReady);
}

void WinOrLoseView::NextLevel() {
    if (isNewLevel)
        GameMediator::IsEnterNextLevel = true;
    BackToMap();
}

void WinOrLoseView::serialize(engine::FieldArchive& ar) {
    ar("animator", animator)("goWin", goWin)("goLose", goLose)("txtScore", txtScore)("txtGold", txtGold)(
        "txtSilver", txtSilver)("txtCopper", txtCopper)("BackBtn", BackBtn)("CurrentLevelBtn", CurrentLevelBtn)(
        "NextLevelBtn", NextLevelBtn)("goCurrent", goCurrent)("txtCurrency", txtCurrency);
}
