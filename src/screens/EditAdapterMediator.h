#pragma once
// Starts a level designer's challenge the moment the configuration is read:
// built by the level editor's host on an object whose parent carries the
// editor's battle-level component, it answers "cred" with a match of that
// component's challenge, with the player's current equipment, without a
// heart, a level event or an advert. No mediator plug makes it; the game
// itself has no such host.

#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
namespace Tarvo::Editor {
class EditorBattleLevelProxy;
}

class EditAdapterMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "EditAdapterMediator";
    static constexpr const char* kConfigRead = "Receive Config is Read.";

    EditAdapterMediator(std::string name, engine::Ref<engine::GameObject> view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& note) override;

    engine::Ref<Tarvo::Editor::EditorBattleLevelProxy> editInfo;
};
