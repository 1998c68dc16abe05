/*
 * Turns the taps on the offer into a single outcome. Each choice ends in relife or matchEnd, which
 * set decided_ and send a message to the match, and the first to arrive wins. Replay and close
 * differ in the GameMediator flag they set before the shared matchEnd.
 */
#include "src/screens/GameRelifeView.h"

#include "engine/device/Network.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/UMessage.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/GameMediator.h"
#include "src/screens/NetworkTipView.h"
#include "src/services/AdPlacements.h"
#include "src/shooting/PlayerInfo.h"

bool GameRelifeView::CheckAndShow() {
    if (!AdPlacements::IsLevelRelifeReady())
        return false;
    Screens::InstantiateDialog(kTemplate);
    return true;
}

void GameRelifeView::onStart() {
    Screens::OnClick(btnRelife, [this] { OnRelife(); });
    Screens::OnClick(btnClose, [this] { OnClose(); });
    Screens::OnClick(btnReplay, [this] { OnReplay(); });
}

void GameRelifeView::OnRelife() {
    // The decided test comes first, so a settled offer does not open the network tip.
    if (decided_ || NetworkTipView::CheckAndShow())
        return;
    Screens::PlayButtonSound("UI_BUTTON");
    // The video answers later, when this screen may be gone; the reference lets both callbacks
    // test for that.
    engine::Ref<GameRelifeView> self(this);
    AdPlacements::ShowLevelRelife(
        [self] {
            if (self)
                self->relife();
        },
        [self] {
            if (self)
                self->matchEnd();
        });
}

void GameRelifeView::relife() {
    if (decided_)
        return;
    decided_ = true;
    // Added to the count, not set: 2 arrows already there become 5. It is done before the message
    // so that its receivers find the new number.
    PlayerInfo::rewardArrowCnt += AddArrowNum;
    Screens::Send(UMessage::Relife);
    engine::GameObject::destroy(&gameObject());
}

void GameRelifeView::OnReplay() {
    if (decided_)
        return;
    Screens::PlayButtonSound("UI_BUTTON");
    GameMediator::IsReplay = true;
    matchEnd();
}

void GameRelifeView::OnClose() {
    if (decided_)
        return;
    Screens::PlayButtonSound("UI_BUTTON_CLOSE");
    GameMediator::IsBackToMap = true;
    matchEnd();
}

void GameRelifeView::matchEnd() {
    if (decided_)
        return;
    decided_ = true;
    Screens::Send(UMessage::MatchEnd);
}

void GameRelifeView::serialize(engine::FieldArchive& ar) {
    ar("btnRelife", btnRelife)("btnClose", btnClose)("btnReplay", btnReplay);
}
