/*
 * Runs the dialog after a lost match: it takes a heart, shows the loss in the heart slots, waits
 * kSequenceTime and then moves on by itself. With a heart left it opens EnterView for the same
 * challenge, otherwise it returns to the map. Both ways end in loading the scene "Game"; what
 * differs is whether the player's shoot parameters are kept.
 */
#include "src/screens/GameFailedView.h"

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/EnterView.h"
#include "src/screens/HeartSlots.h"
#include "src/services/AdPlacements.h"

GameFailedView* GameFailedView::Show(Tarvo::Data::PlayerProxy* proxy, Row row) {
    engine::GameObject* obj = Screens::InstantiateDialog(kTemplate);
    auto* view = Screens::ComponentOf<GameFailedView>(obj);
    if (view && view->Init(proxy, std::move(row)))
        return view;
    // Also reached when the object exists but has no view or Init refused, so no dead dialog stays
    // in the scene.
    if (obj)
        engine::GameObject::destroy(obj);
    return nullptr;
}

bool GameFailedView::Init(Tarvo::Data::PlayerProxy* proxy, Row row) {
    if (!proxy || !row)
        return false;
    pProxy = proxy;
    challenge = std::move(row);
    // Read before UseHeart, so the slots are drawn from the count that still includes the heart
    // being lost.
    const int hearts = pProxy->GetHeart();
    pProxy->UseHeart();
    Screens::ShowHeartSlots(
        imgHearts, hearts,
        [this](engine::ui::Image& img) {
            if (sprBrokenHeart) {
                img.sprite(sprBrokenHeart);
                img.setNativeSize();
            }
        },
        [this](engine::ui::Image& img) {
            auto* from = img.gameObject().get<engine::ui::RectTransform>();
            auto* to = transHeartBreak ? transHeartBreak->get<engine::ui::RectTransform>() : nullptr;
            // Only x follows the slot; the break effect keeps its own height.
            if (from && to)
                to->anchoredPosition({from->anchoredPosition().x, to->anchoredPosition().y});
        });
    quitSequence();
    return true;
}

void GameFailedView::quitSequence() {
    engine::Ref<GameFailedView> self(this);
    // The delay may outlast the dialog, hence the Ref tested first.
    engine::tweens::delayedCall(gameObject(), kSequenceTime, [self] {
        if (!self)
            return;
        AdPlacements::ShowLevelFinish();
        if (!self->pProxy->HasHeart()) {
            self->BackToMap();
            return;
        }
        // Shown before the destroy, because the challenge is read from this dialog. EnterView
        // outlives it, so its callbacks capture nothing and use the static functions.
        EnterView::Show(
            self->challenge, [](const Row&) { GameFailedView::RetryFor(); }, [] { GameFailedView::BackToMapFor(); });
        engine::GameObject::destroy(&self->gameObject());
    });
}

void GameFailedView::Retry() {
    RetryFor();
}

void GameFailedView::BackToMap() {
    BackToMapFor();
}

void GameFailedView::RetryFor() {
    auto* player = Screens::Player();
    // Checked again, because the hearts may have changed while EnterView was open.
    if (!player || !player->HasHeart()) {
        BackToMapFor();
        return;
    }
    Screens::LoadGameScene();
}

void GameFailedView::BackToMapFor() {
    // Resets the shoot parameters before the scene loads; RetryFor leaves them in place for a
    // player with a heart.
    if (auto* player = Screens::Player())
        player->shootParam({});
    Screens::LoadGameScene();
}

void GameFailedView::serialize(engine::FieldArchive& ar) {
    ar("imgHearts", imgHearts)("sprBrokenHeart", sprBrokenHeart)("transHeartBreak", transHeartBreak);
}
