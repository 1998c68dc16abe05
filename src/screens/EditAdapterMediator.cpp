/*
 * Turns the ConfigReaded notification into a running match. The constructor finds the editor
 * component on the view's parent; the handler then takes the challenge row from it, creates the
 * match on the player proxy, fades the sound and starts the coroutine that loads the field.
 */
#include "src/screens/EditAdapterMediator.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/SeedSource.h"
#include "src/core/UMessage.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/services/SoundManager.h"
#include "src/targets/EditorData.h"
#include "src/targets/StaticObjectManager.h"

EditAdapterMediator::EditAdapterMediator(std::string name, engine::Ref<engine::GameObject> view)
    : engine::mvc::Mediator(std::move(name), view) {
    engine::GameObject* parent = view ? view->parent() : nullptr;
    // Without a view, a parent or the component, editInfo stays empty and the handler stops after
    // its log line.
    editInfo.reset(parent ? parent->get<Tarvo::Editor::EditorBattleLevelProxy>() : nullptr);
}

std::vector<std::string> EditAdapterMediator::ListNotificationInterests() const {
    return {UMessage::ConfigReaded};
}

void EditAdapterMediator::HandleNotification(const engine::mvc::Notification& note) {
    if (note.Name() != UMessage::ConfigReaded)
        return;
    engine::log::info(kConfigRead);
    if (!editInfo)
        return;
    const auto& challenge = editInfo->challengeCfg;
    Tarvo::Data::PlayerProxy* player = Screens::Player();
    if (!challenge || !player) {
        engine::log::error("EditAdapterMediator: no challenge row or no player data to start");
        return;
    }
    const int32_t seed = SeedSource::NewSeed(this);
    player->create(player->curArm(), player->curBow(), player->curCrossHair(), player->curArrow(),
                   challenge->ID, player->curHand(), seed, Tarvo::Data::GameMode::Play);
    if (TarvoCore::Core::Sound)
        TarvoCore::Core::Sound->FadeOutSound(0, 1.0f);
    // Started after create, so the proxy handed to the loader has already been given this match's
    // challenge and seed.
    Tarvo::Util::CoroutineProvider::Instance()->startRoutine(
        Tarvo::Fields::StaticObjectManager::LoadFieldBeforeJumpScene(challenge->ID, *player));
}
