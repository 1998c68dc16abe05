#pragma once
// The result panel of the match just played: the score, the three medal
// thresholds, the animator's "ShootPhase" (a failure banner, one to three
// medals or the crown) and the gold earned, with back (the map), retry and
// next-level buttons. The back key goes back to the map too.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerProxy.h"
#include "src/services/ABGroup.h"

class WinOrLoseView : public ABGroupVexa {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> goWin, goLose;
    engine::Ref<engine::ui::Text> txtScore, txtGold, txtSilver, txtCopper;
    engine::Ref<engine::ui::Button> BackBtn, CurrentLevelBtn, NextLevelBtn;
    engine::Ref<engine::GameObject> goCurrent;
    engine::Ref<engine::ui::Text> txtCurrency;

    void showWinOrLose(const Tarvo::Data::PlayerShootParam& result, std::function<void()> retry);
    void BackToMap();
    void NextLevel();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    std::function<void()> doJob;
    bool isNewLevel = false;
};
