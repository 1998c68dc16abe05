/*
 * Fills the screen once from the player's last result and then leaves by a timer, not by a button.
 */
#include "src/screens/GameSuccessView.h"

#include <fmt/format.h>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/services/AdPlacements.h"

GameSuccessView* GameSuccessView::Show(Tarvo::Data::PlayerProxy*) {
    return Screens::ComponentOf<GameSuccessView>(Screens::InstantiateDialog(kTemplate));
}

void GameSuccessView::onStart() {
    const auto* player = Screens::Player();
    const Tarvo::Data::PlayerShootParam result = player ? player->shootParam() : Tarvo::Data::PlayerShootParam{};
    // A phase value of 4 gives 3 stars and lights slots 0 to 2; a value of 1 or less lights none.
    const int stars = static_cast<int>(result.phase) - 1;
    if (mAnimator)
        mAnimator->setInteger("Star", stars);
    for (int i = 0; i < static_cast<int>(goStars.size()); ++i)
        if (goStars[i])
            goStars[i]->setActive(i < stars);
    if (txtScore)
        txtScore->text(fmt::format("Score:{0}", result.score));
    // The finish page is passed on as a callback for the scene load. It captures nothing, so it
    // does not depend on this screen still being there.
    engine::tweens::delayedCall(gameObject(), kBackAfter,
                                [] { Screens::LoadGameScene([] { AdPlacements::ShowLevelFinish(); }); });
}

void GameSuccessView::serialize(engine::FieldArchive& ar) {
    ar("mAnimator", mAnimator)("goStars", goStars)("txtScore", txtScore);
}
