#include "src/screens/GameMediator.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/GameView.h"

using TarvoCore::Core;

GameMediator::GameMediator(std::string name, engine::Ref<engine::GameObject> view)
    : engine::mvc::Mediator(std::move(name), view), viewObject_(view) {
    if (Core::DCore)
        player_ = Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>();
}

std::vector<std::string> GameMediator::ListNotificationInterests() const {
    return {kReady};
}

void GameMediator::HandleNotification(const engine::mvc::Notification& note) {
    if (note.Name() != kReady)
        return;
    const bool played = player_ && player_->shootParam().phase != Tarvo::Data::ShootPhase::None;
    // Showing a result takes it into the player's progress.
    if (played)
        player_->changeParam();
    show(played ? Page::Result : Page::LevelMap);
}

void GameMediator::show(Page page) {
    page_ = page;
    const char* text = page == Page::Result ? "Result" : "Level map";
    engine::log::info(std::string("GameMediator: ") + text);
    GameView* v = viewObject_ ? viewObject_->get<GameView>() : nullptr;
    if (v && v->title)
        v->title->text(text);
}
